#include <benchmark/benchmark.h>

#include "engine/layout/LayoutLibrary.h"
#include "tests/support/game/GameTest.h"

namespace {

struct EmptyScene : GameTest {
    void TestBody() override {}

    /// Reads, builds, binds and places a layout for the first time, as opening its window does.
    double MillisecondsToBuild(const std::string& path) {
        const auto start = std::chrono::steady_clock::now();
        Layouts::Instantiate(path, m_hAsleep);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    Node& m_hAsleep = m_hScene.Root().AddChild("Asleep", false);
};

/// The slowest of all windows to build. The budget for opening one is 33 ms.
void BuildEveryWindow(benchmark::State& run) {
    EmptyScene scene;
    // The splash screen has loaded the fonts by the time any window opens.
    scene.MillisecondsToBuild("SplashScene");

    std::pair<double, std::string> slowest;
    for (auto _ : run) {
        for (const std::string& path : LayoutLibrary::Instance().LayoutPaths()) {
            if (!path.ends_with("Scene")) slowest = std::max(slowest, {scene.MillisecondsToBuild(path), path});
        }
    }
    run.counters["worst_ms"] = slowest.first;
    run.SetLabel(slowest.second);
}
BENCHMARK(BuildEveryWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
