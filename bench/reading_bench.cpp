// How fast the readers are in the middle game. The argument is the number of moves played.

#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "engine/board/strings.h"
#include "engine/reading/connections.h"
#include "engine/reading/persistent_cache.h"
#include "engine/reading/tactics.h"
#include "engine/reading/transposition_table.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

/// Reads every string of the position afresh in each round, and reports the nodes that `counter` counts.
template <typename Read>
void read_every_string(benchmark::State& state, std::int64_t (*counter)(), Read read) {
    play_sample_game(static_cast<int>(state.range(0)));
    const PointList strings = all_strings();
    // Both counts are noted after the setup and subtracted at the end, so playing the game and
    // listing the strings stay out of the results.
    const std::int64_t nodes_before = counter();
    const std::int64_t allocations_before = allocations_so_far();
    for ([[maybe_unused]] auto round : state) {
        // Clearing is kept out of the time, though any allocation it makes is still counted.
        // Without it, later rounds could find answers stored by earlier ones.
        state.PauseTiming();
        tt_clear();
        clear_persistent_caches();
        state.ResumeTiming();
        for (Point str : strings) read(str, strings);
    }
    report_allocations(state, allocations_before);
    // kIsRate divides the difference by the elapsed time, so the report shows nodes per second.
    state.counters["nodes"] = {static_cast<double>(counter() - nodes_before), benchmark::Counter::kIsRate};
}

void attack_and_defend(benchmark::State& state) {
    read_every_string(state, get_reading_node_counter, [](Point str, const PointList&) {
        benchmark::DoNotOptimize(attack(str));
        benchmark::DoNotOptimize(find_defense(str));
    });
}

void connect_and_cut(benchmark::State& state) {
    read_every_string(state, get_connection_node_counter, [](Point str, const PointList& strings) {
        for (Point partner : strings) {
            // Taking only partners above str leaves out the string itself and visits each pair
            // once. A squared distance of 5 still admits a knight's move (1 + 4), while two by two
            // (4 + 4 = 8) is too far.
            if (partner <= str || board[partner] != board[str] || squared_distance(str, partner) > 5)
                continue;
            benchmark::DoNotOptimize(string_connect(str, partner));
            benchmark::DoNotOptimize(disconnect(str, partner));
        }
    });
}

BENCHMARK(attack_and_defend)->Arg(100)->Arg(150)->Arg(SAMPLE_GAME_LENGTH)->Unit(benchmark::kMillisecond);
BENCHMARK(connect_and_cut)->Arg(100)->Arg(150)->Arg(SAMPLE_GAME_LENGTH)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvik
