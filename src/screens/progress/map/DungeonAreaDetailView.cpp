/*
 * Drives the panel that hangs below the chosen area on the map. ShowPanel attaches it to that
 * area's icon, fills it from the session and sets two flags; Update then does the fading, a little
 * each frame, until the panel settles. HidePanel uses the same path with the opposite target.
 * RefreshData can be repeated while the panel is open, as it is after a reward box is claimed,
 * because it leaves the fade alone.
 */
#include "screens/progress/map/DungeonAreaDetailView.h"

#include "data/rules/StageRules.h"
#include "data/tables/rows/DungeonAreaCode.h"
#include "data/tables/rows/HeroCode.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "screens/progress/map/StageIcon.h"
#include "screens/progress/map/StageIcon_Small.h"
#include "screens/progress/rewards/StageProgress.h"
#include "shell/GetString.h"
#include "shell/badges/LEDBox.h"

REGISTER_COMPONENT(DungeonAreaDetailView);

namespace {

// The rates are multiplied by the frame time to give the share of the remaining way covered in one
// frame: 3 at 1/60 s is 5%. Movement therefore starts fast and slows down.
constexpr float kFadeInRate = 3;
constexpr float kFadeOutRate = 4;
constexpr float kLineRate = 3;
constexpr float kSettled = 0.01f;
/// The stages come and go one by one, each after this much more of the fade.
constexpr float kFadePerStage = 0.15f;

}  // namespace

void DungeonAreaDetailView::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Panel, m_Trail, m_BossImage, m_BossStageFace, m_MentLabel, m_BossName, m_ScenarioButton);
    BIND_FIELDS(layout, m_StageList, m_BossStageIcon, m_BossStageLine, m_BossEffect, m_CurrentDungeonEffect);
    BIND_FIELDS(layout, m_StageProgress);
}

void DungeonAreaDetailView::ShowPanel(StageIcon& icon) {
    m_MainStageIcon = &icon;
    m_nStageNumber = icon.GetStageNumber();
    GetNode().SetParent(icon.GetNode());
    // Measured from the centre of the icon: half its height (110) plus half the panel's room (235)
    // puts the centre of the panel 345 below.
    GetNode().SetPosition({0, -(StageIcon::kHeight + StageIcon::SLIDE_SIZE) / 2});
    RefreshData();

    m_bShow = true;
    m_bMove = true;
    // Starts the fade from nothing, even if the panel was still visible under another area.
    HideStageIcons();
    // Must follow RefreshData, which gives the last small stage its colour. The line to the boss
    // continues in that colour.
    m_BossStageLine->SetColor(m_StageList.back()->GetBaseColor());
    m_ScenarioButton->SetActive(static_cast<bool>(SessionData::Instance().GetScenario(m_nStageNumber)));
}

void DungeonAreaDetailView::HidePanel() {
    m_bShow = false;
    m_bMove = true;
    // The effect and the scenario button go at once, without waiting for the fade.
    m_CurrentDungeonEffect->SetActive(false);
    m_ScenarioButton->SetActive(false);
}

void DungeonAreaDetailView::HideStageIcons() {
    Fade(0, 0);
    for (const auto& stage : m_StageList) stage->SetActive(false);
}

void DungeonAreaDetailView::RefreshData() {
    ShowBoss();
    ShowStages();
    // The first argument is the number of the area's last stage, the boss. With six stages to an
    // area, area 2 gives 12.
    m_StageProgress->Init(m_nStageNumber * StageRules::kStagesPerArea, m_nStageNumber, *this);
    m_StageProgress->SetProgress(SessionData::Instance().GetDungeonStarRateSum(m_nStageNumber));
}

void DungeonAreaDetailView::OnBoxClaimed() {
    RefreshData();
    m_MainStageIcon->m_LED->StartCheck();
    m_MainStageIcon->SetStageNumber(m_nStageNumber);
}

void DungeonAreaDetailView::ShowBoss() {
    const SessionData& session = SessionData::Instance();
    const auto area = session.GetDungeonAreaCode(m_nStageNumber);
    m_Trail->SetSprite("Map_Trail" + area->dn_place.Str());
    m_MentLabel->SetText(area->dn_ment());
    m_BossImage->SetSprite("Face" + area->dn_face.Str());
    m_BossStageFace->SetSprite(m_BossImage->SpriteName());

    const auto boss = session.GetHeroCode(Util::ToInt(area->hr_code, 0));
    const std::string name = boss ? std::string(boss->hr_name()) : GetString("LABEL_TOBBLE_NAME");
    m_BossName->SetText("[" + name + "]");
}

void DungeonAreaDetailView::ShowStages() {
    const int reached = SessionData::Instance().PLAYER_INFO->DUNGEON();
    // The first stage of the area: with six to an area, area 2 starts at 7. The loop hands out 7
    // to 11 and leaves `stage` at 12 for the boss.
    int stage = (m_nStageNumber - 1) * StageRules::kStagesPerArea + 1;
    // Switched off first, since the stage reached may be the boss or lie in another area, and then
    // no icon in the loop turns it on.
    m_CurrentDungeonEffect->SetActive(false);
    for (const auto& icon : m_StageList) {
        if (stage == reached) {
            m_CurrentDungeonEffect->SetActive(true);
            m_CurrentDungeonEffect->SetPosition(icon->GetNode().Position());
        }
        icon->SetDungeonID(stage++);
    }

    m_BossStageIcon->SetDungeonID(stage);
    m_BossEffect->SetEnabled(stage == reached);
    // Sets the node straight again, as it may still be turned from an area where the effect ran.
    if (stage != reached) m_BossEffect->GetNode().SetRotation(0);
}

void DungeonAreaDetailView::Fade(float alpha, float line) {
    m_Panel->SetAlpha(alpha);
    m_BossStageLine->GetNode().SetScale({line, 1});
}

void DungeonAreaDetailView::Update() {
    if (!m_bMove) return;
    const float target = m_bShow ? 1 : 0;
    const float alpha = Lerp(m_Panel->Alpha(), target, (m_bShow ? kFadeInRate : kFadeOutRate) * Time::Delta());
    const float line = Lerp(m_BossStageLine->GetNode().Scale().x, target, kLineRate * Time::Delta());
    // The alpha alone decides when the movement ends. On closing, the line shrinks more slowly
    // than the panel fades, so the last step snaps both to the target.
    m_bMove = std::abs(alpha - target) >= kSettled;
    Fade(m_bMove ? alpha : target, m_bMove ? line : target);

    for (int i = 0; i < Count(m_StageList); ++i) {
        // Opening shows the first stage at once and the fifth at alpha 0.6. Closing hides the
        // fifth at 0.75 and the first at 0.15, so they leave in reverse order.
        if (m_bShow && alpha >= i * kFadePerStage) m_StageList[i]->SetActive(true);
        if (!m_bShow && alpha <= (i + 1) * kFadePerStage) m_StageList[i]->SetActive(false);
    }
}
