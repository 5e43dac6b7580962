#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/draw/Texture.h"

/// A picture whose measures are known at once and whose pixels are read when it is first drawn.
class Picture : public Texture {
public:
    /// The margins that keep their size when the picture is stretched.
    struct Borders {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool operator==(const Borders&) const = default;
    };

    Picture(std::string name, std::string path, Vec2 size, Vec2 pivot, Borders borders);
    /// One layout unit to a pixel.
    explicit Picture(Image image);

    const std::string& Name() const { return m_strName; }
    /// In layout units.
    Vec2 Size() const { return m_hSize; }
    /// From (0,0) at the bottom left to (1,1) at the top right.
    Vec2 Pivot() const { return m_hPivot; }
    /// The picture's rectangle with its pivot at the origin.
    Rect Bounds() const { return {-m_hPivot * m_hSize, m_hSize - m_hPivot * m_hSize}; }
    const Borders& SliceBorders() const { return m_hBorders; }
    bool HasBorders() const { return m_hBorders != Borders(); }

    Image Rasterise(float density) const override;

private:
    std::string m_strName;
    std::string m_strPath;
    Image m_hImage;
    Vec2 m_hSize;
    Vec2 m_hPivot{0.5f, 0.5f};
    Borders m_hBorders;
};

using PicturePtr = std::shared_ptr<const Picture>;
