#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "engine/draw/Canvas.h"

/// The graphics card's copies of the textures that were drawn lately.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : m_hRenderer(renderer) {}

    /// Colours are multiplied by their alpha beforehand, so one way of blending also serves for adding light.
    static SDL_BlendMode BlendMode();

    /// The copy that suits the size at which the batch is drawn; null if its texture has no pixels.
    SDL_Texture* For(const Canvas::Batch& batch, float pixelsPerUnit);
    /// Lets go of what is gone or has long been out of sight.
    void EndFrame();

private:
    using Copy = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    struct Entry {
        std::weak_ptr<const Texture> source;
        float pixelCount = 0;
        /// By the number of times that the picture was halved.
        std::map<int, Copy> copies;
        int64_t lastFrame = 0;
    };

    Copy Upload(Image image, bool grey, int halvings) const;

    SDL_Renderer* m_hRenderer;
    std::map<std::pair<const Texture*, bool>, Entry> m_hEntries;
    float m_fDensity = 0;
    int64_t m_nFrame = 0;
};
