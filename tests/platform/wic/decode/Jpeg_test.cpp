/*
 * Encodes small smooth images with WriteJpeg and checks the decoded pixel format, the pixel values
 * and the resolution. JPEG is lossy, so pixels are compared within a tolerance, after the stored
 * samples have been put into the channel order and polarity the decoder delivers. A stream with no
 * image in it must be refused when the decoder is created.
 */
#include "DecodeTest.h"
#include "LibraryWriters.h"

#include <cstdlib>

using namespace DecodeTesting;

namespace {

class Jpeg : public DecodeTest {};

// A smooth image that JPEG keeps within a few levels at the highest quality.
StoredRows Smooth(UINT width, UINT height, UINT channels)
{
    // The sums must stay below 256, or the cast wraps and puts a sharp edge into the image. At 8 x
    // 8 with 4 channels the largest is 40 + 56 + 28 + 90 = 214.
    StoredRows rows(height, std::vector<BYTE>(std::size_t{width} * channels));
    for (UINT y = 0; y < height; ++y)
        for (UINT x = 0; x < width; ++x)
            for (UINT c = 0; c < channels; ++c)
                rows[y][x * channels + c] = static_cast<BYTE>(40 + 8 * x + 4 * y + 30 * c);
    return rows;
}

// Rows of different lengths give 256, one more than two bytes can differ by, so they fail under
// whatever tolerance a byte comparison could use.
int LargestDifference(const std::vector<BYTE>& a, const std::vector<BYTE>& b)
{
    int largest = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return a.size() == b.size() ? largest : 256;
}

} // namespace

TEST_F(Jpeg, GrayColourAndCmykDecodeToTheirNativeFormats)
{
    struct Case {
        const char* name;
        JpegColours colours;
        UINT channels;
        const GUID* format;
    };
    const Case cases[] = {
        {"gray", JpegColours::Gray, 1, &GUID_WICPixelFormat8bppGray},
        {"colour", JpegColours::Rgb, 3, &GUID_WICPixelFormat24bppBGR},
        {"Adobe CMYK", JpegColours::AdobeCmyk, 4, &GUID_WICPixelFormat32bppCMYK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StoredRows stored = Smooth(8, 8, c.channels);
        const Pixels pixels = DecodePixels(WriteJpeg({.width = 8, .height = 8, .colours = c.colours, .rows = stored}));
        EXPECT_EQ(pixels.format, *c.format);
        ASSERT_EQ(pixels.height, 8u);
        for (UINT y = 0; y < 8; ++y) {
            // The expected row is derived from the stored one. RGB is delivered as BGR, so a first
            // pixel of 40, 70, 100 becomes 100, 70, 40; for CMYK a stored 40 becomes 215.
            std::vector<BYTE> expected = stored[y];
            if (c.colours == JpegColours::Rgb)
                for (UINT x = 0; x < 8; ++x)
                    std::swap(expected[3 * x], expected[3 * x + 2]);
            if (c.colours == JpegColours::AdobeCmyk) // Adobe's files store CMYK inverted
                for (BYTE& value : expected)
                    value = static_cast<BYTE>(255 - value);
            // Rounding in the transform costs a few levels even at quality 100.
            EXPECT_LE(LargestDifference(Row(pixels, y), expected), 4) << "row " << y;
        }
    }
}

TEST_F(Jpeg, TheDensityGivesTheResolution)
{
    struct Case {
        int unit;
        UINT density;
        double dpi;
    };
    // Unit 1 is dots per inch and unit 2 dots per centimetre, so 100 becomes 100 * 2.54 = 254.
    // Unit 0 gives only an aspect ratio, and the resolution falls back to 96.
    for (const Case& c : {Case{1, 150, 150.0}, Case{2, 100, 254.0}, Case{0, 1, 96.0}}) {
        SCOPED_TRACE(c.unit);
        const Reference<IWICBitmapDecoder> decoder =
            Decode(WriteJpeg({.width = 8, .height = 8, .colours = JpegColours::Gray, .densityUnit = c.unit,
                              .density = c.density, .rows = Smooth(8, 8, 1)}));
        ASSERT_TRUE(decoder);
        double dpiX = 0.0;
        double dpiY = 0.0;
        EXPECT_EQ(Frame(decoder.get())->GetResolution(&dpiX, &dpiY), S_OK);
        EXPECT_DOUBLE_EQ(dpiX, c.dpi);
        EXPECT_DOUBLE_EQ(dpiY, c.dpi);
    }
}

// The bytes hold the start and end markers with no frame header between them, so there is no size
// or format to build a frame from.
TEST_F(Jpeg, AFileWithoutAnImageFailsAtTheHeader)
{
    // A start-of-image marker and nothing after it.
    Decode({0xff, 0xd8, 0xff, 0xd9}, WINCODEC_ERR_BADHEADER);
}
