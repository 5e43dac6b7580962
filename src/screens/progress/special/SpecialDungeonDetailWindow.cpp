/*
 * Shows one special dungeon with its level, progress and best level, and starts its battle. The
 * window keeps the battle mode in m_nDungeonID, while tables, records and requests go by the
 * number that DungeonNumber derives from it. A start passes the deck checks, then the server, and
 * StartBattle hands the mode, progress, level and enemies to SCENE_PLAYDUNGEON. Closing and giving
 * up both end in the list of special dungeons.
 */
#include "screens/progress/special/SpecialDungeonDetailWindow.h"

#include "battle/flow/window/PlayDungeon.h"
#include "data/rules/SpecialDungeonRules.h"
#include "data/tables/rows/DungeonLimitCode.h"
#include "data/tables/rows/MonsterSetCode.h"
#include "data/tables/rows/QuestAchieveCode.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/SpecialDungeonRequests.h"
#include "screens/heroes/deck/HeroDeckControl.h"
#include "screens/progress/rewards/RewardProgress.h"
#include "screens/progress/special/SpecialDungeonWindow.h"
#include "screens/progress/stage/StagePreview.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(SpecialDungeonDetailWindow);

namespace {

// One enemy for each code, in the order of the list and all at the same level; 0 is the fallback
// for a code that cannot be read as a number.
RecordList<MonsterSetCode> MakeEnemies(const OptionalList<Text>& heroCodes, int level) {
    RecordList<MonsterSetCode> enemies;
    for (const Text& code : heroCodes) {
        const auto enemy = MakeShared<MonsterSetCode>();
        enemy->set_hr_code(Util::ToInt(code, 0));
        enemy->set_hr_level(SpecialDungeonRules::EnemyLevel(level));
        enemies.push_back(enemy);
    }
    return enemies;
}

}  // namespace

void SpecialDungeonDetailWindow::Bind(Binder& layout) {
    BaseStartGameWindow::Bind(layout);
    BIND_FIELDS(layout, m_StartBtn, m_Preview, m_Keeper, m_DungeonCond, m_MaxLevel, m_CostLabel, m_RewardProgress);
    BIND_ACTIONS(layout, OnStartGame, OnGiveUpGame);
}

int SpecialDungeonDetailWindow::DungeonNumber() const {
    return SpecialDungeonRules::NumberOf(eGameType{m_nDungeonID});
}

void SpecialDungeonDetailWindow::ShowSpecialDungeonDetailWindow(eGameType hType, eContentsView hContentsType) {
    m_nDungeonID = static_cast<int>(hType);
    const SessionData& session = SessionData::Instance();
    const auto row = session.GetDungeonLimitCode(DungeonNumber());
    // A dungeon without its row has nothing to show, and the list leaves it out; a battle that ends in it goes there.
    if (!row) return MainScene::Instance().OnShowSpecialDungeonWindow();
    const auto record = session.GetSpecialDungeonLevelData(DungeonNumber());
    m_DungeonTitle->SetText(GetString("LABEL_STRUCT_LV", row->dn_limit_name(), record->sd_level_level));
    m_DungeonCond->SetText("[" + std::string(row->dn_limit_cond()) + "]");
    m_Preview->ShowLandscape(row->dn_area);
    m_Keeper->SetSprite("Face" + row->dn_limit_sprite.Str());
    m_CostLabel->SetText("x" + ToText(SpecialDungeonRules::kStaminaCost));
    ShowBestLevel();
    m_RewardProgress->Init(hType);
    m_RewardProgress->SetProgress(Util::ToInt(record->sd_level_progress, 0));

    SetHeroDeckInfo(hType);
    ShowWindow();
    // Comes last because the start reads the deck that SetHeroDeckInfo has set up. If a check
    // stops it, the window is already on screen for the player to change the deck.
    if (hContentsType == eContentsView::SpecialDungeonAndNextDungeon) OnStartGame();
}

void SpecialDungeonDetailWindow::ShowBestLevel() {
    const SessionData& session = SessionData::Instance();
    // Cleared first, so that a dungeon without an achievement or a matching quest does not show
    // the best level of the one shown before.
    m_MaxLevel->SetText("");
    const auto achievement = session.GetSpecialDungeonQuestAchieveCodeByValue(DungeonNumber());
    if (!achievement) return;
    for (const auto& [serial, quest] : session.QUEST_INFO) {
        if (quest->qe_code != achievement->qa_code) continue;
        m_MaxLevel->SetText(GetString("LABEL_MAX_LEVEL") + ": " + quest->qe_count.Str());
    }
}

void SpecialDungeonDetailWindow::OnCloseWindow() {
    // A run that has stopped here, for want of carrots say, must not go on in the next mode played.
    SessionData::Instance().m_ContinuePlayType = eContinuePlaySettingWindow::None;
    CheckSaveDeck();
    HideWindow();
    MainScene::Instance().OnShowSpecialDungeonWindow();
    m_HeroDeckControl->RefreshData(true);
}

// The answer may come after this window is gone, hence WhileAlive. OnCloseWindow then also ends an
// automatic run.
void SpecialDungeonDetailWindow::OnGiveUpGame() {
    SpecialDungeonWindow::GiveUp(DungeonNumber(), WhileAlive([this] { OnCloseWindow(); }));
}

void SpecialDungeonDetailWindow::OnStartGame() {
    // A deck that is not ready ends the start without a message; an empty one gets a message, and
    // only a deck that has heroes goes on to the balance check.
    if (!m_HeroDeckControl->IsReady()) return;
    if (m_HeroDeckControl->GetHeroCount() == 0) {
        MainScene::Instance().ShowMessageBox("#MSG_NOT_EXIST_HERO");
        return;
    }
    m_HeroDeckControl->CheckDeckBalance(IfOK([this] { StartSpecialDungeonInfo(); }));
}

void SpecialDungeonDetailWindow::StartSpecialDungeonInfo() {
    MainScene::Instance().ClearClickEffect();
    CStartSpecialDungeonInfo request;
    request.m_nDungeonType = ToText(DungeonNumber());
    request.m_strHeroList = m_HeroDeckControl->GetHeroSIDArray();
    request.m_nCP = ToText(m_HeroDeckControl->GetCurrentCP());
    Send(&Server::StartSpecialDungeon, request,
         [this](const CStartSpecialDungeonInfoResultData& reply) { StartBattle(reply); });
}

void SpecialDungeonDetailWindow::StartBattle(const CStartSpecialDungeonInfoResultData& reply) {
    SessionData& session = SessionData::Instance();
    session.UpdateItem(reply.ITEM_RESULT);
    m_HeroDeckControl->RefreshData(true);
    m_HeroDeckControl->ClearDamageMeter();
    HideWindow();

    const auto record = session.GetSpecialDungeonLevelData(DungeonNumber());
    // Progress and level come from the session record, with 0 and 1 as fallbacks, and the same
    // level serves the battle and its enemies. The enemy codes come from the reply.
    const int level = Util::ToInt(record->sd_level_level, 1);
    MainScene::Instance().SCENE_PLAYDUNGEON->Init(eGameType{m_nDungeonID}, Util::ToInt(record->sd_level_progress, 0),
                                                  level, MakeEnemies(reply.HERO_LIST, level));
}
