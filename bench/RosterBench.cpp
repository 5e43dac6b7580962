#include <benchmark/benchmark.h>

#include "engine/draw/Canvas.h"
#include "screens/heroes/roster/HeroList.h"
#include "screens/heroes/roster/ManageHeroWindow.h"
#include "tests/support/game/GameTest.h"

namespace {

constexpr int kHeroes = 300;
/// Units a frame: a brisk flick.
constexpr float kScrollSpeed = 40;

struct FullRoster : GameTest {
    FullRoster() {
        const auto kinds = Session().GetMonsterList();
        for (int i = 0; i < kHeroes; ++i) {
            const auto hero = Session().HERO_INFO[i + 2] = MakeShared<CHeroData>();
            hero->hr_sid = ToText(i + 2);
            hero->hr_code = kinds[i % kinds.size()]->hr_code;
            hero->hr_level = ToText(1 + i % 40);
            hero->hr_grade = hero->hr_rare = ToText(1 + i % 6);
        }
        Session().CalcAllCP();
        Root().m_ManageHeroWindow->ShowManageHeroWindow(nullptr);
    }

    void TestBody() override {}

    void ScrollOneFrame() {
        HeroList& list = *Root().m_ManageHeroWindow->m_HeroList;
        list.EnsureItem(list.Offset() < list.MaxOffset() ? list.Offset() + kScrollSpeed : 0);
        list.ImmediatelyEnsureItem();
        m_hScene.Tick(1.0f / 60);
    }
};

/// All of a frame but the rasterising, while the roster scrolls.
void ScrollRoster(benchmark::State& run) {
    FullRoster roster;
    Canvas canvas;
    for (auto _ : run) {
        roster.ScrollOneFrame();
        canvas.DrawScene();
    }
    run.counters["quads"] = canvas.Quads().size();
}
BENCHMARK(ScrollRoster)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
