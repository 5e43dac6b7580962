#include "battle/flow/window/StageBackdrop.h"

#include "engine/draw/Screen.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(StageBackdrop);

void StageBackdrop::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Tiles, m_Riders);
}

void StageBackdrop::Show(const std::string& picture) {
    // A shaking camera sees a little more than the screen.
    constexpr float kBleed = 16;
    const float top = Screen::Bounds().max.y + kBleed - m_Tiles.front()->GetNode().Parent()->WorldPosition().y;
    for (const auto& tile : m_Tiles) {
        tile->SetSprite(picture);
        tile->SetPivot({0.5f, 1});
        tile->GetNode().SetY(top);
        const Vec2 natural = tile->NaturalSize();
        tile->SetSize(natural * std::max(1.0f, top / std::max(natural.y, 1.0f)));
        // An arena is a single picture, which only meets its mirror image without a seam.
        tile->SetFlip(natural.x <= natural.y && tile != m_Tiles[m_Tiles.size() / 2]);
    }
    SetScroll(0);
}

std::string StageBackdrop::Picture() const {
    return m_Tiles.front()->SpriteName();
}

void StageBackdrop::Clear() {
    for (const auto& tile : m_Tiles) tile->SetSprite("");
    m_Riders->DestroyChildren();
}

void StageBackdrop::SetScroll(float distance) {
    m_fScroll = distance;
    m_Riders->SetX(-distance);

    // Neighbours overlap by a hair, so that no seam shows when the camera is close.
    const float width = std::max(m_Tiles.front()->Width() - 0.5f, 1.0f);
    const float shift = std::remainder(distance, width);
    const int middle = Count(m_Tiles) / 2;
    for (int i = 0; i < Count(m_Tiles); ++i) m_Tiles[i]->GetNode().SetX((i - middle) * width - shift);
}

Color StageBackdrop::GetColor() const {
    return m_Tiles.front()->GetColor();
}

void StageBackdrop::SetColor(Color color) {
    for (const auto& tile : m_Tiles) tile->SetColor(color);
}
