#pragma once

#include "data/records/progress/CQuestData.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

/// What the cells of daily quests and of achievements share.
class BaseQuestItem : public Component {
public:
    void SetQuest(const Shared<CQuestData>& hQuestData);
    const Shared<CQuestData>& GetQuestData() const { return m_hQuestData; }
    void OnCompleteQuest();

    void Bind(Binder& layout) override;

    /// Carries the claim button.
    Ref<Node> m_Border_Complete;

protected:
    virtual void UpdateQuest() = 0;
    virtual void Claim() = 0;

    /// The name, followed by the count and the goal.
    std::string WithProgress(const std::string& name) const;
    void ShowProgress(bool claimable);
    /// For a quest that the tables do not know.
    void ShowUnknown();

    Shared<CQuestData> m_hQuestData;
    Ref<Label> m_TitleLabel;
    Ref<Label> m_DescLabel;
    Ref<Label> m_RewardLabel1;
    Ref<Label> m_RewardLabel2;

private:
    Ref<Node> m_Border_Normal;
    Ref<Sprite> m_ProgressFill;
};
