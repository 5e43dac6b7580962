/*
 * Runs the daily quests: it takes those the session holds, sorts them, and sends claims and
 * give-ups to the server through one request. The reply goes to Apply, which collects and sorts
 * the list again. GoTo maps a quest's code to a game screen and closes the quest window.
 */
#include "screens/progress/quests/QuestList.h"

#include <algorithm>

#include "data/TimeManager.h"
#include "data/Util.h"
#include "data/enums/eQuestCode.h"
#include "data/rules/QuestRules.h"
#include "engine/layout/Binder.h"
#include "protocol/requests/RewardRequests.h"
#include "screens/progress/quests/QuestWindow.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"

REGISTER_COMPONENT(QuestList);

namespace {

void OpenScreenOf(eQuestCode code) {
    MainScene& scene = MainScene::Instance();
    // There is no default: a code outside these cases opens nothing, though GoTo still closes the
    // window.
    switch (code) {
        using enum eQuestCode;
        case CLEAR_DUNGEON:
        case SUMMON_DRAGON: return scene.SCENE_LOBBY->ShowSelectDungeonWindow(eContentsView::None);
        case CRAFT_SHOP: return scene.OnShowCraftShop();
        case OPEN_CUBE:
        case FIGHT_LEADER: return scene.OnShowArena();
        case FIGHT_MONSTER: return scene.OnShowLeaderArena();
        case GATHER_CARROT: return scene.OnShowCarrotFarm();
        case CLEAR_SDUNGEON: return scene.OnShowSpecialDungeonWindow();
        case MINE: return scene.OnShowGoldMine();
        case LEVELUP_HERO: return TopMenu::Instance().OnSideMenu_ManageHero();
        case ENCHANT_ITEM: return TopMenu::Instance().OnSideMenu_ManageItem();
    }
}

}  // namespace

BaseQuestList::Quests QuestList::CollectQuests() const {
    Quests quests = HeldQuests(true);
    SortQuestCode(quests);
    return quests;
}

void QuestList::SortQuestCode(Quests& quests) {
    // Read once, so that every comparison of the sort judges by the same moment.
    const int64_t now = TimeManager::GetCurrentTimestamp();
    std::ranges::stable_sort(quests, {}, [now](const Shared<CQuestData>& quest) {
        // Claimable quests come first, then the rest, each group by start date: a claimable one at
        // 500 with others at 900 and 0 gives 500, 0, 900.
        return std::pair(!QuestRules::IsClaimable(*quest, now), Util::ToLong(quest->qe_startdate, 0));
    });
}

void QuestList::CompleteQuestInfo(const Shared<CQuestData>& hQuestData, const std::string& strMode) {
    CCompleteQuestInfo request;
    request.m_nQuestCode = hQuestData->qe_code;
    request.m_strMode = strMode;
    Send(&Server::CompleteQuest, request, [this, hQuestData, strMode](const CCompleteQuestInfoResultData& reply) {
        // Giving up gets no sparkle. The mode is captured by value because the reply comes after
        // this call has returned.
        if (strMode.empty()) Celebrate(hQuestData->qe_code);
        Apply(reply.QUEST_INFO, reply.ITEM_RESULT, reply.pl_quest_scroll);
    }).While(*this);
}

void QuestList::GoTo(const CQuestData& quest) {
    OpenScreenOf(eQuestCode{Util::ToInt(quest.qe_code, -1)});
    ParentWindow().OnCloseWindow();
}
