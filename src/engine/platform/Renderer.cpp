/*
 * Draws a canvas through SDL's OpenGL renderer. Draw clears the output to black and gives each
 * batch to DrawBatch, which sets the clip, gets the texture from the cache and submits triangles.
 * Present shows the result, so ReadScreen has to run between the two. Layout positions are turned
 * into output pixels by the Letterbox from View().
 */
#include "engine/platform/Renderer.h"

#include <cmath>
#include <span>
#include <stdexcept>

namespace {

// Splits a quad into two triangles that share the diagonal from corner 0 to corner 2, which makes
// six vertices per quad.
constexpr int kTriangleCorners[] = {0, 1, 2, 0, 2, 3};
constexpr uint32_t kOpaque = 0xFF000000;

SDL_Renderer* OpenRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming a driver would otherwise turn batching off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) throw std::runtime_error(std::string("Cannot draw with OpenGL: ") + SDL_GetError());
    // Applies to batches without a texture; textures carry the same blend mode themselves.
    SDL_SetRenderDrawBlendMode(renderer, TextureCache::BlendMode());
    return renderer;
}

SDL_Vertex ToWindow(const Canvas::Vertex& vertex, const Letterbox& view) {
    // Expects channels from 0 to 1: 0.5 becomes 127.5 and rounds to 128.
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(channel * 255)); };
    const Vec2 position = view.ToWindow(vertex.position);
    const Color& color = vertex.color;
    return {{position.x, position.y},
            {byte(color.r), byte(color.g), byte(color.b), byte(color.a)},
            {vertex.uv.x, 1 - vertex.uv.y}};
}

}  // namespace

// The cache is declared after the renderer, so it is built with a finished renderer and destroyed
// before it. Its textures must not outlive the renderer.
Renderer::Renderer(SDL_Window* window)
    : m_hRenderer(OpenRenderer(window), SDL_DestroyRenderer), m_hTextures(m_hRenderer.get()) {}

void Renderer::Draw(const Canvas& canvas) {
    SDL_RenderSetClipRect(m_hRenderer.get(), nullptr);
    SDL_SetRenderDrawColor(m_hRenderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(m_hRenderer.get());
    const Letterbox view = View();
    for (const Canvas::Batch& batch : canvas.Batches()) DrawBatch(canvas, batch, view);
    // Comes after the last batch, when every texture used in this frame has been marked with its
    // number.
    m_hTextures.EndFrame();
}

void Renderer::Present(bool vSync) {
    // m_bVSync starts as false, which matches a renderer created without the vsync flag.
    if (vSync != m_bVSync) SDL_RenderSetVSync(m_hRenderer.get(), vSync);
    m_bVSync = vSync;
    SDL_RenderPresent(m_hRenderer.get());
}

Image Renderer::ReadScreen() const {
    const auto area = View().ToWindow<SDL_Rect>(Screen::Bounds());
    Image image(area.w, area.h);
    if (SDL_RenderReadPixels(m_hRenderer.get(), &area, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.Pitch()) !=
        0) {
        throw std::runtime_error(std::string("Cannot read the screen: ") + SDL_GetError());
    }
    // Blending leaves the target's alpha as it was, so it is forced to full here: 0x00123456
    // becomes 0xFF123456.
    for (uint32_t& pixel : image.pixels) pixel |= kOpaque;
    return image;
}

Letterbox Renderer::View() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(m_hRenderer.get(), &size.x, &size.y);
    return {size.x, size.y};
}

void Renderer::DrawBatch(const Canvas& canvas, const Canvas::Batch& batch, const Letterbox& view) {
    const auto clip = view.ToWindow<SDL_Rect>(batch.clip);
    if (SDL_RectEmpty(&clip)) return;
    SDL_Texture* texture = batch.texture ? m_hTextures.For(batch, view.Scale()) : nullptr;
    // A null texture would make SDL fill the quads with plain colour, so a batch whose texture has
    // no copy is skipped.
    if (batch.texture && !texture) return;

    // Keeps the capacity, so later batches reuse the same memory.
    m_hVertices.clear();
    for (const Canvas::Quad& quad : std::span(canvas.Quads()).subspan(batch.firstQuad, batch.quadCount)) {
        for (const int corner : kTriangleCorners) m_hVertices.push_back(ToWindow(quad[corner], view));
    }
    SDL_RenderSetClipRect(m_hRenderer.get(), &clip);
    SDL_RenderGeometry(m_hRenderer.get(), texture, m_hVertices.data(), Count(m_hVertices), nullptr, 0);
}
