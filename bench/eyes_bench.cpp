#include <benchmark/benchmark.h>

#include "engine/analysis/eyes/eye_spaces.h"
#include "engine/analysis/eyes/eye_values.h"
#include "engine/analysis/eyes/half_eyes.h"
#include "engine/movegen/examine.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

// What the owl does at every node, here for all of one colour's eye spaces at once.
void find_and_value_eyes(benchmark::State& state) {
    play_sample_game(static_cast<int>(state.range(0)));
    engine_reset();
    examine_position(STAGE_WORMS);
    for ([[maybe_unused]] auto iteration : state) {
        build_eye_domains(&black_eye, nullptr);
        reset_half_eyes(half_eye);
        find_half_and_false_eyes(BLACK, black_eye, half_eye);
        for (Point origin : eye_space_origins(black_eye))
            benchmark::DoNotOptimize(eye_value_pessimistic(origin, black_eye, half_eye));
    }
}
BENCHMARK(find_and_value_eyes)->Arg(30)->Arg(150);

}  // namespace
}  // namespace zorvik
