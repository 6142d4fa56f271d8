/*
 * Measures how fast moves can be put on the board and taken back, starting from a sample game of
 * 80 or 160 moves, and reports the heap allocations made along the way.
 */
#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "engine/board/move_stack.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

/// Tries and takes back every legal move of a middle-game position.
void trymove_and_popgo(benchmark::State& state) {
    play_sample_game(static_cast<int>(state.range(0)));
    reset_trymove_counter();
    const std::int64_t allocations_before = allocations_so_far();
    for ([[maybe_unused]] auto round : state) {
        for (Point pos : board_points()) {
            for (Color color : {BLACK, WHITE}) {
                // popgo follows only a trymove that succeeded, so each round ends on the position
                // it began with.
                if (trymove(pos, color, "bench")) popgo();
            }
        }
    }
    report_allocations(state, allocations_before);
    state.SetItemsProcessed(get_trymove_counter());
}
BENCHMARK(trymove_and_popgo)->Arg(80)->Arg(160);

}  // namespace
}  // namespace zorvik
