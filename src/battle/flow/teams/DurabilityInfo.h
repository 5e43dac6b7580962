#pragma once

#include <functional>
#include <vector>

#include "data/enums/eSkillType.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class CharacterData;
class DamageProcessor;
class SpriteAnimator;

/// An effect that hurts or heals some units of a team over several turns.
class DurabilityInfo {
public:
    /// One tick.
    void Act();
    /// Takes the effect's pictures off the units.
    void Destroy();
    /// The lasting picture only appears after an opening animation, by when the effect may be over.
    static std::function<void(Ref<SpriteAnimator>)> HandPictureTo(const Shared<DurabilityInfo>& effect);

    /// The hit whose copies deal the damage; healing has none.
    Shared<DamageProcessor> m_Damage;
    eSkillType m_hSkillType = eSkillType::None;
    std::vector<Ref<Node>> m_EffectList;
    std::vector<Shared<CharacterData>> m_CharacterList;
    /// Ticks left.
    int m_nTurnCnt = 0;
    /// The share of the hit dealt, or of the maximum HP healed, by each tick.
    float m_fDamageRatio = 1;
    /// The next tick only clears this.
    bool m_bFirstIgnore = false;

private:
    void Hurt(const Shared<CharacterData>& unit) const;
    bool IsCastByURIndigo() const;
};
