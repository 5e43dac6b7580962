#include <benchmark/benchmark.h>

#include "engine/draw/Canvas.h"
#include "screens/items/inventory/ItemObjectList.h"
#include "screens/items/inventory/ManageItemWindow.h"
#include "tests/support/game/GameTest.h"

namespace {

constexpr int kItems = 500;
/// A hard flick: a row of cards every four frames.
constexpr float kScrollPerFrame = 45;

/// The equipment inventory, open on a bag of all kinds of pieces.
class FullBag : private GameTest {
public:
    FullBag() {
        Random dice(1);
        const auto& kinds = Session().m_hItemTable.values_container();
        for (int serial = 1; serial <= kItems; ++serial) {
            const auto item = MakeShared<CItemData>();
            item->im_sid = ToText(serial);
            item->im_code = ToText(kinds[serial % kinds.size()].first);
            item->im_rare = ToText(dice.Range(1, 7));
            item->im_costume = ToText(dice.Range(1, 10));
            item->im_level = ToText(dice.Range(1, 61));
            item->im_poten = ToText(dice.Range(1, 101));
            Session().ITEM_OBEJCT_INFO[serial] = item;
        }
        Root().m_ManageItemWindow->ShowManageItemWindow({}, eItemObjectListMode::Manage);
        DrawFrame();
    }

    static ItemObjectList& List() { return *Root().m_ManageItemWindow->m_ItemList; }

    /// All of a frame but the rasterising.
    void DrawFrame() {
        RunFrames(1);
        m_Canvas.DrawScene();
    }

private:
    void TestBody() override {}

    Canvas m_Canvas;
};

/// The frame in which another sort key is chosen.
void InventorySort(benchmark::State& state) {
    FullBag bag;
    int turn = 0;
    for (auto _ : state) {
        bag.List().SetSortType(eItemSort{1 + turn++ % static_cast<int>(eItemSort::BP)});
        bag.List().Refresh(true);
        bag.DrawFrame();
    }
}
BENCHMARK(InventorySort)->Unit(benchmark::kMillisecond);

void InventoryScrollFrame(benchmark::State& state) {
    FullBag bag;
    ItemObjectList& list = bag.List();
    int cells = 0;
    for (auto _ : state) {
        list.EnsureItem(list.Offset() < list.MaxOffset() ? list.Offset() + kScrollPerFrame : 0);
        list.ImmediatelyEnsureItem();
        bag.DrawFrame();
        cells = std::max(cells, Count(list.Content().Children()));
    }
    // However far the bag scrolls, only the cells in sight and a row or so around them exist.
    state.counters["entries"] = kItems;
    state.counters["cells"] = cells;
}
BENCHMARK(InventoryScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
