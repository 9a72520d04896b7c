/*
 * Checks the format converter: exact round trips, palettes for indexed targets and sources,
 * argument checks and the answers of CanConvert. Most tests wrap a bitmap in a converter and read
 * that converter like any other source, so a second converter can be stacked on the first to get
 * back to the starting format. A converter is set up once by Initialize and then delivers
 * converted rows through CopyPixels.
 */
#include "DecodeTest.h"

#include "support/PalettelessSource.h"

using namespace DecodeTesting;

namespace {

class Converter : public DecodeTest {};

} // namespace

TEST_F(Converter, WideningAndBackIsExact)
{
    struct Case {
        const GUID* from;
        const GUID* through;
    };
    // Each format on the right can hold every value of the one on the left, so nothing may be lost
    // on the way back. Grey goes through equal red, green and blue.
    const Case cases[] = {
        {&GUID_WICPixelFormat24bppBGR, &GUID_WICPixelFormat32bppBGRA},
        {&GUID_WICPixelFormat24bppBGR, &GUID_WICPixelFormat48bppRGB},
        {&GUID_WICPixelFormat32bppBGRA, &GUID_WICPixelFormat64bppRGBA},
        {&GUID_WICPixelFormat8bppGray, &GUID_WICPixelFormat16bppGray},
        {&GUID_WICPixelFormat8bppGray, &GUID_WICPixelFormat24bppRGB},
        {&GUID_WICPixelFormatBlackWhite, &GUID_WICPixelFormat8bppGray},
    };
    for (const Case& c : cases) {
        // Eleven pixels make the 1-bit rows end inside their second byte. Pattern clears the
        // unused bits, so whole buffers can be compared.
        const Pixels source = Pattern(11, 4, *c.from);
        const Reference<IWICBitmap> bitmap = MakeBitmap(source);
        const Reference<IWICFormatConverter> wide = Convert(bitmap.get(), *c.through);
        GUID format{};
        EXPECT_EQ(wide->GetPixelFormat(&format), S_OK);
        EXPECT_EQ(format, *c.through);
        const Reference<IWICFormatConverter> back = Convert(wide.get(), *c.from);
        EXPECT_EQ(ReadPixels(back.get()).bytes, source.bytes);
    }
}

TEST_F(Converter, RowsOfLargeSourcesAreAllConverted)
{
    // More rows than the converter reads from its source at once.
    const Pixels source = Pattern(3, 600, GUID_WICPixelFormat24bppBGR);
    // The bitmap is a temporary that the test releases at the end of this statement, so the
    // converter must hold its own reference for the read below.
    const Reference<IWICFormatConverter> wide = Convert(MakeBitmap(source).get(), GUID_WICPixelFormat32bppBGRA);
    const Pixels converted = ReadPixels(wide.get());
    ASSERT_EQ(converted.height, 600u);
    // Rows 255 and 256 lie on either side of a block border at 256, and 599 is the last row, in a
    // block that is not full.
    for (UINT y : {0u, 255u, 256u, 599u}) {
        const std::vector<BYTE> row = Row(source, y);
        EXPECT_EQ(Row(converted, y), (std::vector<BYTE>{row[0], row[1], row[2], 255, row[3], row[4], row[5], 255, row[6],
                                                        row[7], row[8], 255}))
            << "row " << y;
    }
}

