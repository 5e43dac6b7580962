/*
 * Draws a daily quest and switches its cell between an enabled state and a waiting state with a
 * countdown. UpdateQuest picks the state from the record and the current time; when the countdown
 * runs out it calls UpdateQuest again, so the cell changes back by itself. Claiming, giving up and
 * going to the quest's screen are handed to the QuestList above it in the node tree.
 */
#include "screens/progress/quests/QuestItemControl.h"

#include "data/TimeManager.h"
#include "data/rules/QuestRules.h"
#include "data/tables/rows/QuestDailyCode.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/progress/quests/QuestList.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "startup/bridge/ExternalInterface.h"

REGISTER_COMPONENT(QuestItemControl);

namespace {

// Shorter than a second, so the shown time stays close behind the clock.
constexpr float kClockInterval = 0.2f;

}  // namespace

void QuestItemControl::Bind(Binder& layout) {
    BaseQuestItem::Bind(layout);
    BIND_FIELDS(layout, m_FaceSprite, m_UISprite, m_RewardIcon1, m_CloseBtn, m_EnableArea, m_DisableArea,
                m_RestTimeLabel);
    BIND_ACTIONS(layout, OnCloseQuest, OnGotoContents);
}

void QuestItemControl::UpdateQuest() {
    const auto row = SessionData::Instance().GetQuestDailyCode(Util::ToInt(m_hQuestData->qe_code, -1));
    // Both are hidden first because a cell can be given another quest, and ShowIcon turns on just
    // one of them.
    m_FaceSprite->SetActive(false);
    m_UISprite->SetActive(false);
    row ? Describe(*row) : ShowUnknown();

    const int64_t now = TimeManager::GetCurrentTimestamp();
    const bool waiting = QuestRules::IsWaiting(*m_hQuestData, now);
    ShowProgress(QuestRules::IsClaimable(*m_hQuestData, now));
    m_EnableArea->SetActive(!waiting);
    m_CloseBtn->SetActive(!waiting);
    m_DisableArea->SetActive(waiting);

    // Stopped before the state is acted on, so a cell that is set again does not run two
    // countdowns or keep one for a quest that no longer waits.
    StopRoutine(&QuestItemControl::UpdateRestTimeProcess);
    if (!waiting) return;
    ScheduleNotification();
    // A cell that is not active gets no countdown here; QuestWindow activates a tab before it
    // fills the list.
    if (IsActiveInScene()) StartRoutine(&QuestItemControl::UpdateRestTimeProcess);
}

void QuestItemControl::Describe(const QuestDailyCode& row) {
    ShowIcon(row);
    m_TitleLabel->SetText(WithProgress(row.qd_name()));
    m_DescLabel->SetText(Util::Format(row.qd_desc(), m_hQuestData->qe_goal));
    m_RewardIcon1->SetSprite(SessionData::Instance().GetItemIcon(Util::ToInt(row.qd_reward_code, -1), 0, 1));
    m_RewardLabel1->SetText(row.qd_reward_count);
    m_RewardLabel2->SetText(row.qd_scroll);
}

// A row that gives no place or size has its icon in the middle of the slot.
void QuestItemControl::ShowIcon(const QuestDailyCode& row) {
    constexpr int kIconSize = 52;
    constexpr int kFaceSize = 64;
    // Any type other than "UI" counts as a face. Without a width of its own, a face is 64 wide and
    // a UI icon 52.
    const bool isFace = row.qd_icon_type != "UI";
    const int size = isFace ? kFaceSize : kIconSize;

    Sprite& icon = isFace ? *m_FaceSprite : *m_UISprite;
    icon.SetActive(true);
    icon.SetSprite(row.qd_icon.Str());
    icon.SetFlip(row.qd_icon_flip == "1");
    icon.SetSize(Vec2(Util::ToInt(row.qd_icon_w, size), Util::ToInt(row.qd_icon_h, size)));
    icon.GetNode().SetPosition({Util::ToFloat(row.qd_icon_x, 0), Util::ToFloat(row.qd_icon_y, 0)});
}

int64_t QuestItemControl::SecondsLeft() const {
    // Positive while the start lies ahead: a start of 1000 at time 940 gives 60.
    return Util::ToLong(m_hQuestData->qe_startdate, 0) - TimeManager::GetCurrentTimestamp();
}

void QuestItemControl::ScheduleNotification() const {
    const int id = static_cast<int>(ePushType::Quest) + Util::ToInt(m_hQuestData->qe_code, -1);
    ExternalInterface::Instance().SendLocalPush(id, SecondsLeft(), GetString("MSG_PUSH_QUEST_TITLE"),
                                                GetString("MSG_PUSH_QUEST_DESC"), 1, ePushType::Quest);
}

Routine QuestItemControl::UpdateRestTimeProcess() {
    // Zero is still shown: with a start of 1000 the loop goes on at 1000 and ends from 1001.
    while (SecondsLeft() >= 0) {
        m_RestTimeLabel->SetText(Util::ToTimeFormat(SecondsLeft(), "LABEL_TIME_FORMAT1"));
        co_await Seconds(kClockInterval);
    }
    UpdateQuest();
}

QuestList& QuestItemControl::List() const {
    return *GetNode().GetComponentInParents<QuestList>();
}

void QuestItemControl::Claim() {
    List().CompleteQuestInfo(m_hQuestData, "");
}

void QuestItemControl::OnCloseQuest() {
    MainScene::Instance().Confirm(
        "#MSG_GIVEUP_QUEST", WhileAlive([this, quest = m_hQuestData] { List().CompleteQuestInfo(quest, "CLOSE"); }));
}

void QuestItemControl::OnGotoContents() {
    // UpdateQuest shows the close button just while the quest is not waiting, so its state serves
    // as that test.
    if (m_CloseBtn->IsActiveSelf()) List().GoTo(*m_hQuestData);
}
