#pragma once

#include "data/enums/eGameType.h"
#include "data/enums/eItemCategory.h"
#include "engine/scene/Component.h"

class DungeonAreaDetailView;
class Sprite;
struct CReceiveStageBonusInfoResultData;

/// A treasure box on a progress bar. Holding it shows what is inside; those of an area are claimed by a tap.
class StageRewardBox : public Component {
public:
    void SetDungeonArea(int nArea, int nLevel, int nBoxType);
    void SetSpecialDungeon(eGameType hDungeonType, int nLevel, int nProgress);
    void SetParent(Ref<DungeonAreaDetailView> panel) { m_hParent = std::move(panel); }

    /// Both leave the box closed.
    void SetEnable(bool enable);
    void Close() { SetOpen(false); }
    void Open() { SetOpen(true); }
    void OnOpenBox();

    void Bind(Binder& layout) override;

private:
    void SetOpen(bool open);
    void SetTooltip(eItemCategory category, int subject, int level, int place);
    void ReceiveStageBonusInfo();
    void OnReceived(const CReceiveStageBonusInfoResultData& reply);

    Ref<Sprite> m_BoxSprite;
    Ref<Node> m_OpenRewardEffect;
    Ref<DungeonAreaDetailView> m_hParent;
    /// The box's picture, and its number in an area.
    int m_BoxType = 1;
    /// 0 in a special dungeon.
    int m_nDungeonArea = 0;
    bool m_bOpen = false;
    bool m_bEnable = false;
};
