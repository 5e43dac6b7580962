#include "battle/units/BattleHost.h"

Ref<TobbleSkillButton> BattleHost::GetTobbleSkillButton(bool) {
    return {};
}

Ref<SkillTooltip> BattleHost::GetSkillTooltip() {
    return {};
}

void BattleHost::ZoomToCharacter(Ref<Node>, Ref<Node>, float, Action onStart, Action onEnd, float, Ref<SpriteAnimator>,
                                 Action onMiddle) {
    Invoke(onStart);
    Invoke(onMiddle);
    Invoke(onEnd);
}
