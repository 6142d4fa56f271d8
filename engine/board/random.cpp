/*
 * Produces reproducible random numbers from one shared register of 25 words. `random_next` steps
 * through the register, tempers each word on its way out and renews them all once they are used
 * up; the other draws build on it. The seed is stored apart from the register, so that the
 * sequence can be restarted.
 */
#include "engine/board/random.h"

namespace zorvik {
namespace {

constexpr int STATE_WORDS = std::tuple_size_v<decltype(random_state::x)>;

constexpr random_state seeded_state(std::uint32_t seed) {
    // Standing on the last word makes the first draw regenerate the register, so the plain seed
    // words are never handed out.
    random_state seeded{.index = STATE_WORDS - 1};
    for (std::uint32_t& word : seeded.x) {
        word = seed;
        seed = seed * 1313 + 88897;
    }
    return seeded;
}

constinit random_state state = seeded_state(1);
int engine_seed = 0;

/// One turn of the twisted feedback shift register.
void random_regenerate() {
    constexpr int FEEDBACK_OFFSET = 7;
    constexpr std::uint32_t TWIST = 0x8ebfd028;
    for (int k = 0; k < STATE_WORDS; ++k) {
        const std::uint32_t word = state.x[k];
        // From k = 18 on the index wraps, 25 % 25 = 0, and reads words already renewed in this
        // pass, so the order of the loop matters.
        state.x[k] = state.x[(k + FEEDBACK_OFFSET) % STATE_WORDS] ^ (word >> 1) ^ (word % 2 == 1 ? TWIST : 0);
    }
}

constexpr std::uint32_t tempered(std::uint32_t word) {
    word ^= (word << 7) & 0x2b5b2500;
    return word ^ ((word << 15) & 0xdb8b0000);
}

}  // namespace

// Leaves `engine_seed` alone, so `reseed_with_stored_seed` can still return to the stored seed.
void random_seed(std::uint32_t seed) { state = seeded_state(seed); }

std::uint32_t random_next() {
    if (++state.index == STATE_WORDS) {
        random_regenerate();
        state.index = 0;
    }
    return tempered(state.x[state.index]);
}

int random_next31() { return static_cast<int>(random_next() & 0x7fffffff); }

double random_next_double() {
    constexpr double JUST_BELOW_TWO_TO_MINUS_32 = 0x1.fffffffffffffp-33;
    return random_next() * JUST_BELOW_TWO_TO_MINUS_32;
}

random_state random_get_state() { return state; }

void random_set_state(const random_state& saved) { state = saved; }

int get_random_seed() { return engine_seed; }

void set_random_seed(int seed) {
    engine_seed = seed;
    reseed_with_stored_seed();
}

void reseed_with_stored_seed() { random_seed(static_cast<std::uint32_t>(engine_seed)); }

void draw_new_random_seed() {
    const int seed = random_next31();
    // A drawn 0 becomes 1. Storing the seed also restarts the generator from it at once.
    set_random_seed(seed == 0 ? 1 : seed);
}

}  // namespace zorvik
