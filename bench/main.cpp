#include <benchmark/benchmark.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    Log::SetPrintedLevel(Log::Level::Warning);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
