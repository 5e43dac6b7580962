#include <benchmark/benchmark.h>

#include "engine/draw/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr int kCells = 20;
constexpr int kSpritesPerCell = 20;
constexpr int kLabelsPerCell = 3;
constexpr int kSlicedEvery = 4;

/// 400 sprites, a quarter of them sliced, and 60 labels.
Node& AddWindow(Node& parent) {
    static const auto icon = std::make_shared<const Picture>(Image(32, 32));
    static const auto frame =
        std::make_shared<const Picture>("Frame", "", Vec2(32, 32), Vec2(), Picture::Borders{8, 8, 8, 8});
    Node& window = parent.AddChild();
    for (int row = 0; row < kCells; ++row) {
        Node& cell = window.AddChild();
        cell.SetPosition({0, 380 - 40 * row});
        cell.SetSortOrder(row % 3);
        for (int i = 0; i < kSpritesPerCell; ++i) {
            auto& sprite = cell.AddChild().AddComponent<Sprite>();
            sprite.SetPicture(i % kSlicedEvery == 0 ? frame : icon);
            sprite.GetNode().SetX(20 * i - 200);
        }
        for (int i = 0; i < kLabelsPerCell; ++i) {
            cell.AddChild().AddComponent<Label>().SetText("Level [FFFF00]" + std::to_string(row * kLabelsPerCell + i));
        }
    }
    return window;
}

/// All of a frame but the rasterising, beside some hidden windows, which must add nothing to it.
void Frame(benchmark::State& state) {
    Scene scene;
    AddWindow(scene.Root());
    for (int i = 0; i < state.range(); ++i) AddWindow(scene.Root()).SetActive(false);
    Canvas canvas;
    scene.Tick(0);
    canvas.DrawScene();

    const int layoutsBefore = TextLayout::Count();
    for (auto _ : state) {
        scene.Tick(1.0f / 60);
        canvas.DrawScene();
    }
    state.counters["quads"] = canvas.Quads().size();
    state.counters["text_layouts"] = TextLayout::Count() - layoutsBefore;
}
BENCHMARK(Frame)->ArgName("hidden_windows")->Arg(0)->Arg(85)->Unit(benchmark::kMicrosecond);

}  // namespace
