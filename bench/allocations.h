// A count of the program's heap allocations, to show that a benchmark's loop makes none.

#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace zorvik {

std::int64_t allocations_so_far();

/// Reports as the counter "allocations" how many were made since `before`. Call it straight after the loop.
inline void report_allocations(benchmark::State& state, std::int64_t before) {
    state.counters["allocations"] = static_cast<double>(allocations_so_far() - before);
}

}  // namespace zorvik
