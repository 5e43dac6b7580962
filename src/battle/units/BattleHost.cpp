#include "battle/units/BattleHost.h"

Ref<TobbleSkillButton> BattleHost::GetTobbleSkillButton(bool) {
    return {};
}

Ref<SkillTooltip> BattleHost::GetSkillTooltip() {
    return {};
}

// The parameters are the overrides'; without a camera only the callbacks matter.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void BattleHost::ZoomToCharacter(Ref<Node>, Ref<Node>, float, Action onStart, Action onEnd, float, Ref<SpriteAnimator>,
                                 Action onMiddle) {
    Invoke(std::move(onStart));
    Invoke(std::move(onMiddle));
    Invoke(std::move(onEnd));
}
