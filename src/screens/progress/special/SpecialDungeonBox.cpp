/*
 * Fills one row of the special dungeon list and switches it between an open view and a closed one
 * with a countdown. SetData decides by the clock; while time is left it starts a routine that
 * rewrites the rest time and at the end calls SetData again with the same record, so the row opens
 * by itself. The buttons work from the kept m_hData, so SetData must have run first.
 */
#include "screens/progress/special/SpecialDungeonBox.h"

#include "data/TimeManager.h"
#include "data/rules/SpecialDungeonRules.h"
#include "data/tables/rows/DungeonLimitCode.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/progress/special/SpecialDungeonDetailWindow.h"
#include "screens/progress/special/SpecialDungeonWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "startup/bridge/ExternalInterface.h"

REGISTER_COMPONENT(SpecialDungeonBox);

namespace {

constexpr float kClockInterval = 0.1f;

}  // namespace

void SpecialDungeonBox::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Landscape, m_TitleLabel, m_DescLabel, m_ConditionLabel, m_Sprite, m_PrizeIcon, m_EnableArea);
    BIND_FIELDS(layout, m_TitleLabel_Disable, m_Sprite_Disable, m_RestTimeLabel, m_DisableArea);
    BIND_ACTIONS(layout, OnStartSpecialDungeon, OnGiveUpGame);
}

void SpecialDungeonBox::SetData(CSpecialDungeonInfoData hData) {
    m_hData = hData;
    const auto row = SessionData::Instance().GetDungeonLimitCode(hData.sd_type_i);
    SetActive(static_cast<bool>(row));
    if (!row) return;
    Describe(*row);

    // A row can be filled again while its countdown runs; stopping first keeps two routines from
    // writing the same label.
    StopRoutine(&SpecialDungeonBox::UpdateTimeProcess);
    // With sd_date_i at 1000 and the clock at 940, 60 seconds are left and the row is closed; from
    // 1000 on it is open.
    const bool open = SecondsLeft() <= 0;
    m_EnableArea->SetActive(open);
    m_DisableArea->SetActive(!open);
    if (open) return;
    StartRoutine(&SpecialDungeonBox::UpdateTimeProcess);
    ScheduleNotification();
}

void SpecialDungeonBox::Describe(const DungeonLimitCode& row) {
    const SessionData& session = SessionData::Instance();
    const auto record = session.GetSpecialDungeonLevelData(m_hData.sd_type_i);
    m_TitleLabel->SetText(GetString("LABEL_STRUCT_LV", row.dn_limit_name(), record->sd_level_level));
    m_TitleLabel_Disable->SetText(row.dn_limit_name());
    m_DescLabel->SetText("\"" + std::string(row.dn_limit_message()) + "\"");
    m_ConditionLabel->SetText("[" + std::string(row.dn_limit_cond()) + "]");
    m_Landscape->SetSprite("Map_Banner" + row.dn_area.Str());
    m_Sprite->SetSprite("Face" + row.dn_limit_sprite.Str());
    // Reads back the name just set on m_Sprite, so it has to follow that line.
    m_Sprite_Disable->SetSprite(m_Sprite->SpriteName());
    m_PrizeIcon->SetSprite(session.GetItemIcon(Util::ToInt(row.dn_limit_im_code, 0)));
}

int64_t SpecialDungeonBox::SecondsLeft() const {
    return m_hData.sd_date_i - TimeManager::GetCurrentTimestamp();
}

void SpecialDungeonBox::ScheduleNotification() const {
    // The type is added to the base id, so types 1 and 2 get different notification ids.
    const int id = static_cast<int>(ePushType::SpecialDungeon) + m_hData.sd_type_i;
    ExternalInterface::Instance().SendLocalPush(id, SecondsLeft(), GetString("MSG_PUSH_SPECIAL_TITLE"),
                                                GetString("MSG_PUSH_SPECIAL_DESC"), 1, ePushType::SpecialDungeon);
}

Routine SpecialDungeonBox::UpdateTimeProcess() {
    // 0 still counts as waiting here, so the loop ends at -1 or below and SetData takes the open
    // branch instead of starting another countdown.
    while (SecondsLeft() >= 0) {
        m_RestTimeLabel->SetText(Util::ToTimeFormat(SecondsLeft(), "AUTO"));
        co_await Seconds(kClockInterval);
    }
    SetData(m_hData);
}

void SpecialDungeonBox::OnStartSpecialDungeon() {
    MainScene& scene = MainScene::Instance();
    scene.m_SpecialDungeonDetailWindow->ShowSpecialDungeonDetailWindow(SpecialDungeonRules::ModeOf(m_hData.sd_type_i),
                                                                       eContentsView::SpecialDungeon);
    scene.m_SpecialDungeonWindow->HideWindow();
}

void SpecialDungeonBox::OnGiveUpGame() {
    SpecialDungeonWindow::GiveUp(m_hData.sd_type_i, [] { MainScene::Instance().OnShowSpecialDungeonWindow(); });
}
