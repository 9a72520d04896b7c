// BMP files are built byte by byte here: the container is simple enough, and every header form
// the decoder reads can be made exactly.
#include "DecodeTest.h"

#include <array>
#include <cstring>

using namespace DecodeTesting;

namespace {

// A BMP file: file header, info header (with masks for sizes of 52 and more), masks after a
// 40-byte header, palette, pixel rows.
struct BmpFile {
    // 12 selects the short core header with 16-bit sizes and 3-byte palette entries; other values
    // take the 40-byte field layout, and Build adds masks inside the header from 52 on.
    UINT32 headerSize = 40;
    INT32 width = 0;
    INT32 height = 0;
    UINT16 bitCount = 24;
    UINT32 compression = 0;
    INT32 pixelsPerMetre = 0;
    std::array<UINT32, 4> masks{}; // red, green, blue, alpha
    // Adds 12 bytes for three masks between header and palette. The alpha mask is not written in
    // this form.
    bool masksAfterHeader = false;
    std::vector<UINT32> palette{}; // 0x00RRGGBB
    std::vector<BYTE> pixels{};    // the stored rows, padding included
};

// Stores the low 16 bits, low byte first: 0x1234 becomes 0x34, 0x12. The vector must already reach
// at + 2, since nothing grows here.
void Put16(std::vector<BYTE>& out, std::size_t at, UINT32 value)
{
    out[at] = static_cast<BYTE>(value);
    out[at + 1] = static_cast<BYTE>(value >> 8);
}

void Put32(std::vector<BYTE>& out, std::size_t at, UINT32 value)
{
    Put16(out, at, value & 0xffff);
    Put16(out, at + 2, value >> 16);
}

// Sizes are worked out first, then the headers and palette are written into a zero-filled buffer
// at fixed offsets, and the pixel rows are appended as given. Row padding and run-length codes are
// therefore the caller's job, and inconsistent files can be built on purpose.
std::vector<BYTE> Build(const BmpFile& f)
{
    const bool core = f.headerSize == 12;
    const std::size_t entry = core ? 3 : 4;
    // The file header takes 14 bytes. With a 40-byte header and trailing masks the palette starts
    // at 14 + 40 + 12 = 66; without masks it starts at 54.
    const std::size_t afterHeader = 14 + f.headerSize + (f.masksAfterHeader ? 12 : 0);
    const std::size_t pixelOffset = afterHeader + f.palette.size() * entry;
    // Fields not written below, such as the reserved words and the image size at offset 34, stay
    // zero.
    std::vector<BYTE> out(pixelOffset);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<UINT32>(pixelOffset + f.pixels.size()));
    Put32(out, 10, static_cast<UINT32>(pixelOffset));
    Put32(out, 14, f.headerSize);
    if (core) {
        Put16(out, 18, static_cast<UINT32>(f.width));
        Put16(out, 20, static_cast<UINT32>(f.height));
        Put16(out, 22, 1);
        Put16(out, 24, f.bitCount);
    } else {
        Put32(out, 18, static_cast<UINT32>(f.width));
        // The cast keeps the two's complement bits, so a height of -2 is stored as 0xfffffffe and
        // the decoder sees the sign again.
        Put32(out, 22, static_cast<UINT32>(f.height));
        Put16(out, 26, 1);
        Put16(out, 28, f.bitCount);
        Put32(out, 30, f.compression);
        Put32(out, 38, static_cast<UINT32>(f.pixelsPerMetre));
        Put32(out, 42, static_cast<UINT32>(f.pixelsPerMetre));
        Put32(out, 46, static_cast<UINT32>(f.palette.size()));
        // Both choices give 54 for a 40-byte header. A plain 40-byte header gets no masks, 52 gets
        // three, and 56 and more get four, alpha last.
        const std::size_t maskAt = f.masksAfterHeader ? 14 + f.headerSize : 54;
        const std::size_t maskCount = f.masksAfterHeader ? 3 : f.headerSize >= 56 ? 4 : f.headerSize >= 52 ? 3 : 0;
        for (std::size_t i = 0; i < maskCount; ++i)
            Put32(out, maskAt + 4 * i, f.masks[i]);
    }
    for (std::size_t i = 0; i < f.palette.size(); ++i) {
        // Entries are stored blue, green, red, so the low byte of 0x00RRGGBB goes first. The
        // fourth byte of a 4-byte entry stays zero.
        out[afterHeader + i * entry] = static_cast<BYTE>(f.palette[i]);
        out[afterHeader + i * entry + 1] = static_cast<BYTE>(f.palette[i] >> 8);
        out[afterHeader + i * entry + 2] = static_cast<BYTE>(f.palette[i] >> 16);
    }
    out.insert(out.end(), f.pixels.begin(), f.pixels.end());
    return out;
}

