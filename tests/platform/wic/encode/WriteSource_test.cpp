/*
 * Checks how a frame's WriteSource picks, converts and places pixels, using a BMP encoder over a
 * memory buffer. The fixture prepares an initialised frame, and a test may set its size or format
 * before it writes from a bitmap or a TestSource. Finish then commits frame and encoder and
 * decodes the file from the buffer, so that its rows and palette can be compared with the source.
 * Tests of refused calls stop at the result code.
 */
#include "EncodeTest.h"
#include "TestSource.h"

#include "support/Decoders.h"

#include <gtest/gtest.h>

namespace EncodeTesting {
namespace {

using Testing::Decoders::BmpFile;
using Testing::Decoders::DecodeBmp;

// A BMP encoder with one initialised frame over a memory stream of its own.
class WriteSourceTest : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        m_stream = MemoryStream(m_buffer);
        m_encoder = MakeEncoder(GUID_ContainerFormatBmp, m_stream.get());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // frame without checking it.
        ASSERT_EQ(m_encoder->CreateNewFrame(m_frame.Receive(), nullptr), S_OK);
        ASSERT_EQ(m_frame->Initialize(nullptr), S_OK);
    }

    void TearDown() override
    {
        // Released here, users before what they use, because the members' own destruction would
        // come after EncodeTest::TearDown.
        m_frame = Reference<IWICBitmapFrameEncode>();
        m_encoder = Reference<IWICBitmapEncoder>();
        m_stream = Reference<IWICStream>();
        EncodeTest::TearDown();
    }

    // The tests are subclasses and cannot reach the private member. The fixture keeps ownership of
    // the frame.
    IWICBitmapFrameEncode* Frame() const { return m_frame.get(); }

    // Both commits, then the BMP read back.
    std::optional<BmpFile> Finish()
    {
        // The frame has to be committed before the encoder, which completes the file. No more
        // lines can be written afterwards, so a test calls this last.
        EXPECT_EQ(m_frame->Commit(), S_OK);
        EXPECT_EQ(m_encoder->Commit(), S_OK);
        // The buffer is far larger than the file. The stream's position after the commits marks
        // where the file ends, and the rest is cut off.
        const std::vector<BYTE> bytes(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(Position(m_stream.get())));
        return DecodeBmp(bytes);
    }

private:
    // 65536 bytes, fixed for the whole test: a memory stream cannot grow, so a larger picture
    // needs a larger buffer here. Declared before the stream, so it is destroyed after it.
    std::vector<BYTE> m_buffer = std::vector<BYTE>(1 << 16);
    Reference<IWICStream> m_stream;
    Reference<IWICBitmapEncoder> m_encoder;
    Reference<IWICBitmapFrameEncode> m_frame;
};

// Cuts the expected bytes of one row out of the source, with the row given before the column. It
// works for formats of whole bytes per pixel and expects the range to lie within the row.
std::vector<BYTE> RowPart(const Pixels& pixels, UINT y, UINT x, UINT count, UINT bytesPerPixel)
{
    const auto start = pixels.bytes.begin() + static_cast<std::ptrdiff_t>(std::size_t{y} * pixels.stride + std::size_t{x} * bytesPerPixel);
    return std::vector<BYTE>(start, start + static_cast<std::ptrdiff_t>(std::size_t{count} * bytesPerPixel));
}

TEST_F(WriteSourceTest, ASourceThatIsNoBitmapIsCopiedOnce)
{
    // Five pixels of 3 bytes make 15, which BMP pads to 16 in the file. The comparison is with the
    // 15 bytes of pixels alone.
    const Pixels pixels = Pattern(5, 3, GUID_WICPixelFormat24bppBGR);
    const auto source = Reference<TestSource>::Adopt(new TestSource(pixels));
    ASSERT_EQ(Frame()->WriteSource(source.get(), nullptr), S_OK);
    EXPECT_EQ(source->Copies(), 1);
    const std::optional<BmpFile> bmp = Finish();
    ASSERT_TRUE(bmp);
    ASSERT_EQ(bmp->width, 5);
    for (UINT y = 0; y < 3; ++y)
        EXPECT_EQ(bmp->rows[y], RowPart(pixels, y, 0, 5, 3)) << y;
}

TEST_F(WriteSourceTest, WithoutSetSizeTheRectangleIsTheFrame)
{
    const Pixels pixels = Pattern(4, 4, GUID_WICPixelFormat24bppBGR);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    // Two columns and three lines starting at (1, 1). With no size set the frame becomes 2 by 3,
    // and its line y holds source line y + 1 from column 1 on.
    WICRect rect{1, 1, 2, 3};
    ASSERT_EQ(Frame()->WriteSource(bitmap.get(), &rect), S_OK);
    const std::optional<BmpFile> bmp = Finish();
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width, 2);
    EXPECT_EQ(bmp->height, 3);
    for (UINT y = 0; y < 3; ++y)
        EXPECT_EQ(bmp->rows[y], RowPart(pixels, y + 1, 1, 2, 3)) << y;
}

