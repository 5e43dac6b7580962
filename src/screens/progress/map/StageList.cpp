/*
 * Lays the areas out along a scrolling road and keeps at most one of them open. Init creates the
 * icons, redraws them and opens a starting area; later choices arrive through OnSelectDungeon,
 * from a tap on an icon or from the last-area button. OpenArea records the choice and makes the
 * icons slide, while the detail panel attaches itself to the chosen icon.
 */
#include "screens/progress/map/StageList.h"

#include "data/SessionData.h"
#include "data/rules/StageRules.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "screens/progress/map/DungeonAreaDetailView.h"
#include "screens/progress/map/SelectDungeonWindow.h"
#include "screens/progress/map/StageIcon.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(StageList);

void StageList::Bind(Binder& layout) {
    ScrollList::Bind(layout);
    BIND_FIELDS(layout, m_IconArea, m_StageRewardView);
}

void StageList::CreateIcons() {
    // Carries on after the icons that exist, so a second Init adds none twice. Areas are numbered
    // from 1 without gaps; the first number without a row ends the list.
    for (int area = Count(m_StageIconList) + 1; SessionData::Instance().GetDungeonAreaCode(area); ++area) {
        const auto icon = Layouts::Instantiate<StageIcon>("StageIcon", *m_IconArea);
        icon->SetStageList(*this);
        // The position is the icon's centre: area 1 sits at -110 and area 2 at -330.
        icon->SetBasePosition({0, -(area - 0.5f) * StageIcon::kHeight});
        m_StageIconList.push_back(icon);
    }
}

void StageList::Init() {
    CreateIcons();
    const SessionData& session = SessionData::Instance();
    // Progress may point past the last area in the table, so it is capped at the number of icons.
    const int furthest = std::min(StageRules::AreaOf(session.PLAYER_INFO->DUNGEON()), Count(m_StageIconList));
    for (int area = 1; area <= Count(m_StageIconList); ++area) {
        GetStageIcon(area)->SetStageNumber(area);
        GetStageIcon(area)->SetEnable(area <= furthest);
    }

    const int lastStage = session.m_nLastDungeonID;
    const auto icon = GetStageIcon(lastStage > 0 ? StageRules::AreaOf(lastStage) : furthest);
    if (!icon) return;
    // Forgets the open area, so that the call below opens it anew and refreshes its panel.
    // Otherwise the same area would count as already open and nothing would be redrawn.
    m_nOpenStage = 0;
    OnSelectDungeon(*icon, false);
    ImmediatelyEnsureItem();
}

Ref<StageIcon> StageList::GetStageIcon(int area) const {
    return HasIndex(m_StageIconList, area - 1) ? m_StageIconList[area - 1] : Ref<StageIcon>();
}

void StageList::SelectDungeonArea(int area) {
    if (const auto icon = GetStageIcon(area)) OnSelectDungeon(*icon, true);
}

void StageList::OnSelectDungeon(StageIcon& icon, bool closable) {
    const int area = icon.GetStageNumber();
    const int lastPlayed = Util::ToInt(SessionData::Instance().LOCAL_SETTING->LAST_DUNGEON, 0);
    MainScene::Instance().m_SelectDungeonWindow->ShowLastDungeonButton(lastPlayed != area, lastPlayed);

    if (area != m_nOpenStage) {
        OpenArea(area);
        m_StageRewardView->ShowPanel(icon);
    } else if (closable) {
        OpenArea(0);
        m_StageRewardView->HidePanel();
    }
    // The distance from the top of the road to the upper edge of the area: 440 for area 3.
    EnsureItem((area - 1) * StageIcon::kHeight);
}

void StageList::OpenArea(int area) {
    m_nOpenStage = area;
    for (const auto& icon : m_StageIconList) {
        // Set before the slide, which reads it for the arrow and the road.
        icon->SetSelection(icon->GetStageNumber() == area);
        if (area > 0 && icon->GetStageNumber() > area) {
            icon->SlidingOpen();
        } else {
            icon->SlidingClose();
        }
    }
    // The road needs the panel's room too while an area is open: ten areas take 2200 closed and
    // 2670 open.
    const float length = Count(m_StageIconList) * StageIcon::kHeight + (area > 0 ? StageIcon::SLIDE_SIZE : 0);
    Layouts::Resize(*m_IconArea, {Layouts::SizeOf(*m_IconArea).x, length});
}
