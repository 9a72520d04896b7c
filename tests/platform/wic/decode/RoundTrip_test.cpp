// Every container the stand-in's encoders write decodes back to the pixels encoded: exactly for
// the lossless ones, within a few levels for JPEG.
#include "DecodeTest.h"

#include <cstdlib>

using namespace DecodeTesting;

namespace {

struct Trip {
    const char* name;
    const GUID* container;
    const GUID* format;
    int tolerance; // largest difference of any byte; 0 for lossless containers
    std::vector<EncodeOption> options{};
};

class DecodeRoundTrip : public DecodeTest {
protected:
    // The pattern, made valid for the format: premultiplied colour never above its alpha, and
    // smooth for lossy containers.
    static Pixels Source(const Trip& trip, UINT width, UINT height)
    {
        Pixels pixels = Pattern(width, height, *trip.format);
        if (trip.tolerance != 0)
            for (UINT y = 0; y < height; ++y)
                for (UINT i = 0; i < RowBytes(*trip.format, width); ++i)
                    pixels.bytes[std::size_t{y} * pixels.stride + i] = static_cast<BYTE>(60 + 2 * y + i);
        if (*trip.format == GUID_WICPixelFormat32bppPBGRA)
            for (std::size_t p = 0; p + 3 < pixels.bytes.size(); p += 4)
                for (std::size_t c = 0; c < 3; ++c)
                    pixels.bytes[p + c] = std::min(pixels.bytes[p + c], pixels.bytes[p + 3]);
        return pixels;
    }

    static int LargestDifference(const Pixels& a, const Pixels& b)
    {
        if (a.bytes.size() != b.bytes.size())
            return 256;
        int largest = 0;
        for (UINT y = 0; y < a.height; ++y) {
            const std::vector<BYTE> ra = Row(a, y);
            const std::vector<BYTE> rb = Row(b, y);
            for (std::size_t i = 0; i < ra.size(); ++i)
                largest = std::max(largest, std::abs(int(ra[i]) - int(rb[i])));
        }
        return largest;
    }
};

} // namespace

