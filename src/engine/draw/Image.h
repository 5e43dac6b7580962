#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Pixels in memory: 0xAARRGGBB with the colour already multiplied by alpha, top row first.
struct Image {
    /// The longest side that a PNG may have, so that a small download cannot ask for gigabytes.
    static constexpr int kMaxPngSide = 4096;

    Image() = default;
    Image(int width, int height, uint32_t fill = 0);

    /// Nothing if `bytes` are not a whole PNG of a bearable size.
    static std::optional<Image> FromPng(std::string_view bytes);
    std::string ToPng() const;

    /// Bytes to a row.
    int Pitch() const { return width * static_cast<int>(sizeof(uint32_t)); }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    Image Halved() const;
    void Desaturate();

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};
