/*
 * Draws one area of the map and slides it out of the way of the panel. StageList creates the icon,
 * gives it a resting position and an area number, and then enables or closes it. Taps go back to
 * the list, which marks the current area and tells the icons to slide. Update carries out the
 * slide frame by frame and stops once both the position and the road have arrived.
 */
#include "screens/progress/map/StageIcon.h"

#include "data/tables/rows/DungeonAreaCode.h"
#include "engine/input/TouchArea.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/progress/map/StageList.h"
#include "screens/progress/stage/StageColor.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/badges/LEDBox.h"

REGISTER_COMPONENT(StageIcon);

namespace {

constexpr int kLandscapes = 8;
constexpr float kSlideRate = 5;
constexpr float kSettled = 0.1f;
/// The road runs on under the next area, so that no seam shows.
constexpr float kRoadLength = 100;
/// Below the last area it runs on out of sight, so that a list pulled past its end shows no edge.
constexpr float kRoadRunOn = 800;
/// This close to its place below the panel, a signpost covers none of the panel's buttons.
constexpr float kClearOfPanel = 40;
constexpr Color kClosedColor = Color::FromRgb(0xB4B0BC);
constexpr Color kClosedLandColor = Color::FromRgb(0xC8C8DC);
constexpr Color kCompleteColor = Color::FromRgb(0x8CF050);

}  // namespace

void StageIcon::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Land, m_Signpost, m_ClosedArea, m_Mist, m_Background, m_LED, m_Label, m_NameLabel);
    BIND_FIELDS(layout, m_ProgressLabel, m_ArrowIcon, m_VerticalLine, m_StageSprite);
    BIND_ACTIONS(layout, OnSelectDungeon);
}

void StageIcon::SetStageList(StageList& list) {
    m_Parent = &list;
}

// Slides are measured from this resting place and not from where the icon happens to be, so
// repeated or interrupted slides don't add up.
void StageIcon::SetBasePosition(Vec2 position) {
    m_BasePosition = position;
    GetNode().SetPosition(position);
}

// Has to run before SetEnable, which uses the number, the grade colour and the completion found
// here. The area must have a row in the table, as it is read unchecked.
void StageIcon::SetStageNumber(int area) {
    m_nStageNumber = area;
    SessionData& session = SessionData::Instance();
    const auto row = session.GetDungeonAreaCode(area);
    m_Label->SetText(ToText(area));
    m_NameLabel->SetText(row->dn_name());
    ShowLandscape(row->dn_place);
    ShowGrade();
    m_nMaxDungeonAreaCode = session.CONFIG_DATA->GetMaxAreaCode();
}

void StageIcon::ShowLandscape(const std::string& place) {
    m_StageSprite->SetSprite("StageIcon" + place);
    m_Land->SetSprite("Map_Land" + place);
    m_VerticalLine->SetSprite("Map_Road" + place);

    // The road swings left and right in turn, and the other way about when a landscape comes round again.
    const int index = m_nStageNumber - 1;
    // Area 1 has index 0 and isn't mirrored. Area 9 has index 8, and 8 + 8 / 8 = 9 is odd, so the
    // same landscape is mirrored there.
    const bool mirrored = (index + index / kLandscapes) % 2 == 1;
    m_Land->SetFlip(mirrored);
    const float side = mirrored ? 1 : -1;
    // Taking the absolute value first lets this run again on the same icon without throwing the
    // signpost to the wrong side. The mist goes on the opposite side.
    m_Signpost->SetX(side * std::abs(m_Signpost->Position().x));
    m_Mist->SetX(-side * std::abs(m_Mist->Position().x));
}

void StageIcon::ShowGrade() {
    const CDungeonAreaData& record = *SessionData::Instance().GetDungeonAreaData(m_nStageNumber);
    const Text& grade = record.dn_area_level;
    m_BaseColor = StageColor::GetColor(Util::ToInt(grade, 0));
    // An area is complete when its three reward fields all equal its current grade. At grade 2,
    // rewards of 2, 2 and 1 are not enough, and a rise in grade makes a complete area incomplete
    // again.
    m_bComplete = record.dn_area_reward1 == grade && record.dn_area_reward2 == grade && record.dn_area_reward3 == grade;

    std::string text = GetString("LABEL_DUNGEON_GRADE" + grade.Str());
    if (m_bComplete) text += " (" + GetString("LABEL_COMPLETE") + ")";
    m_ProgressLabel->SetText(text);
    m_ProgressLabel->SetColor(m_bComplete ? kCompleteColor : m_BaseColor);
}

void StageIcon::SetEnable(bool enable) {
    m_bEnable = enable;
    const auto shown = [enable](Color color) { return enable ? color : kClosedColor; };
    m_Background->SetColor(shown(m_BaseColor));
    m_Label->SetColor(shown(Color::White));
    m_NameLabel->SetColor(shown(Color::White));
    m_ArrowIcon->SetColor(shown(Color::White));
    m_ProgressLabel->SetColor(shown(m_bComplete ? kCompleteColor : m_BaseColor));
    m_Land->SetColor(enable ? Color::White : kClosedLandColor);
    m_VerticalLine->SetColor(m_Land->GetColor());

    m_StageSprite->SetActive(enable);
    m_ClosedArea->SetActive(!enable);
    m_Mist->SetActive(!enable);
    // The LED needs its area number before StartCheck, which is run for open areas alone.
    m_LED->m_nValue = m_nStageNumber;
    m_LED->SetActive(enable);
    if (enable) m_LED->StartCheck();
}

void StageIcon::OnSelectDungeon() {
    if (m_bEnable) return m_Parent->OnSelectDungeon(*this, true);
    MainScene::Instance().ShowMessageBox("#IDS_CLOSED_DUNGEON");
}

void StageIcon::Slide(bool open) {
    m_bOpen = open;
    m_bSlide = true;
    // Depends on m_bCurrent, as the road length in Update does, so SetSelection has to be called
    // before the slide starts.
    m_ArrowIcon->SetFlip(false, m_bCurrent);
}

void StageIcon::Update() {
    if (!m_bSlide) return;
    // Y grows upwards, so opening subtracts: an icon resting at -330 slides to -800.
    const float targetY = m_BasePosition.y - (m_bOpen ? SLIDE_SIZE : 0);
    // The road is 100 long at rest and 570 for the current area, where it also spans the panel.
    // The last area adds 800, which makes 1370 when it is the current one.
    const float targetRoad =
        (m_bCurrent ? SLIDE_SIZE : 0) + kRoadLength + (m_nStageNumber == m_nMaxDungeonAreaCode ? kRoadRunOn : 0);
    const float y = GetNode().Position().y;
    const float road = m_VerticalLine->Height();

    m_bSlide = std::abs(y - targetY) >= kSettled || std::abs(road - targetRoad) >= kSettled;
    // Once both values are within reach of their targets, a step of 1 lands on them exactly and
    // the slide ends.
    const float step = m_bSlide ? kSlideRate * Time::Delta() : 1;
    GetNode().SetY(Lerp(y, targetY, step));
    m_VerticalLine->SetHeight(Lerp(road, targetRoad, step));

    // On its way down the signpost crosses the stages, and would take the taps that are meant for them.
    m_Signpost->GetComponent<TouchArea>()->SetEnabled(!m_bOpen || GetNode().Position().y - targetY < kClearOfPanel);
}