TEST_F(DecodeRoundTrip, EveryContainerDecodesWhatItsEncoderWrote)
{
    const Trip trips[] = {
        {"BMP 24bppBGR", &GUID_ContainerFormatBmp, &GUID_WICPixelFormat24bppBGR, 0},
        {"BMP 16bppBGR565", &GUID_ContainerFormatBmp, &GUID_WICPixelFormat16bppBGR565, 0},
        {"BMP 32bppBGRA", &GUID_ContainerFormatBmp, &GUID_WICPixelFormat32bppBGRA, 0,
         {BoolOption(L"EnableV5Header32bppBGRA", true)}},
        {"PNG 24bppBGR", &GUID_ContainerFormatPng, &GUID_WICPixelFormat24bppBGR, 0},
        {"PNG 32bppBGRA", &GUID_ContainerFormatPng, &GUID_WICPixelFormat32bppBGRA, 0},
        {"PNG 8bppGray", &GUID_ContainerFormatPng, &GUID_WICPixelFormat8bppGray, 0},
        {"PNG 16bppGray", &GUID_ContainerFormatPng, &GUID_WICPixelFormat16bppGray, 0},
        {"PNG 48bppRGB", &GUID_ContainerFormatPng, &GUID_WICPixelFormat48bppRGB, 0},
        {"PNG 64bppRGBA", &GUID_ContainerFormatPng, &GUID_WICPixelFormat64bppRGBA, 0},
        {"PNG BlackWhite", &GUID_ContainerFormatPng, &GUID_WICPixelFormatBlackWhite, 0},
        {"TIFF 24bppBGR", &GUID_ContainerFormatTiff, &GUID_WICPixelFormat24bppBGR, 0},
        {"TIFF 32bppBGRA", &GUID_ContainerFormatTiff, &GUID_WICPixelFormat32bppBGRA, 0},
        {"TIFF 32bppPBGRA", &GUID_ContainerFormatTiff, &GUID_WICPixelFormat32bppPBGRA, 0},
        {"TIFF 48bppRGB", &GUID_ContainerFormatTiff, &GUID_WICPixelFormat48bppRGB, 0},
        {"TIFF 64bppRGBA", &GUID_ContainerFormatTiff, &GUID_WICPixelFormat64bppRGBA, 0},
        {"TIFF 32bppCMYK", &GUID_ContainerFormatTiff, &GUID_WICPixelFormat32bppCMYK, 0},
        {"TIFF 4bppGray", &GUID_ContainerFormatTiff, &GUID_WICPixelFormat4bppGray, 0},
        {"JPEG XR 24bppBGR", &GUID_ContainerFormatWmp, &GUID_WICPixelFormat24bppBGR, 0, {BoolOption(L"Lossless", true)}},
        {"JPEG XR 32bppBGRA", &GUID_ContainerFormatWmp, &GUID_WICPixelFormat32bppBGRA, 0, {BoolOption(L"Lossless", true)}},
        {"JPEG XR 8bppGray", &GUID_ContainerFormatWmp, &GUID_WICPixelFormat8bppGray, 0, {BoolOption(L"Lossless", true)}},
        {"JPEG 24bppBGR", &GUID_ContainerFormatJpeg, &GUID_WICPixelFormat24bppBGR, 6},
        {"JPEG 8bppGray", &GUID_ContainerFormatJpeg, &GUID_WICPixelFormat8bppGray, 6},
    };
    for (const Trip& trip : trips) {
        SCOPED_TRACE(trip.name);
        const Pixels source = Source(trip, 19, 13);
        const Reference<IWICBitmap> bitmap = MakeBitmap(source);
        GUID written{};
        const Encoded encoded = Encode(bitmap.get(), {*trip.container, trip.options}, &written);
        EXPECT_EQ(encoded.hr, S_OK);
        EXPECT_EQ(written, *trip.format) << "the encoder writes the format itself";
        const Reference<IWICBitmapDecoder> decoder = Decode(encoded.bytes);
        ASSERT_TRUE(decoder);
        const Reference<IWICBitmapFrameDecode> frame = Frame(decoder.get());
        const Reference<IWICFormatConverter> back = Convert(frame.get(), *trip.format);
        const Pixels decoded = ReadPixels(back.get());
        EXPECT_EQ(decoded.width, source.width);
        EXPECT_EQ(decoded.height, source.height);
        EXPECT_LE(LargestDifference(decoded, source), trip.tolerance);
    }
}

TEST_F(DecodeRoundTrip, IndexedImagesKeepTheirColours)
{
    std::vector<WICColor> colours;
    for (WICColor i = 0; i < 16; ++i)
        colours.push_back(0xff000000u | i * 0x0f0d0b);
    Pixels source = Pattern(9, 5, GUID_WICPixelFormat8bppIndexed);
    for (BYTE& index : source.bytes)
        index %= 16;
    const Reference<IWICBitmap> bitmap = MakeBitmap(source);
    const Reference<IWICPalette> palette = MakePalette(colours);
    ASSERT_EQ(bitmap->SetPalette(palette.get()), S_OK);
    const Pixels expected = ReadPixels(Convert(bitmap.get(), GUID_WICPixelFormat32bppBGRA).get());
    for (const GUID* container : {&GUID_ContainerFormatBmp, &GUID_ContainerFormatPng, &GUID_ContainerFormatGif,
                                  &GUID_ContainerFormatTiff}) {
        const Encoded encoded = Encode(bitmap.get(), {*container, {}});
        EXPECT_EQ(encoded.hr, S_OK);
        const Reference<IWICBitmapDecoder> decoder = Decode(encoded.bytes);
        ASSERT_TRUE(decoder);
        const Reference<IWICBitmapFrameDecode> frame = Frame(decoder.get());
        EXPECT_EQ(ReadPixels(Convert(frame.get(), GUID_WICPixelFormat32bppBGRA).get()).bytes, expected.bytes);
    }
}
