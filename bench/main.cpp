/*
 * Starts the engine first, then runs the benchmarks that the command line selects.
 */
#include <benchmark/benchmark.h>

#include "tests/support/diagram.h"

int main(int argc, char** argv) {
    zorvik::start_engine();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
