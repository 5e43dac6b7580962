/*
 * Holds the shared half of a quest cell: SetQuest stores the record and calls the subclass's
 * UpdateQuest, which draws through the helpers here. OnCompleteQuest passes to the subclass's
 * Claim unless the cube is full.
 */
#include "screens/progress/quests/BaseQuestItem.h"

#include "data/SessionData.h"
#include "data/rules/QuestRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/MainScene.h"

void BaseQuestItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_TitleLabel, m_DescLabel, m_RewardLabel1, m_RewardLabel2, m_Border_Normal, m_Border_Complete,
                m_ProgressFill);
    BIND_ACTIONS(layout, OnCompleteQuest);
}

void BaseQuestItem::SetQuest(const Shared<CQuestData>& hQuestData) {
    m_hQuestData = hQuestData;
    UpdateQuest();
}

std::string BaseQuestItem::WithProgress(const std::string& name) const {
    return fmt::format("{} ({}/{})", name, m_hQuestData->qe_count, m_hQuestData->qe_goal);
}

void BaseQuestItem::ShowProgress(bool claimable) {
    m_Border_Complete->SetActive(claimable);
    m_Border_Normal->SetActive(!claimable);
    // At least 1, so a goal of zero cannot cause a division by zero; a count of 3 with a goal of
    // 12 fills 0.25 of the bar.
    const float goal = std::max(Util::ToFloat(m_hQuestData->qe_goal, 1), 1.0f);
    m_ProgressFill->SetFillAmount(Util::ToFloat(m_hQuestData->qe_count, 0) / goal);
}

void BaseQuestItem::ShowUnknown() {
    m_TitleLabel->SetText(WithProgress("?"));
    for (const Ref<Label>& label : {m_DescLabel, m_RewardLabel1, m_RewardLabel2}) label->SetText("");
}

void BaseQuestItem::OnCompleteQuest() {
    // While the cube is full, the message takes the place of the claim and no request is sent.
    if (!QuestRules::IsCubeFull(*SessionData::Instance().PLAYER_INFO)) return Claim();
    MainScene::Instance().ShowMessageBox("#MSG_EXIST_QUEST_CUBE");
}
