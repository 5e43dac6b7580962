/*
 * Checks that pixels survive being written and read as PNG, which input is refused, and how an
 * image is halved.
 */
#include "engine/draw/Image.h"

#include <gtest/gtest.h>

namespace {

TEST(Image, SurvivesAPngRoundTrip) {
    Image image(3, 1);
    image.pixels = {0xFF102030, 0x80800000, 0};
    EXPECT_EQ(Image::FromPng(image.ToPng()).value().pixels, image.pixels);
}

TEST(Image, RefusesWhatIsNotAWholePngOfABearableSize) {
    const std::string png = Image(8, 8, 0xFF112233).ToPng();
    // The last image breaks only the limit on the side, by one pixel.
    for (const std::string& bytes : {std::string(), std::string("<html>Not found, sorry about that</html>"),
                                     png.substr(0, png.size() / 2), Image(Image::kMaxPngSide + 1, 1).ToPng()}) {
        EXPECT_FALSE(Image::FromPng(bytes));
    }
}

TEST(Image, HalvesOddSizes) {
    Image image(3, 1);
    image.pixels = {0xFF0000FE, 0xFFFE0000, 0x40404040};
    // The channels that differ average to (0xFE + 0) / 2 = 0x7F. The third pixel has no partner
    // and stays as it is, instead of fading into nothing.
    EXPECT_EQ(image.Halved().pixels, (std::vector<uint32_t>{0xFF7F007F, 0x40404040}));
}

}  // namespace