TEST_F(Converter, IndexedTargetsTakeTheGivenPaletteOrAPredefinedOneOrTheSourcesColours)
{
    const std::vector<WICColor> colours{0xff000000, 0xffff0000, 0xff00ff00, 0xffffffff};
    // Bytes are blue, green, red, alpha, so the four pixels are black, red, green and white, in
    // the order of the palette above.
    Pixels bgra{4, 1, GUID_WICPixelFormat32bppBGRA, 16, {0, 0, 0, 255, 0, 0, 255, 255, 0, 255, 0, 255, 255, 255, 255, 255}};
    const Reference<IWICBitmap> bitmap = MakeBitmap(bgra);

    const Reference<IWICFormatConverter> given = Convert(bitmap.get(), GUID_WICPixelFormat2bppIndexed, MakePalette(colours).get());
    // Indices 0, 1, 2, 3 at two bits each, leftmost pixel in the top bits: 00 01 10 11 is 0x1b.
    EXPECT_EQ(Row(ReadPixels(given.get()), 0), std::vector<BYTE>{0x1b});
    EXPECT_EQ(PaletteOf(given.get()), colours);

    const Reference<IWICFormatConverter> fixed =
        Convert(bitmap.get(), GUID_WICPixelFormat1bppIndexed, nullptr, WICBitmapPaletteTypeFixedBW);
    EXPECT_EQ(PaletteOf(fixed.get()).size(), 2u);

    // No palette and no predefined type: the source's own colours, so the way back is exact.
    const Reference<IWICFormatConverter> cut = Convert(bitmap.get(), GUID_WICPixelFormat8bppIndexed);
    // Four distinct colours fit into the 256 entries an 8-bit index can address, so each one gets
    // its own entry.
    EXPECT_EQ(PaletteOf(cut.get()).size(), 4u);
    EXPECT_EQ(ReadPixels(Convert(cut.get(), GUID_WICPixelFormat32bppBGRA).get()).bytes, bgra.bytes);

    // A palette larger than the indices can address is refused.
    std::vector<WICColor> many(16, 0xff808080);
    const Reference<IWICFormatConverter> refused = MakeConverter();
    EXPECT_EQ(refused->Initialize(bitmap.get(), GUID_WICPixelFormat1bppIndexed, WICBitmapDitherTypeNone,
                                  MakePalette(many).get(), 0.0, WICBitmapPaletteTypeCustom),
              E_INVALIDARG);
}

TEST_F(Converter, IndexedSourcesAreReadThroughTheirPalette)
{
    // The two pixels are the indices 1 and 0; the other two bytes pad the row to the stride of 4.
    const Reference<IWICBitmap> bitmap = MakeBitmap({2, 1, GUID_WICPixelFormat8bppIndexed, 4, {1, 0, 0, 0}});
    ASSERT_EQ(bitmap->SetPalette(MakePalette({0xff102030, 0x80405060}).get()), S_OK);
    const Pixels converted = ReadPixels(Convert(bitmap.get(), GUID_WICPixelFormat32bppBGRA).get());
    // A WICColor is 0xAARRGGBB, so its bytes come out lowest first. Index 1 comes first and keeps
    // its alpha of 0x80.
    EXPECT_EQ(Row(converted, 0), (std::vector<BYTE>{0x60, 0x50, 0x40, 0x80, 0x30, 0x20, 0x10, 0xff}));

    // Without its palette an indexed source cannot be read.
    const auto bare = Reference<IWICBitmapSource>::Adopt(new Testing::PalettelessSource(bitmap.get()));
    EXPECT_EQ(MakeConverter()->Initialize(bare.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                          WICBitmapPaletteTypeCustom),
              WINCODEC_ERR_PALETTEUNAVAILABLE);
}

