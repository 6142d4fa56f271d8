/*
 * Connects the engine to libFuzzer. The engine is initialised once per process; each input then
 * gets a scratch folder, reset settings and an empty standard input before it goes to the feed()
 * of the fuzzer in question. About a third of the mutations are left to libFuzzer, and the others
 * splice a phrase from that fuzzer's random_phrase() into the input. All randomness comes from
 * seeds, so that a failing input can be run again by itself.
 */
#include "tests/fuzz/harness.h"

#include <algorithm>
#include <cstdio>

#include "engine/board/game.h"
#include "engine/board/random.h"
#include "engine/interface/game_info.h"
#include "engine/interface/start_up.h"
#include "engine/movegen/examine.h"
#include "engine/reading/depths.h"
#include "engine/reading/persistent_cache.h"
#include "port/process.h"
#include "tests/support/program.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace zorvik {
namespace {

/// The table is cleared for every input.
constexpr float CACHE_MEGABYTES = 0.125F;
constexpr int SEED = 1;

/// Many short readings find more faults than a few thorough ones.
constexpr int NODE_LIMIT = 10;

// These settings are globals that the previous input may have changed by its commands. Without the
// reset, the outcome of an input would depend on those before it.
void start_afresh() {
    level = 0;
    depth_override = LEVEL_DECIDES;
    komi = 0.0F;
    set_random_seed(SEED);
    engine_clear_board(FUZZ_BOARD_SIZE);
    clear_persistent_caches();
    engine_reset();
}

std::string random_argument(Dice& dice, char kind) {
    const auto coordinate = [&](char first) { return static_cast<char>(first + dice() % FUZZ_BOARD_SIZE); };
    switch (kind) {
        // Gives A1 to G7 on the board of 7. A size above 8 would reach the letter I, which
        // vertices skip, and one above 9 would run out of digits.
        case 'v': return {coordinate('A'), coordinate('1')};
        case 'p': return {coordinate('a'), coordinate('a')};
        case 'c': return random_text(dice, "B|W");
        // Besides plausible numbers there are the limits of a 32-bit int and a value close to the
        // largest float.
        default: return random_text(dice, "0|1|2|3|4|5|6|7|9|20|-1|6.5|2147483647|-2147483648|3e38");
    }
}

/// Puts a phrase in at the start of a line, or at the end. Returns the new size.
std::size_t insert_phrase(Dice& dice, char* data, std::size_t size, std::size_t max_size) {
    std::string text(data, size);
    // Looks for the first line break from a random place on. In "ab\ncd\n" a start at 1 finds the
    // break at 2 and inserts at 3, before "cd"; a start at 6 finds none and appends.
    const std::size_t line_end = text.find('\n', dice() % (size + 1));
    text.insert(line_end == std::string::npos ? size : line_end + 1, random_phrase(dice));
    // The copy cuts off whatever exceeds the room in the buffer.
    return text.copy(data, max_size);
}

}  // namespace

std::string confined(std::string_view input) {
    std::string text(input);
    std::ranges::replace(text, '/', '_');
    return text;
}

void set_standard_input(std::string_view bytes) {
    write_file("input", bytes);
    require(std::freopen("input", "r", stdin) != nullptr);
}

void write_sample_game(const std::string& filename) {
    write_file(filename,
               "(;SZ[7]AB[ab][bb][cb][ca][dc][cd][ed][be][gf]AW[db][eb][ec][fd][ee][de][cf][bf][ba]"
               ";W[dd];B[fb](;W[fc];B[dd])(;W[ce]))");
}

std::string random_text(Dice& dice, std::string_view alternatives) {
    // For "B|W" the roll is 0 or 1; a 1 drops "B|" and leaves "W".
    for (auto skipped = dice() % (std::ranges::count(alternatives, '|') + 1); skipped > 0; --skipped) {
        alternatives.remove_prefix(alternatives.find('|') + 1);
    }
    const std::string_view chosen = alternatives.substr(0, alternatives.find('|'));
    std::string text;
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        // A "%" must have its letter after it, as the increment steps over that letter unchecked.
        text += chosen[k] == '%' ? random_argument(dice, chosen[++k]) : std::string(1, chosen[k]);
    }
    return text;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    owl_node_limit_override = semeai_node_limit_override = NODE_LIMIT;
    engine_init(CACHE_MEGABYTES, SEED);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const ScratchFolder folder;
    start_afresh();
    // Stops the engine from reading what an earlier input left there.
    set_standard_input({});
    feed({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    Dice dice(seed);
    if (dice() % 3 == 0) return LLVMFuzzerMutate(data, size, max_size);
    return insert_phrase(dice, reinterpret_cast<char*>(data), size, max_size);
}

}  // namespace zorvik
