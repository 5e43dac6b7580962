#pragma once

#include <string_view>

#include "engine/draw/Gradient.h"
#include "engine/draw/Material.h"
#include "engine/draw/Picture.h"
#include "engine/widgets/Widget.h"

/// A picture in a box. Until it is given a size, it has that of its picture.
class Sprite : public Widget {
public:
    /// `Auto` is `Sliced` for a picture with borders and `Simple` for any other.
    enum class Mode { Auto, Simple, Sliced, Tiled };
    /// Which way a part-filled sprite grows: rightwards, upwards, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    Sprite() = default;
    explicit Sprite(std::string_view name) { SetSprite(name); }

    static bool HasSprite(std::string_view name);

    /// An empty or unknown name shows nothing.
    void SetSprite(std::string_view name);
    const std::string& SpriteName() const { return m_strName; }
    bool IsPictureMissing() const { return !m_hPicture && !m_strName.empty(); }
    const PicturePtr& GetPicture() const { return m_hPicture; }
    void SetPicture(PicturePtr picture);

    Vec2 Size() const override { return GivenSize().value_or(NaturalSize()); }
    Vec2 NaturalSize() const { return m_hPicture ? m_hPicture->Size() : Vec2(); }
    void SizeToPicture() { SetSize(NaturalSize()); }
    /// Takes the pivot that the current picture was drawn around.
    void UsePicturePivot();
    /// Keeps a simple picture's proportions, as large as the box allows.
    void SetFit(bool fit) { m_bFit = fit; }
    /// The box, or less of it when the picture is fitted.
    Vec2 DrawnSize() const;
    /// Where the picture goes, in the node's coordinates.
    Rect DrawnBounds() const { return BoundsFor(DrawnSize()); }
    /// The part of the drawn bounds that a horizontal or vertical fill covers, flips included.
    Rect FilledBounds() const;

    Mode GetMode() const { return m_nMode; }
    void SetMode(Mode mode) { m_nMode = mode; }

    void SetFill(Fill fill, bool reversed = false);
    Fill GetFill() const { return m_nFill; }
    float FillAmount() const { return m_fAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { m_fAmount = Clamp01(amount); }

    bool IsFlippedX() const { return m_bFlipX; }
    bool IsFlippedY() const { return m_bFlipY; }
    void SetFlip(bool x, bool y = false);

    Material GetMaterial() const { return m_nMaterial; }
    void SetMaterial(Material material) { m_nMaterial = material; }
    void SetGradient(std::optional<Gradient> gradient) { m_hGradient = gradient; }

    void Draw(Canvas& canvas) const override;

private:
    class Painter;

    Mode DrawnMode() const;
    /// The filled part of `box` before any flip.
    Rect FilledPart(const Rect& box) const;

    std::string m_strName;
    PicturePtr m_hPicture;
    Mode m_nMode = Mode::Auto;
    Fill m_nFill = Fill::Horizontal;
    float m_fAmount = 1;
    Material m_nMaterial = Material::Normal;
    std::optional<Gradient> m_hGradient;
    bool m_bReversed = false;
    bool m_bFit = false;
    bool m_bFlipX = false;
    bool m_bFlipY = false;
};
