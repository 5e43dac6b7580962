/*
 * Shows one stage's number, grade colour, stars and lock, and passes a tap on to the map window.
 * The icons are reused from area to area, so SetDungeonID sets each part afresh.
 */
#include "screens/progress/map/StageIcon_Small.h"

#include "data/SessionData.h"
#include "data/rules/StageRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/progress/map/SelectDungeonWindow.h"
#include "screens/progress/map/StarRateObject.h"
#include "screens/progress/stage/StageColor.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(StageIcon_Small);

void StageIcon_Small::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_StarRate, m_Background, m_Lock);
    BIND_OPTIONAL(layout, m_NumberLabel);
    BIND_ACTIONS(layout, OnOpenDungeon);
}

void StageIcon_Small::SetDungeonID(int nDungeonID) {
    m_DungeonID = nDungeonID;
    const SessionData& session = SessionData::Instance();
    const int reached = session.PLAYER_INFO->DUNGEON();
    const auto record = Lookup(session.DUNGEON_INFO, nDungeonID);

    // Init empties the stars, so it has to come before the record fills them; a stage without a
    // record stays empty.
    m_StarRate->Init(nDungeonID == reached);
    if (record) m_StarRate->SetDungeonInfo(*record);
    m_BaseColor = StageColor::GetColor(record ? Util::ToInt(record->dn_level, 0) : 0);
    m_Background->SetColor(m_BaseColor);
    m_Lock->SetActive(nDungeonID > reached);
    if (m_NumberLabel) m_NumberLabel->SetText(ToText(StageRules::PlaceInArea(nDungeonID)));
}

void StageIcon_Small::OnOpenDungeon() {
    // A locked stage is sent on as well: ShowDungeonDetail refuses it and tells the player why.
    MainScene::Instance().m_SelectDungeonWindow->ShowDungeonDetail(m_DungeonID);
}
