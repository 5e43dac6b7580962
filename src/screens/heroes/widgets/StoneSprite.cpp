/*
 * Sets a stone's icon and count in one step and turns on its face in another, so the values can be
 * prepared before anything is shown.
 */
#include "screens/heroes/widgets/StoneSprite.h"

#include "engine/core/Text.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(StoneSprite);

void StoneSprite::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Face, m_Sprite, m_Counter);
}

void StoneSprite::SetStoneInfo(const std::string& sprite, std::optional<int> count) {
    m_Sprite->SetSprite(sprite);
    if (count) m_Counter->SetText(ToText(*count));
}

void StoneSprite::Reveal() {
    m_Face->SetActive(true);
}
