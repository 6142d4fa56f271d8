#pragma once

// The engine's own random numbers (the TT800 generator), so that a seed gives the same game on every machine.

#include <array>
#include <cstdint>

namespace zorvik {

struct random_state {
    std::array<std::uint32_t, 25> x;
    int index;
};

void random_seed(std::uint32_t seed);
std::uint32_t random_next();

/// A number in [0, 2^31).
int random_next31();

/// A number in [0, 1).
double random_next_double();

random_state random_get_state();
void random_set_state(const random_state& saved);

/// The seed of the game, from which the generator starts again before every analysis.
int get_random_seed();
void set_random_seed(int seed);
void reseed_with_stored_seed();

/// Draws the seed of the next game.
void draw_new_random_seed();

/// Works under another seed while it lasts.
class [[nodiscard]] ScopedSeed {
public:
    explicit ScopedSeed(int seed) { set_random_seed(seed); }
    ~ScopedSeed() { set_random_seed(saved_); }

    ScopedSeed(const ScopedSeed&) = delete;
    ScopedSeed& operator=(const ScopedSeed&) = delete;

private:
    int saved_ = get_random_seed();
};

}  // namespace zorvik
