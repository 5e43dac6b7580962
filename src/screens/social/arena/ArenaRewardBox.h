#pragma once

#include <string>

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
class TweenPosition;
struct CArenaRewardInfo;
struct CReceiveArenaBonusInfoResultData;

/// One chest slot of an arena.
class ArenaRewardBox : public Component {
public:
    /// With `resetData` the slot forgets its chest, which may have been another arena's.
    void Init(bool resetData);
    /// `m_bOpening` and `m_bComplete` are current when this returns.
    void SetRewardInfo(const Shared<CArenaRewardInfo>& chest);
    const Shared<CArenaRewardInfo>& GetRewardInfo() const { return m_hRewardInfo; }
    /// The invitation to start opening; it never shows over an empty slot.
    void SetOpenigTag(bool show);

    void OnOpenBox();
    /// `mode` is empty for a chest whose time is up, "CASH" to open it at once, or "KEY" to shorten the wait.
    void ReceiveArenaBonusInfo(const std::string& mode);

    void Bind(Binder& layout) override;

    /// A chest whose time is up still counts as opening.
    bool m_bOpening = false;
    bool m_bComplete = false;

private:
    void OnEnable() override;
    bool HasChest() const;
    Routine UpdateProcess();
    void UpdateData();
    void OnBonusReceived(const CReceiveArenaBonusInfoResultData& reply);

    Ref<Node> m_ChestArea;
    Ref<Node> m_EmptyArea;
    Ref<Sprite> m_Sprite;
    Ref<Label> m_Time;
    Ref<Label> m_League;
    Ref<Sprite> m_Background;
    Ref<Node> m_SearchIcon;
    Ref<TweenPosition> m_TweenPosition;
    Ref<Node> m_CompleteEffect;
    Ref<Node> m_CompleteLabel;
    Ref<Node> m_OpenableTag;
    Shared<CArenaRewardInfo> m_hRewardInfo;
};