TEST_F(Converter, CopyPixelsChecksTheRectangleTheStrideAndTheBuffer)
{
    const Pixels source = Pattern(5, 3, GUID_WICPixelFormat8bppGray);
    const Reference<IWICFormatConverter> converter = Convert(MakeBitmap(source).get(), GUID_WICPixelFormat16bppGray);
    // Two pixels (4 bytes) per row at a stride of 6, the last row without padding.
    const WICRect rect{3, 1, 2, 2};
    // The filler 0xee shows which bytes were written. The least size is one full stride plus the 4
    // bytes of the last row.
    std::vector<BYTE> exact(6 + 4, 0xee);
    ASSERT_EQ(converter->CopyPixels(&rect, 6, static_cast<UINT>(exact.size()), exact.data()), S_OK);
    const std::vector<BYTE> row1 = Row(source, 1);
    const std::vector<BYTE> row2 = Row(source, 2);
    // An 8-bit grey v widens to v * 257, so both bytes of a 16-bit pixel equal v whatever the byte
    // order. The two padding bytes between the rows must stay untouched.
    EXPECT_EQ(exact, (std::vector<BYTE>{row1[3], row1[3], row1[4], row1[4], 0xee, 0xee, row2[3], row2[3], row2[4], row2[4]}));
    EXPECT_EQ(converter->CopyPixels(&rect, 3, 64, exact.data()), E_INVALIDARG);
    EXPECT_EQ(converter->CopyPixels(&rect, 6, 9, exact.data()), E_INVALIDARG);
    // Starts inside the source, but 4 + 2 passes its width of 5.
    const WICRect outside{4, 0, 2, 1};
    EXPECT_EQ(converter->CopyPixels(&outside, 8, 64, exact.data()), E_INVALIDARG);
}

TEST_F(Converter, InitializeChecksItsArgumentsAndHappensOnce)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(2, 2, GUID_WICPixelFormat24bppBGR));
    const Reference<IWICFormatConverter> converter = MakeConverter();
    UINT width = 0;
    UINT height = 0;
    EXPECT_EQ(converter->GetSize(&width, &height), WINCODEC_ERR_NOTINITIALIZED);
    // Varies only the source, the format and the threshold, so each refusal below has a single
    // cause.
    const auto initialize = [&](IWICBitmapSource* source, REFWICPixelFormatGUID format, double threshold) {
        return converter->Initialize(source, format, WICBitmapDitherTypeNone, nullptr, threshold, WICBitmapPaletteTypeCustom);
    };
    EXPECT_EQ(initialize(nullptr, GUID_WICPixelFormat32bppBGRA, 0.0), E_INVALIDARG);
    EXPECT_EQ(initialize(bitmap.get(), GUID_WICPixelFormat32bppBGRA, 100.5), E_INVALIDARG);
    EXPECT_EQ(initialize(bitmap.get(), GUID_WICPixelFormatDontCare, 0.0), WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT);
    // A container's GUID is well formed but names no pixel format.
    EXPECT_EQ(initialize(bitmap.get(), GUID_ContainerFormatPng, 0.0), WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT);
    // Succeeds after four refusals, so a failed Initialize must leave the converter ready for
    // another try.
    EXPECT_EQ(initialize(bitmap.get(), GUID_WICPixelFormat32bppBGRA, 50.0), S_OK);
    EXPECT_EQ(initialize(bitmap.get(), GUID_WICPixelFormat32bppBGRA, 0.0), WINCODEC_ERR_WRONGSTATE);
    EXPECT_EQ(converter->GetSize(&width, &height), S_OK);
    EXPECT_EQ(width, 2u);
    EXPECT_EQ(height, 2u);
}

TEST_F(Converter, CanConvertAnswersForEveryPairOfFormatsWithPixels)
{
    const Reference<IWICFormatConverter> converter = MakeConverter();
    BOOL can = FALSE;
    EXPECT_EQ(converter->CanConvert(GUID_WICPixelFormat32bppCMYK, GUID_WICPixelFormat4bppIndexed, &can), S_OK);
    EXPECT_TRUE(can);
    // An impossible pair is an answer, not an error: the call succeeds and reports FALSE. Only the
    // missing output pointer below makes it fail.
    EXPECT_EQ(converter->CanConvert(GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormatDontCare, &can), S_OK);
    EXPECT_FALSE(can);
    EXPECT_EQ(converter->CanConvert(GUID_ContainerFormatBmp, GUID_WICPixelFormat24bppBGR, &can), S_OK);
    EXPECT_FALSE(can);
    EXPECT_EQ(converter->CanConvert(GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat24bppBGR, nullptr), E_INVALIDARG);
}