TEST_F(WriteSourceTest, ColumnsAndLinesPastTheFrameAreIgnored)
{
    const Pixels pixels = Pattern(6, 6, GUID_WICPixelFormat24bppBGR);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    // The frame keeps the upper left 3 by 2 of the 6 by 6 source. The surplus is dropped without
    // an error.
    ASSERT_EQ(Frame()->SetSize(3, 2), S_OK);
    ASSERT_EQ(Frame()->WriteSource(bitmap.get(), nullptr), S_OK);
    const std::optional<BmpFile> bmp = Finish();
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width, 3);
    EXPECT_EQ(bmp->height, 2);
    EXPECT_EQ(bmp->rows[1], RowPart(pixels, 1, 0, 3, 3));
}

TEST_F(WriteSourceTest, ANarrowerSourceDoesNotMatchTheFrame)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(2, 4, GUID_WICPixelFormat24bppBGR));
    // Two columns cannot fill three. A source that is too wide is cropped, but one that is too
    // narrow is refused.
    ASSERT_EQ(Frame()->SetSize(3, 4), S_OK);
    EXPECT_EQ(Frame()->WriteSource(bitmap.get(), nullptr), WINCODEC_ERR_SOURCERECTDOESNOTMATCHDIMENSIONS);
}

TEST_F(WriteSourceTest, RectanglesOutsideTheSourceAreRefused)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(4, 4, GUID_WICPixelFormat24bppBGR));
    // In turn: a negative start, columns up to 3 + 2 = 5 of 4, lines up to 3 + 2 = 5 of 4, and an
    // empty width.
    for (WICRect rect : {WICRect{-1, 0, 2, 2}, WICRect{3, 0, 2, 2}, WICRect{0, 3, 4, 2}, WICRect{0, 0, 0, 2}}) {
        EXPECT_EQ(Frame()->WriteSource(bitmap.get(), &rect), E_INVALIDARG) << rect.X << "," << rect.Y;
    }
    EXPECT_EQ(Frame()->WriteSource(nullptr, nullptr), E_INVALIDARG);
}

TEST_F(WriteSourceTest, RepeatedWritesFillTheFrameLineByLine)
{
    const Pixels pixels = Pattern(4, 6, GUID_WICPixelFormat24bppBGR);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    ASSERT_EQ(Frame()->SetSize(4, 4), S_OK);
    WICRect bottom{0, 4, 4, 2};
    WICRect top{0, 0, 4, 2};
    ASSERT_EQ(Frame()->WriteSource(bitmap.get(), &bottom), S_OK);
    ASSERT_EQ(Frame()->WriteSource(bitmap.get(), &top), S_OK);
    EXPECT_EQ(Frame()->WriteSource(bitmap.get(), &top), WINCODEC_ERR_CODECTOOMANYSCANLINES);
    const std::optional<BmpFile> bmp = Finish();
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->rows[0], RowPart(pixels, 4, 0, 4, 3));
    EXPECT_EQ(bmp->rows[1], RowPart(pixels, 5, 0, 4, 3));
    EXPECT_EQ(bmp->rows[2], RowPart(pixels, 0, 0, 4, 3));
    EXPECT_EQ(bmp->rows[3], RowPart(pixels, 1, 0, 4, 3));
}

TEST_F(WriteSourceTest, TheSourcesResolutionIsTakenWithoutSetResolution)
{
    const auto source = Reference<TestSource>::Adopt(new TestSource(Pattern(2, 2, GUID_WICPixelFormat24bppBGR), {}, 200.0));
    ASSERT_EQ(Frame()->WriteSource(source.get(), nullptr), S_OK);
    const std::optional<BmpFile> bmp = Finish();
    ASSERT_TRUE(bmp);
    // BMP stores pixels per metre: 200 / 0.0254 is 7874.02, rounded to 7874.
    EXPECT_EQ(bmp->pixelsPerMetreX, 7874);
}

TEST_F(WriteSourceTest, IndexedSourcesBringTheirPalette)
{
    const Pixels pixels = Pattern(4, 2, GUID_WICPixelFormat8bppIndexed);
    std::vector<WICColor> palette(256);
    // Red rises while blue falls, so no two entries are alike and a shifted or swapped palette
    // would show. Entry 200 is 0xFFC80037.
    for (UINT index = 0; index < 256; ++index)
        palette[index] = 0xFF000000u | index << 16 | (255 - index);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels, palette);
    ASSERT_EQ(Frame()->WriteSource(bitmap.get(), nullptr), S_OK);
    const std::optional<BmpFile> bmp = Finish();
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->bitCount, 8u);
    ASSERT_EQ(bmp->palette.size(), 256u);
    // The alpha byte is masked off, as the decoded palette carries zero there.
    EXPECT_EQ(bmp->palette[200], palette[200] & 0x00FFFFFFu);
    EXPECT_EQ(bmp->rows[1], RowPart(pixels, 1, 0, 4, 1));
}

