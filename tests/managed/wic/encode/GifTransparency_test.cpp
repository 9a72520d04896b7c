// GIF keeps one fully transparent colour: what becomes of partly transparent pixels, read back by
// giflib. A pixel under half opacity is transparent whatever its colour; any other is written
// opaque in its own colour, premultiplied sources included.
#include "EncodeTest.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace EncodeTesting;

namespace {

// A straight colour with its opacity.
struct Pixel {
    std::uint8_t r, g, b, a;
};

struct Source {
    Key format;
    const char* name;
    std::uint32_t bytesPerPixel;
    void (*store)(const Pixel& pixel, std::uint8_t* at);
};

std::uint8_t Premultiplied8(std::uint8_t colour, std::uint8_t alpha)
{
    return static_cast<std::uint8_t>((colour * alpha + 127) / 255);
}

void Store16(std::uint16_t value, std::uint8_t* at)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t Premultiplied16(std::uint8_t colour, std::uint8_t alpha)
{
    return static_cast<std::uint16_t>((colour * 257u * alpha + 127) / 255);
}

const Source Sources[] = {
    {Key::Format32bppBGRA, "32bppBGRA", 4,
     [](const Pixel& p, std::uint8_t* at) { at[0] = p.b, at[1] = p.g, at[2] = p.r, at[3] = p.a; }},
    {Key::Format32bppPBGRA, "32bppPBGRA", 4,
     [](const Pixel& p, std::uint8_t* at) {
         at[0] = Premultiplied8(p.b, p.a), at[1] = Premultiplied8(p.g, p.a), at[2] = Premultiplied8(p.r, p.a);
         at[3] = p.a;
     }},
    {Key::Format64bppPRGBA, "64bppPRGBA", 8,
     [](const Pixel& p, std::uint8_t* at) {
         Store16(Premultiplied16(p.r, p.a), at);
         Store16(Premultiplied16(p.g, p.a), at + 2);
         Store16(Premultiplied16(p.b, p.a), at + 4);
         Store16(static_cast<std::uint16_t>(p.a * 257), at + 6);
     }},
};

class GifTransparency : public EncodeTest {
protected:
    // The pixels in one row, encoded as GIF from the source format and read back by giflib.
    RgbaImage EncodeRow(const Source& source, const std::vector<Pixel>& pixels)
    {
        const auto bitmap = FilledBitmap(source.format, static_cast<std::uint32_t>(pixels.size()), 1,
                                         [&](std::uint8_t* row, std::uint32_t) {
                                             for (std::size_t x = 0; x < pixels.size(); ++x)
                                                 source.store(pixels[x], row + x * source.bytesPerPixel);
                                         });
        const std::optional<Testing::Decoders::GifFile> gif = Testing::Decoders::DecodeGif(Encode(bitmap, Container::GIF));
        if (!gif) {
            ADD_FAILURE() << "giflib cannot read the file";
            return {};
        }
        return gif->image;
    }

    // Transparent under half opacity, else opaque within tolerance of the pixel's own colour.
    static void ExpectWritten(const RgbaImage& image, const std::vector<Pixel>& pixels, int tolerance)
    {
        ASSERT_EQ(image.width, pixels.size());
        for (std::uint32_t x = 0; x < image.width; ++x) {
            const Pixel& p = pixels[x];
            SCOPED_TRACE("(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) +
                         ") at alpha " + std::to_string(p.a));
            const auto written = image.At(x, 0);
            if (p.a < 128) {
                EXPECT_EQ(written[3], 0);
                continue;
            }
            EXPECT_EQ(written[3], 255);
            const int worst = std::max({std::abs(written[0] - p.r), std::abs(written[1] - p.g), std::abs(written[2] - p.b)});
            EXPECT_LE(worst, tolerance);
        }
    }
};

// Premultiplied 8-bit colour at half opacity has lost its lowest bit.
constexpr int PremultipliedRounding = 2;

} // namespace

TEST_F(GifTransparency, AWhitePixelUnderHalfOpacityBecomesTransparentBesideAnOpaqueOne)
{
    const std::vector<Pixel> pixels = {{255, 255, 255, 255}, {255, 255, 255, 100}, {128, 128, 128, 127}};
    for (const Source& source : Sources) {
        SCOPED_TRACE(source.name);
        ExpectWritten(EncodeRow(source, {pixels[0], pixels[1]}), {pixels[0], pixels[1]}, 0);
        ExpectWritten(EncodeRow(source, pixels), pixels, 0);
    }
}

// Few enough colours for the palette to hold each one, so an opaque pixel keeps its own colour up
// to the source's rounding.
TEST_F(GifTransparency, EachColourAndOpacityIsTransparentOrOpaqueInItsOwnColour)
{
    const Pixel colours[] = {{255, 255, 255, 0}, {0, 0, 0, 0},       {255, 0, 0, 0},  {0, 255, 0, 0},
                             {0, 0, 255, 0},     {128, 128, 128, 0}, {30, 60, 90, 0}, {250, 200, 10, 0}};
    const std::uint8_t alphas[] = {0, 1, 21, 64, 100, 125, 127, 128, 129, 160, 200, 230, 254, 255};
    std::vector<Pixel> pixels;
    for (const std::uint8_t alpha : alphas)
        for (Pixel colour : colours) {
            colour.a = alpha;
            pixels.push_back(colour);
        }
    for (const Source& source : Sources) {
        SCOPED_TRACE(source.name);
        ExpectWritten(EncodeRow(source, pixels), pixels, source.format == Key::Format32bppBGRA ? 0 : PremultipliedRounding);
    }
}

// More colours than a palette holds: the opaque ones are quantised, the transparent ones still go.
TEST_F(GifTransparency, QuantisedColoursKeepTheirOpacityClass)
{
    const std::uint8_t alphas[] = {40, 127, 128, 255};
    std::vector<Pixel> pixels;
    for (std::uint32_t index = 0; index < 1024; ++index) {
        const auto channel = [&](std::uint32_t bits) { return static_cast<std::uint8_t>(((index >> bits) & 31) * 8); };
        pixels.push_back({channel(0), channel(5), static_cast<std::uint8_t>(255 - channel(0)), alphas[index % 4]});
    }
    for (const Source& source : Sources) {
        SCOPED_TRACE(source.name);
        ExpectWritten(EncodeRow(source, pixels), pixels, 24);
    }
}
