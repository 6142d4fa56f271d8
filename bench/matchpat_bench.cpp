// The plain matcher's time grows with the number of patterns; the state machine's follows the length of its
// walks, which the size of the patterns bounds.
#include <benchmark/benchmark.h>

#include "engine/matchpat/match.h"
#include "tests/support/diagram.h"
#include "tests/support/pattern_text.h"

namespace zorvik {
namespace {

void match_in_sample_game(benchmark::State& state, pattern_database* database) {
    play_sample_game(SAMPLE_GAME_LENGTH);
    int fits = 0;
    for (auto _ : state) {
        fits = 0;
        match_patterns([&](const pattern_match&) { fits++; }, BLACK, *database);
    }
    state.counters["patterns"] = static_cast<double>(database->patterns.size());
    state.counters["fits"] = fits;
}

void match_random_patterns(benchmark::State& state, const char* dialect) {
    std::mt19937 generator(1);
    TextDatabase text(dialect, random_pattern_text(static_cast<int>(state.range(0)), 4, 4, generator));
    match_in_sample_game(state, &text.database);
}

BENCHMARK_CAPTURE(match_random_patterns, plain, "pat")->RangeMultiplier(2)->Range(64, 512);
BENCHMARK_CAPTURE(match_random_patterns, state_machine, "aa_attackpat")->RangeMultiplier(2)->Range(64, 512);
BENCHMARK_CAPTURE(match_in_sample_game, pat, &pat);
BENCHMARK_CAPTURE(match_in_sample_game, barrierspat, &barrierspat);
BENCHMARK_CAPTURE(match_in_sample_game, owl_vital_apat, &owl_vital_apat);
BENCHMARK_CAPTURE(match_in_sample_game, owl_attackpat, &owl_attackpat);
BENCHMARK_CAPTURE(match_in_sample_game, owl_defendpat, &owl_defendpat);

}  // namespace
}  // namespace zorvik