class Bmp : public DecodeTest {};

} // namespace

TEST_F(Bmp, BottomUpRowsOf24BitPixelsArePaddedToFourBytes)
{
    // 2 x 2: stored bottom row first, each row of 6 bytes padded to 8.
    BmpFile file{.width = 2, .height = 2, .pixelsPerMetre = 3780,
                 .pixels = {1, 2, 3, 4, 5, 6, 0, 0, 11, 12, 13, 14, 15, 16, 0, 0}};
    const Reference<IWICBitmapDecoder> decoder = Decode(Build(file));
    ASSERT_TRUE(decoder);
    const Reference<IWICBitmapFrameDecode> frame = Frame(decoder.get());
    const Pixels pixels = ReadPixels(frame.get());
    EXPECT_EQ(pixels.format, GUID_WICPixelFormat24bppBGR);
    // The second stored row comes out as row 0, and the two padding bytes are gone from both.
    EXPECT_EQ(Row(pixels, 0), (std::vector<BYTE>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(Row(pixels, 1), (std::vector<BYTE>{1, 2, 3, 4, 5, 6}));
    double dpiX = 0.0;
    double dpiY = 0.0;
    EXPECT_EQ(frame->GetResolution(&dpiX, &dpiY), S_OK);
    // 3780 pixels per metre times 0.0254 is 96.012 dots per inch, because the file holds whole
    // pixels per metre; hence the tolerance.
    EXPECT_NEAR(dpiX, 96.0, 0.02);
    EXPECT_NEAR(dpiY, 96.0, 0.02);
}

TEST_F(Bmp, NegativeHeightStoresRowsTopDown)
{
    const BmpFile file{.width = 1, .height = -2, .bitCount = 8, .palette = {0x102030, 0x405060},
                       .pixels = {1, 0, 0, 0, 0, 0, 0, 0}};
    const Pixels pixels = DecodePixels(Build(file));
    EXPECT_EQ(pixels.format, GUID_WICPixelFormat8bppIndexed);
    // One 8-bit pixel is padded to four bytes, so the second row starts at the fifth stored byte.
    // The first stored row is now the top one.
    EXPECT_EQ(Row(pixels, 0), std::vector<BYTE>{1});
    EXPECT_EQ(Row(pixels, 1), std::vector<BYTE>{0});
    // The fourth byte of each stored entry is zero, yet the colours come back opaque: the decoder
    // must not take that byte for alpha.
    EXPECT_EQ(DecodePalette(Build(file)), (std::vector<WICColor>{0xff102030, 0xff405060}));
}

TEST_F(Bmp, BitFieldLayoutsKeepTheirFormat)
{
    struct Case {
        const char* name;
        UINT16 bitCount;
        UINT32 headerSize;
        bool masksAfterHeader;
        std::array<UINT32, 4> masks;
        const GUID* format;
    };
    // The masks alone tell layouts of equal depth apart: 555 and 5551 differ only in the alpha
    // mask 0x8000, and an alpha mask of zero must give a format without alpha.
    const Case cases[] = {
        {"565 after header", 16, 40, true, {0xf800, 0x07e0, 0x001f, 0}, &GUID_WICPixelFormat16bppBGR565},
        {"555 in a V4 header", 16, 108, false, {0x7c00, 0x03e0, 0x001f, 0}, &GUID_WICPixelFormat16bppBGR555},
        {"5551 in a V4 header", 16, 108, false, {0x7c00, 0x03e0, 0x001f, 0x8000}, &GUID_WICPixelFormat16bppBGRA5551},
        {"BGRA in a V5 header", 32, 124, false, {0xff0000, 0xff00, 0xff, 0xff000000}, &GUID_WICPixelFormat32bppBGRA},
        {"BGR in a V3 header", 32, 56, false, {0xff0000, 0xff00, 0xff, 0}, &GUID_WICPixelFormat32bppBGR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpFile file{.headerSize = c.headerSize, .width = 1, .height = 1, .bitCount = c.bitCount, .compression = 3,
                     .masks = c.masks, .masksAfterHeader = c.masksAfterHeader, .pixels = {0x12, 0x34, 0x56, 0x78}};
        const Pixels pixels = DecodePixels(Build(file));
        EXPECT_EQ(pixels.format, *c.format);
        // The same four stored bytes serve both depths. At 16 bits the pixel is 0x12, 0x34 and the
        // other two are row padding; at 32 bits all four are the pixel.
        const std::vector<BYTE> expected(file.pixels.begin(), file.pixels.begin() + c.bitCount / 8);
        EXPECT_EQ(Row(pixels, 0), expected);
    }
}

TEST_F(Bmp, OtherBitFieldsAreSpreadToEightBitsPerChannel)
{
    // 10 bits each of red, green and blue, blue lowest; 2 bits of alpha on top.
    const UINT32 pixel = 1023u << 20 | 512u << 10 | 0u | 3u << 30;
    BmpFile file{.headerSize = 56, .width = 1, .height = 1, .bitCount = 32, .compression = 3,
                 .masks = {0x3ff00000, 0x000ffc00, 0x000003ff, 0xc0000000},
                 .pixels = {BYTE(pixel), BYTE(pixel >> 8), BYTE(pixel >> 16), BYTE(pixel >> 24)}};
    const Pixels pixels = DecodePixels(Build(file));
    EXPECT_EQ(pixels.format, GUID_WICPixelFormat32bppBGRA);
    // Bytes come out blue, green, red, alpha. Green is 512 of 1023, and 512 * 255 / 1023 = 127.6
    // rounds to 128; red and alpha are at their maxima, 1023 and 3, and both become 255.
    EXPECT_EQ(Row(pixels, 0), (std::vector<BYTE>{0, 128, 255, 255}));
}

TEST_F(Bmp, CoreHeadersHaveThreeBytePaletteEntries)
{
    // 1-bit, 10 pixels wide: two bytes of pixels padded to four.
    BmpFile file{.headerSize = 12, .width = 10, .height = 1, .bitCount = 1, .palette = {0x000000, 0xffffff},
                 .pixels = {0xa5, 0xc0, 0, 0}};
    const Pixels pixels = DecodePixels(Build(file));
    EXPECT_EQ(pixels.format, GUID_WICPixelFormat1bppIndexed);
    EXPECT_EQ(Row(pixels, 0), (std::vector<BYTE>{0xa5, 0xc0}));
    // A core header has no field for the number of colours, so the two entries have to follow from
    // the depth of one bit.
    EXPECT_EQ(DecodePalette(Build(file)), (std::vector<WICColor>{0xff000000, 0xffffffff}));
}

TEST_F(Bmp, RunLengthEncodedPixelsExpand)
{
    // 8-bit runs over 4 x 2: a run of three, a literal run of three (padded; the pixel past the
    // row is dropped), end of line; a move by two, a run of one, end of bitmap. The bottom row is
    // stored first.
    BmpFile eight{.width = 4, .height = 2, .bitCount = 8, .compression = 1, .palette = {0, 0x111111, 0x222222, 0x333333},
                  .pixels = {3, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 2, 0, 1, 3, 0, 1}};
    Pixels pixels = DecodePixels(Build(eight));
    EXPECT_EQ(pixels.format, GUID_WICPixelFormat8bppIndexed);
    // The run 3, 1 gives 1 1 1. The literal run holds 2, 3, 1, but only the 2 still fits in four
    // pixels; a zero byte then pads the three literals to an even count.
    EXPECT_EQ(Row(pixels, 1), (std::vector<BYTE>{1, 1, 1, 2}));
    // The move 0, 2, 2, 0 skips two pixels, which read as index 0, and the run 1, 3 sets the
    // third. The last pixel is never written and is 0 too.
    EXPECT_EQ(Row(pixels, 0), (std::vector<BYTE>{0, 0, 3, 0}));

    // 4-bit runs over 5 x 1: a run of three alternating nibbles, a literal run of three nibbles,
    // end of bitmap.
    BmpFile four{.width = 5, .height = 1, .bitCount = 4, .compression = 2, .palette = {0, 0x111111, 0x222222, 0x333333},
                 .pixels = {3, 0x12, 0, 3, 0x30, 0x40, 0, 1}};
    pixels = DecodePixels(Build(four));
    EXPECT_EQ(pixels.format, GUID_WICPixelFormat4bppIndexed);
    // The run gives 1 2 1 and the literals are 3, 0, 4, of which the 4 falls past the fifth pixel.
    // Packed high nibble first, 1 2 1 3 0 is 0x12, 0x13, 0x00.
    EXPECT_EQ(Row(pixels, 0), (std::vector<BYTE>{0x12, 0x13, 0x00}));
}

TEST_F(Bmp, DamagedFilesFailWithTheDocumentedCodes)
{
    // A row of two 24-bit pixels takes 6 bytes, padded to 8, so two rows need exactly 16 bytes.
    const BmpFile good{.width = 2, .height = 2, .pixels = std::vector<BYTE>(16)};
    std::vector<BYTE> truncatedPixels = Build(good);
    truncatedPixels.resize(truncatedPixels.size() - 4);
    std::vector<BYTE> truncatedHeader = Build(good);
    // Leaves the 14-byte file header and 16 of the 40 info header bytes.
    truncatedHeader.resize(30);
    std::vector<BYTE> badHeaderSize = Build(good);
    // Offset 14 is the low byte of the header size; the upper three are zero, so the size now
    // reads 20.
    badHeaderSize[14] = 20;
    const BmpFile zeroWidth{.width = 0, .height = 2};
    const BmpFile jpegInside{.width = 2, .height = 2, .bitCount = 0, .compression = 4};
    const BmpFile badBitCount{.width = 2, .height = 2, .bitCount = 7};
    // The rows would need 30000 * 3 * 30000 = 2,700,000,000 bytes, against 16 present. That is
    // beyond a signed 32-bit count.
    const BmpFile hugeInTinyFile{.width = 30000, .height = 30000, .pixels = std::vector<BYTE>(16)};
    // The only run fills one of the two rows, and no end-of-bitmap code follows.
    std::vector<BYTE> endlessRuns = Build({.width = 2, .height = 2, .bitCount = 8, .compression = 1,
                                           .palette = {0, 0}, .pixels = {2, 1}});

    const struct {
        const char* name;
        std::vector<BYTE> bytes{};
        HRESULT hr;
    } cases[] = {
        {"pixels cut short", truncatedPixels, WINCODEC_ERR_BADIMAGE},
        {"header cut short", truncatedHeader, WINCODEC_ERR_BADHEADER},
        {"unknown header size", badHeaderSize, WINCODEC_ERR_BADHEADER},
        {"zero width", Build(zeroWidth), WINCODEC_ERR_BADHEADER},
        {"embedded JPEG", Build(jpegInside), WINCODEC_ERR_UNKNOWNIMAGEFORMAT},
        {"7 bits per pixel", Build(badBitCount), WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT},
        {"a huge image in a tiny file", Build(hugeInTinyFile), WINCODEC_ERR_BADIMAGE},
        {"runs without an end", endlessRuns, WINCODEC_ERR_BADIMAGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The failure must already come from creating the decoder, so no case here goes on to ask
        // for a frame.
        const Reference<IWICBitmapDecoder> decoder = Decode(c.bytes, c.hr);
        EXPECT_FALSE(decoder);
    }
}
