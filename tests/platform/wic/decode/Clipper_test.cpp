/*
 * Checks the clipper by comparing what it yields with the same region read straight from the
 * source bitmap. A test makes a patterned bitmap, initializes a clipper on it with a rectangle,
 * then reads through the clipper. Initialize has to succeed before size, pixels, resolution or
 * palette can be asked for, and it succeeds once per clipper.
 */
#include "DecodeTest.h"

using namespace DecodeTesting;

namespace {

class Clipper : public DecodeTest {
protected:
    // The rectangle's pixels of a source, through the source's own CopyPixels.
    static Pixels Region(IWICBitmapSource* source, const WICRect& rect, REFWICPixelFormatGUID format)
    {
        // The width and height are cast to unsigned for the buffer size, so the rectangle must not
        // have negative sides.
        Pixels pixels{static_cast<UINT>(rect.Width), static_cast<UINT>(rect.Height), format,
                      DefaultStride(format, static_cast<UINT>(rect.Width))};
        pixels.bytes.assign(std::size_t{pixels.stride} * pixels.height, 0);
        EXPECT_EQ(source->CopyPixels(&rect, pixels.stride, static_cast<UINT>(pixels.bytes.size()), pixels.bytes.data()), S_OK);
        return pixels;
    }
};

} // namespace

TEST_F(Clipper, YieldsTheClippedRegionsPixels)
{
    struct Case {
        const GUID* format;
        WICRect rect;
    };
    // 1-bit pixels starting mid-byte, and whole-byte pixels.
    for (const Case& c : {Case{&GUID_WICPixelFormat32bppBGRA, {2, 1, 4, 3}}, Case{&GUID_WICPixelFormatBlackWhite, {3, 2, 9, 2}}}) {
        // The 1-bit clip starts at bit 3 and is 9 pixels wide, so the clipper has to shift bits
        // across byte borders. Both rectangles lie within 13 x 5.
        const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(13, 5, *c.format));
        const Reference<IWICBitmapClipper> clipper = MakeClipper();
        ASSERT_EQ(clipper->Initialize(bitmap.get(), &c.rect), S_OK);
        const Pixels clipped = ReadPixels(clipper.get());
        EXPECT_EQ(clipped.width, UINT(c.rect.Width));
        EXPECT_EQ(clipped.height, UINT(c.rect.Height));
        EXPECT_EQ(clipped.format, *c.format);
        EXPECT_EQ(clipped.bytes, Region(bitmap.get(), c.rect, *c.format).bytes);

        // A rectangle of the clip is in the clip's coordinates.
        const WICRect inner{1, 1, 2, 1};
        // The clip's origin is added to the inner one: for the clip at 2, 1 the inner 1, 1 is 3, 2
        // in the bitmap.
        const WICRect outer{c.rect.X + 1, c.rect.Y + 1, 2, 1};
        EXPECT_EQ(Region(clipper.get(), inner, *c.format).bytes, Region(bitmap.get(), outer, *c.format).bytes);
    }
}

TEST_F(Clipper, ResolutionAndPaletteComeFromTheSource)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(4, 4, GUID_WICPixelFormat8bppIndexed));
    ASSERT_EQ(bitmap->SetResolution(72.0, 144.0), S_OK);
    ASSERT_EQ(bitmap->SetPalette(MakePalette({0xff010203, 0xff040506}).get()), S_OK);
    const Reference<IWICBitmapClipper> clipper = MakeClipper();
    const WICRect rect{1, 1, 2, 2};
    ASSERT_EQ(clipper->Initialize(bitmap.get(), &rect), S_OK);
    double dpiX = 0.0;
    double dpiY = 0.0;
    EXPECT_EQ(clipper->GetResolution(&dpiX, &dpiY), S_OK);
    EXPECT_EQ(dpiX, 72.0);
    EXPECT_EQ(dpiY, 144.0);
    EXPECT_EQ(PaletteOf(clipper.get()), (std::vector<WICColor>{0xff010203, 0xff040506}));
}

TEST_F(Clipper, TheRectangleMustLieInsideTheSourceAndBeSetOnce)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(4, 3, GUID_WICPixelFormat24bppBGR));
    const Reference<IWICBitmapClipper> clipper = MakeClipper();
    UINT width = 0;
    UINT height = 0;
    EXPECT_EQ(clipper->GetSize(&width, &height), WINCODEC_ERR_NOTINITIALIZED);

    // In order: a negative origin, 3 + 2 past the width of 4, 2 + 2 past the height of 3, no
    // width, and a negative height.
    const WICRect refused[] = {{-1, 0, 2, 2}, {3, 0, 2, 1}, {0, 2, 1, 2}, {0, 0, 0, 1}, {0, 0, 1, -1}};
    for (const WICRect& rect : refused)
        EXPECT_EQ(clipper->Initialize(bitmap.get(), &rect), E_INVALIDARG) << rect.X << "," << rect.Y;
    const WICRect whole{0, 0, 4, 3};
    EXPECT_EQ(clipper->Initialize(nullptr, &whole), E_INVALIDARG);
    EXPECT_EQ(clipper->Initialize(bitmap.get(), nullptr), E_INVALIDARG);
    // The refused calls above must leave the clipper uninitialized, or this one would report the
    // wrong state.
    EXPECT_EQ(clipper->Initialize(bitmap.get(), &whole), S_OK);
    EXPECT_EQ(clipper->Initialize(bitmap.get(), &whole), WINCODEC_ERR_WRONGSTATE);

    const WICRect pastTheClip{0, 0, 5, 1};
    std::vector<BYTE> buffer(64);
    // Five 24-bit pixels take 15 bytes, so stride and buffer suffice and only the rectangle can be
    // the reason.
    EXPECT_EQ(clipper->CopyPixels(&pastTheClip, 16, 64, buffer.data()), E_INVALIDARG);
}

TEST_F(Clipper, KeepsItsSourceAlive)
{
    Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(3, 3, GUID_WICPixelFormat8bppGray));
    const Pixels expected = Region(bitmap.get(), {1, 1, 2, 2}, GUID_WICPixelFormat8bppGray);
    const Reference<IWICBitmapClipper> clipper = MakeClipper();
    const WICRect rect{1, 1, 2, 2};
    ASSERT_EQ(clipper->Initialize(bitmap.get(), &rect), S_OK);
    // Drops the test's own reference, so the clipper's must keep the bitmap alive. The expected
    // pixels were read beforehand.
    bitmap = Reference<IWICBitmap>();
    EXPECT_EQ(ReadPixels(clipper.get()).bytes, expected.bytes);
}
