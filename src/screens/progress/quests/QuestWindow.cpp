/*
 * Shows two tabs, daily quests and achievements, and a cube that gathers scrolls from both. A tab
 * is filled from the session when it is chosen, and each fill calls back into UpdateCubeProgress,
 * so the cube follows a claim without further calls. Opening the cube stores the server's reply in
 * the session and refills the daily list.
 */
#include "screens/progress/quests/QuestWindow.h"

#include "data/SessionData.h"
#include "data/rules/QuestRules.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/RewardRequests.h"
#include "screens/progress/quests/AchieveQuestList.h"
#include "screens/progress/quests/QuestList.h"
#include "shell/AudioPlayer.h"
#include "shell/lobby/TopMenu.h"
#include "shell/widgets/MovingSprite.h"
#include "shell/widgets/SimpleProgressBar.h"
#include "shell/widgets/SimpleTabButton.h"
#include "shell/widgets/TooltipLauncher.h"

REGISTER_COMPONENT(QuestWindow);

void QuestWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_QuestList, m_AchieveQuestList, m_QuestButton, m_AchieveButton, m_ProgressBar);
    BIND_FIELDS(layout, m_ScrollCountLabel, m_RewardItemLabel, m_CubeSprite, m_CubeButtonSprite, m_CubeButtonEffect,
                m_CubeButtonTween);
    BIND_ACTIONS(layout, OnShowDailyQuest, OnShowAchieveQest, OnRecvQuestCube);
}

void QuestWindow::ShowQuestWindow(OnClose hDelegate) {
    m_hDelegate = std::move(hDelegate);
    // Shown before it is filled, because the cell of a waiting quest starts its countdown only if
    // it is active in the scene.
    ShowWindow();
    InitList();
}

// The achievements are filled as well, so that the tutorial can find their first button.
void QuestWindow::InitList() {
    OnShowAchieveQest();
    // Comes last, so the window opens on the daily tab.
    OnShowDailyQuest();
}

void QuestWindow::ShowTab(bool daily) {
    // The lists are switched before SetListData for the sake of those countdowns too.
    m_QuestList->SetActive(daily);
    m_AchieveQuestList->SetActive(!daily);
    m_QuestButton->SetEnable(daily);
    m_AchieveButton->SetEnable(!daily);

    // The two lists are different types, so the cast gives the conditional their common base.
    BaseQuestList& list = daily ? static_cast<BaseQuestList&>(*m_QuestList) : *m_AchieveQuestList;
    list.SetListData();
    list.ResetScroll();
}

void QuestWindow::UpdateCubeProgress() {
    SessionData& session = SessionData::Instance();
    const auto& player = *session.PLAYER_INFO;
    const int capacity = QuestRules::CubeCapacity(player);
    // Surplus scrolls are capped for display: 12 with a capacity of 10 reads 10/10.
    const int scrolls = std::min(Util::ToInt(player.pl_quest_scroll, -1), capacity);
    m_ProgressBar->SetRange(capacity);
    m_ProgressBar->SetValue(scrolls);
    m_ScrollCountLabel->SetText(fmt::format("{}/{}", scrolls, capacity));

    const bool full = QuestRules::IsCubeFull(player);
    m_CubeButtonSprite->SetSprite(full ? "Border_Title_Blue" : "Border_Title");
    m_CubeButtonEffect->SetActive(full);
    m_CubeButtonTween->SetEnabled(full);
    // The tween may have been stopped partway through its colours, so the tint is reset.
    if (!full) m_CubeButtonSprite->SetColor(Color::White);

    const int reward = QuestRules::CubeReward(player);
    m_RewardItemLabel->SetText(session.GetItemName(reward));
    m_CubeSprite->SetSprite("Items_" + ToText(reward));
    TooltipLauncher::ShowCount(m_CubeSprite->GetNode(), QuestRules::kCubeRewardCount);
}

void QuestWindow::OnRecvQuestCube() {
    Send(&Server::RecvQuestCube, CRecvQuestCubeInfo(), [this](const CRecvQuestCubeInfoResultData& reply) {
        SessionData& session = SessionData::Instance();
        session.UpdateItem(reply.ITEM_RESULT);
        session.PLAYER_INFO->pl_quest_scroll = reply.pl_quest_scroll;
        // Stored before the refill below, whose cube redraw reads PLAYER_INFO.
        session.PLAYER_INFO->pl_quest_cube = reply.pl_quest_cube;
        // Started before the refill, which may give m_CubeSprite the icon of another reward.
        MovingSprite::Fly(m_CubeSprite->GetNode(), *TopMenu::Instance().m_MenuButton, m_CubeSprite->SpriteName());
        AudioPlayer::Instance().GetItem();
        // Sorted again, since quests may have opened while the window was up; this redraws the cube as well.
        m_QuestList->SetListData();
    });
}

void QuestWindow::OnCloseWindow() {
    // The delegate receives the window before the base class closes it.
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}
