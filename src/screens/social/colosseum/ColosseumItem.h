/*
 * Shows one opponent and reports a press through a callback, which leaves the challenge itself to
 * the owner.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

class Label;
struct CRankData;

/// One opponent on offer in the colosseum.
class ColosseumItem : public Component {
public:
    using OnChallenge = std::function<void(int64_t memberSid)>;

    void SetOpponent(const CRankData& row, OnChallenge onChallenge);
    void OnButtonEvent() { Invoke(m_hDelegate, m_nMemberSID); }

    void Bind(Binder& layout) override;

private:
    Ref<Label> m_RankLabel;
    Ref<Label> m_NameLabel;
    // Passed to the callback as it stands; -1 until SetOpponent stores a readable id.
    int64_t m_nMemberSID = -1;
    OnChallenge m_hDelegate;
};
