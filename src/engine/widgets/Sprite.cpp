#include "engine/widgets/Sprite.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/draw/Pictures.h"

namespace {

// A name that the art lacks is a fault of the content or of the code that made it up, never of the player.
void ReportOnceMissing(const std::string& name) {
    static std::set<std::string> reported;
    if (reported.insert(name).second) Log::Error("There is no picture called \"{}\"", name);
}

}  // namespace

bool Sprite::HasSprite(std::string_view name) {
    return Pictures::Has(name);
}

void Sprite::SetSprite(std::string_view name) {
    if (m_hPicture && !name.empty() && name == m_strName) return;
    m_strName = name;
    m_hPicture = Pictures::Find(m_strName);
    if (IsPictureMissing()) ReportOnceMissing(m_strName);
}

void Sprite::SetPicture(PicturePtr picture) {
    m_hPicture = std::move(picture);
    m_strName = m_hPicture ? m_hPicture->Name() : std::string();
}

void Sprite::UsePicturePivot() {
    if (m_hPicture) SetPivot(m_hPicture->Pivot());
}

Vec2 Sprite::DrawnSize() const {
    if (!m_bFit || !m_hPicture || DrawnMode() != Mode::Simple) return Size();
    const Vec2 natural = NaturalSize();
    return natural * std::min(Width() / natural.x, Height() / natural.y);
}

Rect Sprite::FilledPart(const Rect& box) const {
    Rect rect = box;
    const Vec2 axis = m_nFill == Fill::Vertical ? Vec2(0, 1) : Vec2(1, 0);
    const Vec2 empty = box.Size() * axis * (1 - m_fAmount);
    if (m_bReversed) {
        rect.min += empty;
    } else {
        rect.max -= empty;
    }
    return rect;
}

Rect Sprite::FilledBounds() const {
    const Rect box = DrawnBounds();
    Rect rect = FilledPart(box);
    if (m_bFlipX)
        rect = {{box.min.x + box.max.x - rect.max.x, rect.min.y}, {box.min.x + box.max.x - rect.min.x, rect.max.y}};
    if (m_bFlipY)
        rect = {{rect.min.x, box.min.y + box.max.y - rect.max.y}, {rect.max.x, box.min.y + box.max.y - rect.min.y}};
    return rect;
}

void Sprite::SetFill(Fill fill, bool reversed) {
    m_nFill = fill;
    m_bReversed = reversed;
}

void Sprite::SetFlip(bool x, bool y) {
    m_bFlipX = x;
    m_bFlipY = y;
}

Sprite::Mode Sprite::DrawnMode() const {
    if (m_nMode != Mode::Auto) return m_nMode;
    return m_hPicture->HasBorders() ? Mode::Sliced : Mode::Simple;
}
