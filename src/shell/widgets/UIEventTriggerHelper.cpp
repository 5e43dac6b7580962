/*
 * Looks up the touch area, sprites and caption afresh at each call, so nothing is cached between
 * calls.
 */
#include "shell/widgets/UIEventTriggerHelper.h"

#include "engine/input/TouchArea.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/widgets/EnabledTint.h"

REGISTER_COMPONENT(UIEventTriggerHelper);

void UIEventTriggerHelper::SetEnable(bool enable) {
    // A node without a touch area or a caption still has its sprites tinted.
    if (const Ref<TouchArea> area = GetComponent<TouchArea>()) area->SetEnabled(enable);
    for (const Ref<Sprite>& sprite : GetNode().GetComponentsInChildren<Sprite>()) sprite->SetColor(EnabledTint(enable));
    if (const Ref<Label> label = GetNode().GetComponentInChildren<Label>()) label->SetColor(EnabledTint(enable));
}
