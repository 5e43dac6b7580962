#pragma once

#include "screens/progress/quests/BaseQuestItem.h"

class QuestList;
struct QuestDailyCode;

/// The cell of a daily quest, which counts down to its next start once it has been claimed or given up.
class QuestItemControl : public BaseQuestItem {
public:
    void OnCloseQuest();
    void OnGotoContents();

    void Bind(Binder& layout) override;

private:
    void UpdateQuest() override;
    void Claim() override;

    QuestList& List() const;
    void Describe(const QuestDailyCode& row);
    void ShowIcon(const QuestDailyCode& row);
    int64_t SecondsLeft() const;
    void ScheduleNotification() const;
    Routine UpdateRestTimeProcess();

    Ref<Sprite> m_FaceSprite;
    Ref<Sprite> m_UISprite;
    Ref<Sprite> m_RewardIcon1;
    Ref<Node> m_CloseBtn;
    Ref<Node> m_EnableArea;
    Ref<Node> m_DisableArea;
    Ref<Label> m_RestTimeLabel;
};
