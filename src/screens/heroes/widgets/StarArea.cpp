/*
 * Draws a number of stars by widening one tiled sprite and scaling it to the room, or swaps in a
 * single sign from ten on if the layout has one.
 */
#include "screens/heroes/widgets/StarArea.h"

#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(StarArea);

namespace {

constexpr int kFullStars = 10;

}  // namespace

void StarArea::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_StarSprite, m_nAreaSize);
    BIND_OPTIONAL(layout, m_Star10Sprite);
}

void StarArea::SetStar(int count, const std::string& sprite) {
    if (!sprite.empty()) m_StarSprite->SetSprite(sprite);
    const bool full = m_Star10Sprite && count >= kFullStars;
    if (m_Star10Sprite) m_Star10Sprite->SetActive(full);

    const Vec2 tile = m_StarSprite->NaturalSize();
    const bool hasStrip = !full && count > 0 && tile.x > 0;
    m_StarSprite->SetActive(hasStrip);
    if (!hasStrip) return;

    const Vec2 room = Layouts::SizeOf(GetNode());
    m_StarSprite->SetSize({tile.x * count, tile.y});
    // With 8 stars, tiles 50 wide, a room of 200 by 40 and an area size of 35, a star gets min(35,
    // 25, 40) = 25. The 400 wide strip is then scaled by 0.5 and fills the 200 exactly.
    m_StarSprite->GetNode().SetScale(std::min({m_nAreaSize, room.x / count, room.y}) / tile.x);
}

int StarArea::ShownCount() const {
    if (m_Star10Sprite && m_Star10Sprite->IsActiveSelf()) return kTenOrMore;
    const float tile = m_StarSprite->NaturalSize().x;
    if (!m_StarSprite->IsActiveSelf() || tile <= 0) return 0;
    // Reverses SetSize, which leaves the scale out: 400 / 50 = 8.
    return ToInt32(std::round(m_StarSprite->Width() / tile));
}
