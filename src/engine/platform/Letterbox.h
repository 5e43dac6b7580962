#pragma once

#include "engine/draw/Screen.h"

/// The logical screen, centred and as large as fits, in a window whose coordinates run down from its top left.
class Letterbox {
public:
    Letterbox(int width, int height)
        : m_hCenter(Vec2(width, height) / 2),
          m_fScale(std::min(std::max(width, 1) / Screen::Size().x, std::max(height, 1) / Screen::Size().y)) {}

    /// Window units to a layout unit.
    float Scale() const { return m_fScale; }
    Vec2 ToWindow(Vec2 point) const { return m_hCenter + point * Vec2(m_fScale, -m_fScale); }
    Vec2 ToScreen(Vec2 point) const { return (point - m_hCenter) * Vec2(1, -1) / m_fScale; }

    /// As any type that is made of a whole left, top, width and height.
    template <typename WindowRect>
    WindowRect ToWindow(const Rect& rect) const {
        const auto round = [](float value) { return ToInt32(std::round(value)); };
        const Vec2 from = ToWindow({rect.min.x, rect.max.y});
        const Vec2 to = ToWindow({rect.max.x, rect.min.y});
        return {round(from.x), round(from.y), round(to.x) - round(from.x), round(to.y) - round(from.y)};
    }

private:
    Vec2 m_hCenter;
    float m_fScale;
};