TEST_F(WriteSourceTest, IndexedSourcesAreExpandedThroughTheirPalette)
{
    // Pixels are packed from the high bits down, so the byte holds the indices 0, 1, 2 and 3. With
    // a width of three the last one is padding, and its colour must not appear in the output.
    Pixels pixels{3, 1, GUID_WICPixelFormat2bppIndexed, 4, {0b00011011, 0, 0, 0}};
    const auto source = Reference<TestSource>::Adopt(new TestSource(pixels, {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0xFF123456u}));
    GUID format = GUID_WICPixelFormat24bppBGR;
    ASSERT_EQ(Frame()->SetPixelFormat(&format), S_OK);
    ASSERT_EQ(Frame()->WriteSource(source.get(), nullptr), S_OK);
    const std::optional<BmpFile> bmp = Finish();
    ASSERT_TRUE(bmp);
    // Entries 0, 1 and 2 are blue, green and red, written here in the byte order blue, green, red.
    EXPECT_EQ(bmp->rows[0], (std::vector<BYTE>{0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF}));
}

TEST_F(WriteSourceTest, AnIndexedFrameWithoutPaletteGetsOneFromThePixels)
{
    Pixels pixels{8, 1, GUID_WICPixelFormat24bppBGR, 24, std::vector<BYTE>(24)};
    // Whitens pixels 0, 3 and 6, three bytes each, and leaves the others black. Two colours are
    // just what a 1-bit palette can hold.
    for (UINT x = 0; x < 8; x += 3)
        std::fill_n(pixels.bytes.begin() + x * 3, 3, BYTE{255});
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    GUID format = GUID_WICPixelFormat1bppIndexed;
    ASSERT_EQ(Frame()->SetPixelFormat(&format), S_OK);
    ASSERT_EQ(Frame()->WriteSource(bitmap.get(), nullptr), S_OK);
    const std::optional<BmpFile> bmp = Finish();
    ASSERT_TRUE(bmp);
    ASSERT_EQ(bmp->palette.size(), 2u);
    // The order of the two palette entries is left open, so each pixel is looked up through the
    // palette instead of comparing bits. Pixel 0 is the highest bit, hence the shift by 7 - x.
    const BYTE bits = bmp->rows[0][0];
    for (UINT x = 0; x < 8; ++x) {
        const WICColor colour = bmp->palette[(bits >> (7 - x)) & 1];
        EXPECT_EQ(colour, x % 3 == 0 ? 0x00FFFFFFu : 0x00000000u) << x;
    }
}

TEST_F(WriteSourceTest, SourcesWithoutPixelsAreRefused)
{
    // This format says nothing about the layout of the pixels, so there is nothing to convert
    // from, even though the source has a size and bytes.
    Pixels pixels{1, 1, GUID_WICPixelFormatDontCare, 4, std::vector<BYTE>(4)};
    const auto source = Reference<TestSource>::Adopt(new TestSource(pixels));
    EXPECT_EQ(Frame()->WriteSource(source.get(), nullptr), WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT);
}

TEST_F(WriteSourceTest, ABitmapTheCallerHasLockedForReadingIsEncoded)
{
    const Pixels pixels = Pattern(3, 3, GUID_WICPixelFormat24bppBGR);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    Reference<IWICBitmapLock> lock;
    // Held across WriteSource, which therefore has to manage with read access that can be shared.
    ASSERT_EQ(bitmap->Lock(nullptr, WICBitmapLockRead, lock.Receive()), S_OK);
    ASSERT_EQ(Frame()->WriteSource(bitmap.get(), nullptr), S_OK);
    // Given back before the commits, so that Finish runs without the caller's lock.
    lock = Reference<IWICBitmapLock>();
    const std::optional<BmpFile> bmp = Finish();
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->rows[2], RowPart(pixels, 2, 0, 3, 3));
}

TEST_F(WriteSourceTest, TheBitmapIsFreeOnceTheEncoderIsDone)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(3, 3, GUID_WICPixelFormat24bppBGR));
    ASSERT_EQ(Frame()->WriteSource(bitmap.get(), nullptr), S_OK);
    ASSERT_TRUE(Finish());
    // A write lock is granted when no other lock is held, so its success shows that none taken for
    // the encoding is left.
    Reference<IWICBitmapLock> lock;
    EXPECT_EQ(bitmap->Lock(nullptr, WICBitmapLockWrite, lock.Receive()), S_OK);
}

} // namespace
} // namespace EncodeTesting
