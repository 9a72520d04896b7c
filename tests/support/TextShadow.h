// The check that a shadowed text is the text over a copy of itself moved by the shadow offset, whatever
// the image type: each image is read as ink, 0 where only the background shows and 255 where the text's
// colour covers the pixel.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

namespace Testing::TextShadow {

// Compares every pixel at or past the offset: where the text covers a pixel, the shadowed image shows
// the text alone; where the text leaves it uncovered, the shadow shows there the text's ink from the
// offset's distance back, scaled by the shadow brush's own ink. Returns how many pixels the shadow inks.
template <typename TextInk, typename ShadowedInk>
int ExpectTextOverItsShadow(std::uint32_t width, std::uint32_t height, std::uint32_t offset, int shadowBrushInk,
                            const TextInk& textInk, const ShadowedInk& shadowedInk)
{
    int shadowPixels = 0;
    for (std::uint32_t y = offset; y < height; ++y)
        for (std::uint32_t x = offset; x < width; ++x) {
            const int covered = textInk(x, y);
            const int drawn = shadowedInk(x, y);
            if (covered == 255)
                EXPECT_EQ(drawn, 255) << x << "," << y;
            else if (covered == 0) {
                const int moved = textInk(x - offset, y - offset);
                EXPECT_NEAR(drawn, moved * shadowBrushInk / 255.0, 1.5) << x << "," << y;
                shadowPixels += drawn > 0;
            }
        }
    return shadowPixels;
}

} // namespace Testing::TextShadow
