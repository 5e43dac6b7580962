#pragma once

#include <array>
#include <vector>

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Layered.h"
#include "engine/draw/Material.h"
#include "engine/draw/Picture.h"

/// The quads of one frame, in drawing order and grouped into batches, ready for the window to rasterise.
class Canvas {
public:
    struct Vertex {
        Vec2 position;
        /// From (0,0) at the texture's bottom left to (1,1) at its top right.
        Vec2 uv;
        Color color;
    };
    /// Corners in order around the edge; a triangle repeats its last one.
    using Quad = std::array<Vertex, 4>;

    /// Quads that follow one another and can be drawn in one go.
    struct Batch {
        /// Empty for plain colour.
        std::shared_ptr<const Texture> texture;
        bool grey = false;
        Rect clip;
        size_t firstQuad = 0;
        size_t quadCount = 0;
        /// The area in layout units that the whole texture would cover at its largest use here.
        float textureArea = 0;
    };

    static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

    /// Starts afresh and draws the current scene.
    void DrawScene();
    /// Adds what one entry of the draw order draws.
    void DrawEntry(const DrawOrder::Entry& entry);

    // For a `Drawable`, in the coordinates of its node. A null texture gives plain colour.
    /// The picture at its natural size, with its pivot at the origin of `transform`.
    void DrawPicture(const Picture& picture, const Affine& transform, Color color = {}, Material material = {});
    void DrawRect(const Texture* texture, const Rect& rect, const Rect& uv, Color color = {}, Material material = {});
    void DrawRect(const Texture* texture, const Rect& rect, const Rect& uv, const Affine& transform, Color color,
                  Material material);
    void DrawQuad(const Texture* texture, Quad quad, Material material = {});
    /// Cuts off whatever else the current drawable draws outside `rect`.
    void ClipTo(const Rect& rect);
    /// The part of the node's plane that can be seen; what lies outside need not be drawn.
    Rect VisibleRect() const;

    /// In screen coordinates. Colours are multiplied by their alpha, which is then zero where light is added.
    const std::vector<Quad>& Quads() const { return m_hQuads; }
    const std::vector<Batch>& Batches() const { return m_hBatches; }

private:
    Batch& BatchFor(const Texture* texture, bool grey);

    Placement m_hPlacement;
    std::vector<Quad> m_hQuads;
    std::vector<Batch> m_hBatches;
};
