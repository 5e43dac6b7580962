#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/draw/Canvas.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/TextureCache.h"

/// Rasterises a canvas into a window with OpenGL.
class Renderer {
public:
    explicit Renderer(SDL_Window* window);

    void Draw(const Canvas& canvas);
    void Present(bool vSync);
    /// What was last drawn and not yet presented.
    Image ReadScreen() const;

private:
    Letterbox View() const;
    void DrawBatch(const Canvas& canvas, const Canvas::Batch& batch, const Letterbox& view);

    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> m_hRenderer;
    TextureCache m_hTextures;
    std::vector<SDL_Vertex> m_hVertices;
    bool m_bVSync = false;
};
