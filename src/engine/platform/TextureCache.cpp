#include "engine/platform/TextureCache.h"

#include <optional>

namespace {

constexpr int64_t kFramesKeptUnused = 1800;
// Text is rasterised finer than the screen, so that it stays sharp between pixels and when it pops up larger.
constexpr float kOversampling = 1.5f;
constexpr float kLeastDensity = 2;
constexpr float kGreatestDensity = 4;
// Beyond about this many texels across a pixel, the card's filter skips some and thin lines break up.
constexpr float kMostTexelsPerPixel = 2.3f;
constexpr int kMostHalvings = 4;

int HalvingsFor(float texelCount, float coveredPixels) {
    const float allowed = coveredPixels * kMostTexelsPerPixel * kMostTexelsPerPixel;
    int halvings = 0;
    for (; texelCount > allowed && halvings < kMostHalvings; texelCount /= 4) ++halvings;
    return halvings;
}

}  // namespace

SDL_BlendMode TextureCache::BlendMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* TextureCache::For(const Canvas::Batch& batch, float pixelsPerUnit) {
    const float density = std::clamp(std::round(pixelsPerUnit * kOversampling), kLeastDensity, kGreatestDensity);
    if (density != m_fDensity) m_hEntries.clear();
    m_fDensity = density;

    Entry& entry = m_hEntries[{batch.texture.get(), batch.grey}];
    std::optional<Image> image;
    // An entry whose source has gone belongs to an earlier texture at the same address.
    if (entry.source.expired()) {
        image = batch.texture->Rasterise(density);
        entry = {.source = batch.texture, .pixelCount = static_cast<float>(image->pixels.size())};
    }
    entry.lastFrame = m_nFrame;

    const int halvings = HalvingsFor(entry.pixelCount, batch.textureArea * pixelsPerUnit * pixelsPerUnit);
    if (!entry.copies.contains(halvings)) {
        if (!image) image = batch.texture->Rasterise(density);
        entry.copies.emplace(halvings, Upload(std::move(*image), batch.grey, halvings));
    }
    return entry.copies.at(halvings).get();
}

void TextureCache::EndFrame() {
    ++m_nFrame;
    std::erase_if(m_hEntries, [this](const auto& item) {
        return item.second.source.expired() || m_nFrame - item.second.lastFrame > kFramesKeptUnused;
    });
}

TextureCache::Copy TextureCache::Upload(Image image, bool grey, int halvings) const {
    for (int i = 0; i < halvings; ++i) image = image.Halved();
    if (grey) image.Desaturate();
    Copy copy(
        SDL_CreateTexture(m_hRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height),
        SDL_DestroyTexture);
    if (!copy) return copy;
    SDL_UpdateTexture(copy.get(), nullptr, image.pixels.data(), image.Pitch());
    SDL_SetTextureBlendMode(copy.get(), BlendMode());
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    return copy;
}
