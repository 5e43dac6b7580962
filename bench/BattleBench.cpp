#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>

#include "engine/draw/Canvas.h"
#include "engine/system/Device.h"
#include "tests/support/game/AutoBattle.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr double kLongestBattle = 1200;
/// By then nearly every figure, effect and sound has been loaded once.
constexpr int kWarmUpBattles = 30;
constexpr int kMeasuredBattles = 100;

double SecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

double ResidentMiB() {
    Device::ReleaseFreeMemory();
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Six against six at 60 frames a second: all of each frame but the rasterising. An iteration is a whole battle.
void BattleFrame(benchmark::State& state) {
    AutoBattle battle;
    Canvas canvas;
    std::vector<double> frames;
    size_t mostQuads = 0;
    uint64_t seed = 0;
    for (auto _ : state) {
        battle.StartRandomArena(++seed);
        while (!battle.IsOver() && battle.Duration() < kLongestBattle) {
            const auto start = Stopwatch::now();
            battle.Step();
            canvas.DrawScene();
            frames.push_back(SecondsSince(start) * 1000);
            mostQuads = std::max(mostQuads, canvas.Quads().size());
        }
        battle.Finish();
    }

    std::ranges::sort(frames);
    state.counters["mean_ms"] = std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size());
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = frames.back();
    state.counters["most_quads"] = static_cast<double>(mostQuads);
}
BENCHMARK(BattleFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

/// How many times faster than on screen a battle runs when nothing is drawn.
void BattleUndrawn(benchmark::State& state) {
    AutoBattle battle;
    const double playStart = Time::RealNow();
    const auto start = Stopwatch::now();
    uint64_t seed = 0;
    for (auto _ : state) {
        battle.StartRandomArena(++seed);
        battle.Finish();
    }
    state.counters["times_real_time"] = (Time::RealNow() - playStart) / SecondsSince(start);
}
BENCHMARK(BattleUndrawn)->Iterations(10)->Unit(benchmark::kMillisecond);

/// What a hundred battles add to the memory in use. One frame a second is drawn, so that pictures and texts load.
void BattleMemory(benchmark::State& state) {
    AutoBattle battle;
    Canvas canvas;
    uint64_t seed = 0;
    const auto fight = [&] {
        battle.StartRandomArena(++seed);
        while (!battle.IsOver() && battle.Duration() < kLongestBattle) {
            for (int frame = 0; frame < 60; ++frame) battle.Step();
            canvas.DrawScene();
        }
        battle.Finish();
    };

    for (int i = 0; i < kWarmUpBattles; ++i) fight();
    const double before = ResidentMiB();
    for (auto _ : state) fight();
    state.counters["resident_MiB"] = ResidentMiB();
    state.counters["growth_MiB"] = ResidentMiB() - before;
}
BENCHMARK(BattleMemory)->Iterations(kMeasuredBattles)->Unit(benchmark::kMillisecond);

}  // namespace
