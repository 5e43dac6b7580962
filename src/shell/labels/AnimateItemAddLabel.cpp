/*
 * Fills a floating label with an icon and an amount, and destroys its node when the layout
 * triggers the finish action.
 */
#include "shell/labels/AnimateItemAddLabel.h"

#include "data/Util.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(AnimateItemAddLabel);

void AnimateItemAddLabel::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_NumberLabel, m_Sprite);
    BIND_ACTIONS(layout, OnFinish);
}

void AnimateItemAddLabel::SetNumber(const std::string& icon, int number) {
    // Only a gain gets a plus: zero and negative amounts have nothing put in front.
    m_NumberLabel->SetText((number > 0 ? "+" : "") + Util::ToUnit(number, -1));
    m_Sprite->SetSprite(icon);
}

void AnimateItemAddLabel::OnFinish() {
    GetNode().Destroy();
}
