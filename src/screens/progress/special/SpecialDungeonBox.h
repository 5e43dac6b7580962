#pragma once

#include "data/records/Records.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
struct DungeonLimitCode;

/// One row of the special dungeon list: a dungeon that is open, or one that counts down to its opening.
class SpecialDungeonBox : public Component {
public:
    void SetData(CSpecialDungeonInfoData hData);
    void OnStartSpecialDungeon();
    void OnGiveUpGame();

    void Bind(Binder& layout) override;

private:
    void Describe(const DungeonLimitCode& row);
    int64_t SecondsLeft() const;
    void ScheduleNotification() const;
    Routine UpdateTimeProcess();

    Ref<Sprite> m_Landscape;
    Ref<Label> m_TitleLabel;
    Ref<Label> m_DescLabel;
    Ref<Label> m_ConditionLabel;
    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_PrizeIcon;
    Ref<Label> m_TitleLabel_Disable;
    Ref<Sprite> m_Sprite_Disable;
    Ref<Label> m_RestTimeLabel;
    Ref<Node> m_EnableArea;
    Ref<Node> m_DisableArea;
    CSpecialDungeonInfoData m_hData;
};
