/*
 * Reads, writes and reworks images, leaving the PNG format to Cairo. Reading checks the size in
 * the header before Cairo allocates anything, then paints the decoded picture into an image of the
 * program's own pixel layout. Halving and greying work on premultiplied pixels directly.
 */
#include "engine/draw/Image.h"

#include <algorithm>

#include "engine/draw/CairoImage.h"

namespace {

// A PNG opens with its signature and a header chunk that holds the size.
constexpr size_t kPngWidthOffset = 16;
constexpr size_t kPngHeightOffset = 20;
constexpr size_t kPngSizeEnd = 24;

// PNG stores the highest byte first: 00 00 10 00 reads as 4096, the longest side that passes.
bool IsBearableSide(std::string_view png, size_t offset) {
    uint32_t side = 0;
    for (const char byte : png.substr(offset, sizeof(side))) {
        side = side << 8 | static_cast<uint8_t>(byte);
    }
    return side <= Image::kMaxPngSide;
}

cairo_status_t ReadBytes(void* source, unsigned char* target, unsigned length) {
    // The source is the caller's view itself, which shrinks from the front with each call and so
    // remembers the position.
    auto& rest = *static_cast<std::string_view*>(source);
    if (rest.size() < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length goes with it.
    std::copy_n(rest.data(), length, target);
    rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t AppendBytes(void* target, const unsigned char* source, unsigned length) {
    static_cast<std::string*>(target)->append(source, source + length);
    return CAIRO_STATUS_SUCCESS;
}

/// The mean of four pixels, worked out for two channels at a time.
uint32_t Average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Every second channel is masked out, leaving eight free bits above each. Four channels of 255
    // plus 2 for rounding make 1022, which cannot spill into the next lane.
    constexpr uint32_t kLanes = 0x00FF00FF;
    constexpr uint32_t kRounding = 0x00020002;
    const uint32_t even = (a & kLanes) + (b & kLanes) + (c & kLanes) + (d & kLanes) + kRounding;
    const uint32_t odd = (a >> 8 & kLanes) + (b >> 8 & kLanes) + (c >> 8 & kLanes) + (d >> 8 & kLanes) + kRounding;
    return (even >> 2 & kLanes) | (odd >> 2 & kLanes) << 8;
}

}  // namespace

Image::Image(int width, int height, uint32_t fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::FromPng(std::string_view bytes) {
    // The length is tested first, since substr throws when the offset lies past the end.
    if (bytes.size() < kPngSizeEnd || !IsBearableSide(bytes, kPngWidthOffset) ||
        !IsBearableSide(bytes, kPngHeightOffset)) {
        return std::nullopt;
    }
    const CairoSurface decoded(cairo_image_surface_create_from_png_stream(ReadBytes, &bytes), cairo_surface_destroy);
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) {
        return std::nullopt;
    }
    Image image(cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get()));
    const CairoContext context = ContextOver(image);
    cairo_set_source_surface(context.get(), decoded.get(), 0, 0);
    // Painting converts whatever format Cairo decoded to. The target starts transparent, so the
    // picture arrives unchanged.
    cairo_paint(context.get());
    return image;
}

std::string Image::ToPng() const {
    // Cairo wants writable pixels, which a const image cannot give, hence the copy.
    Image copy = *this;
    std::string bytes;
    cairo_surface_write_to_png_stream(SurfaceOver(copy).get(), AppendBytes, &bytes);
    return bytes;
}

Image Image::Halved() const {
    // Odd sides round up: 5 pixels become 3, and the last column or row is averaged with itself.
    Image half((width + 1) / 2, (height + 1) / 2);
    uint32_t* target = half.pixels.data();
    for (int y = 0; y < height; y += 2) {
        const uint32_t* upper = pixels.data() + static_cast<ptrdiff_t>(y) * width;
        const uint32_t* lower = y + 1 < height ? upper + width : upper;
        for (int left = 0; left < width; left += 2) {
            const int right = left + 1 < width ? left + 1 : left;
            *target++ = Average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

void Image::Desaturate() {
    for (uint32_t& pixel : pixels) {
        // How bright red, green and blue look, in 256ths.
        const uint32_t grey = ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
        // The weights add up to 256, so white stays 255 and the grey never exceeds the alpha if no
        // channel did. The multiplication copies it into all three channels.
        pixel = (pixel & 0xFF000000) | grey * 0x010101;
    }
}
