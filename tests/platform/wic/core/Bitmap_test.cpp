#include "KnownFormats.h"
#include "WicTest.h"

#include "support/PalettelessSource.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace {

using BitmapTest = WicTest;

TEST_F(BitmapTest, EveryPublishedFormatMakesAZeroedBitmapOfWicsStride)
{
    for (const KnownFormat& format : knownFormats) {
        for (const UINT width : {1u, 7u, 13u}) {
            const UINT height = 3;
            const Owned<IWICBitmap> bitmap = MakeBitmap(width, height, format.guid);
            ASSERT_TRUE(bitmap) << format.name;
            UINT w = 0;
            UINT h = 0;
            WICPixelFormatGUID guid{};
            EXPECT_EQ(bitmap->GetSize(&w, &h), S_OK);
            EXPECT_EQ(bitmap->GetPixelFormat(&guid), S_OK);
            EXPECT_EQ(w, width);
            EXPECT_EQ(h, height);
            EXPECT_EQ(guid, format.guid) << format.name;

            Owned<IWICBitmapLock> lock;
            ASSERT_EQ(bitmap->Lock(nullptr, WICBitmapLockRead, lock.out()), S_OK);
            UINT stride = 0;
            EXPECT_EQ(lock->GetStride(&stride), S_OK);
            EXPECT_EQ(stride, ExpectedStride(format.bitsPerPixel, width)) << format.name << " width " << width;
            const LockedBytes bytes = DataOf(lock.get());
            EXPECT_EQ(bytes.size, stride * height) << format.name << " width " << width;
            EXPECT_TRUE(std::all_of(bytes.data, bytes.data + bytes.size, [](BYTE b) { return b == 0; })) << format.name;
        }
    }
}

TEST_F(BitmapTest, UnknownFormatsAndDontCareAreUnsupported)
{
    static constexpr GUID unknown{0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};
    for (const GUID* format : {&GUID_WICPixelFormatDontCare, &unknown, &GUID_ContainerFormatPng}) {
        IWICBitmap* bitmap = Unset<IWICBitmap>();
        EXPECT_EQ(Factory()->CreateBitmap(4, 4, *format, WICBitmapCacheOnLoad, &bitmap), WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT);
        EXPECT_EQ(bitmap, nullptr);
    }
}

TEST_F(BitmapTest, RefusesSizesItCannotHold)
{
    constexpr UINT most = std::numeric_limits<UINT>::max();
    const struct {
        const char* name;
        UINT width;
        UINT height;
        const GUID& format;
        HRESULT expected;
    } cases[] = {
        {"zero width", 0, 10, GUID_WICPixelFormat32bppPBGRA, E_INVALIDARG},
        {"zero height", 10, 0, GUID_WICPixelFormat32bppPBGRA, E_INVALIDARG},
        {"row beyond 32 bits", most, 1, GUID_WICPixelFormat32bppPBGRA, WINCODEC_ERR_VALUEOVERFLOW},
        {"widest row of 144 bits", 0x0E38E38F, 1, GUID_WICPixelFormat144bpp8ChannelsAlpha, WINCODEC_ERR_VALUEOVERFLOW},
        {"whole beyond 32 bits", 65536, 65536, GUID_WICPixelFormat32bppPBGRA, WINCODEC_ERR_VALUEOVERFLOW},
        {"exactly 4 GiB", 0x40000000, 4, GUID_WICPixelFormat8bppGray, WINCODEC_ERR_VALUEOVERFLOW},
        {"tall rows padded to 4 bytes", 1, 0x40000000, GUID_WICPixelFormat8bppGray, WINCODEC_ERR_VALUEOVERFLOW},
        {"width beyond a WICRect", 0x80000000u, 1, GUID_WICPixelFormatBlackWhite, WINCODEC_ERR_VALUEOVERFLOW},
        {"height beyond a WICRect", 1, most, GUID_WICPixelFormatBlackWhite, WINCODEC_ERR_VALUEOVERFLOW},
    };
    for (const auto& c : cases) {
        IWICBitmap* bitmap = Unset<IWICBitmap>();
        EXPECT_EQ(Factory()->CreateBitmap(c.width, c.height, c.format, WICBitmapCacheOnLoad, &bitmap), c.expected) << c.name;
        EXPECT_EQ(bitmap, nullptr) << c.name;
    }
}

TEST_F(BitmapTest, EveryCacheOptionIsAcceptedAndOthersAreNot)
{
    for (const auto option : {WICBitmapNoCache, WICBitmapCacheOnDemand, WICBitmapCacheOnLoad}) {
        Owned<IWICBitmap> bitmap;
        EXPECT_EQ(Factory()->CreateBitmap(2, 2, GUID_WICPixelFormat32bppBGR, option, bitmap.out()), S_OK) << option;
    }
    Owned<IWICBitmap> bitmap;
    EXPECT_EQ(Factory()->CreateBitmap(2, 2, GUID_WICPixelFormat32bppBGR, static_cast<WICBitmapCreateCacheOption>(3), bitmap.out()),
              E_INVALIDARG);
}

TEST_F(BitmapTest, ResolutionIs96ByDefaultAndKeepsWhatIsSet)
{
    const Owned<IWICBitmap> bitmap = MakeBitmap(2, 2, GUID_WICPixelFormat32bppPBGRA);
    double x = 0;
    double y = 0;
    ASSERT_EQ(bitmap->GetResolution(&x, &y), S_OK);
    EXPECT_EQ(x, 96.0);
    EXPECT_EQ(y, 96.0);
    ASSERT_EQ(bitmap->SetResolution(300.0, 72.5), S_OK);
    ASSERT_EQ(bitmap->GetResolution(&x, &y), S_OK);
    EXPECT_EQ(x, 300.0);
    EXPECT_EQ(y, 72.5);
    for (const double bad : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(bitmap->SetResolution(bad, 96.0), E_INVALIDARG) << bad;
        EXPECT_EQ(bitmap->SetResolution(96.0, bad), E_INVALIDARG) << bad;
    }
    ASSERT_EQ(bitmap->GetResolution(&x, &y), S_OK);
    EXPECT_EQ(x, 300.0);
    EXPECT_EQ(bitmap->GetResolution(nullptr, &y), E_POINTER);
}

// What CopyPalette gives: its result and, when it succeeds, the palette's type and colours.
struct PaletteOf {
    HRESULT copied;
    WICBitmapPaletteType type;
    std::vector<WICColor> colors;
};

PaletteOf CopiedPalette(IWICBitmap* bitmap, IWICPalette* target)
{
    PaletteOf palette{bitmap->CopyPalette(target), WICBitmapPaletteTypeCustom, {}};
    if (SUCCEEDED(palette.copied)) {
        EXPECT_EQ(target->GetType(&palette.type), S_OK);
        palette.colors = ColoursOf(target);
    }
    return palette;
}

TEST_F(BitmapTest, ANewIndexedBitmapHasTheGrayRampOfItsIndicesAndOtherFormatsNoPalette)
{
    const struct {
        GUID format;
        HRESULT copied;
        WICBitmapPaletteType type;
        UINT count;
    } cases[] = {
        {GUID_WICPixelFormat1bppIndexed, S_OK, WICBitmapPaletteTypeFixedBW, 2},
        {GUID_WICPixelFormat2bppIndexed, S_OK, WICBitmapPaletteTypeFixedGray4, 4},
        {GUID_WICPixelFormat4bppIndexed, S_OK, WICBitmapPaletteTypeFixedGray16, 16},
        {GUID_WICPixelFormat8bppIndexed, S_OK, WICBitmapPaletteTypeFixedGray256, 256},
        {GUID_WICPixelFormatBlackWhite, WINCODEC_ERR_PALETTEUNAVAILABLE, WICBitmapPaletteTypeCustom, 0},
        {GUID_WICPixelFormat8bppGray, WINCODEC_ERR_PALETTEUNAVAILABLE, WICBitmapPaletteTypeCustom, 0},
        {GUID_WICPixelFormat32bppPBGRA, WINCODEC_ERR_PALETTEUNAVAILABLE, WICBitmapPaletteTypeCustom, 0},
    };
    const Owned<IWICPalette> target = MakePalette();
    std::vector<BYTE> pixels(8, 0);
    for (const auto& c : cases) {
        const Owned<IWICBitmap> created = MakeBitmap(3, 2, c.format);
        Owned<IWICBitmap> fromMemory;
        ASSERT_EQ(Factory()->CreateBitmapFromMemory(1, 1, c.format, 8, 8, pixels.data(), fromMemory.out()), S_OK);
        for (IWICBitmap* bitmap : {created.get(), fromMemory.get()}) {
            const PaletteOf palette = CopiedPalette(bitmap, target.get());
            ASSERT_EQ(palette.copied, c.copied) << c.count;
            EXPECT_EQ(palette.type, c.type) << c.count;
            ASSERT_EQ(palette.colors.size(), c.count);
            // Evenly spaced opaque grays from black to white.
            for (UINT i = 0; i < c.count; ++i) {
                const WICColor level = i * 255 / (c.count - 1);
                EXPECT_EQ(palette.colors[i], 0xFF000000u | level << 16 | level << 8 | level) << c.count << " entry " << i;
            }
        }
    }
}

// The gray ramp is for new bitmaps only: a copy has its source's palette, or none like its source.
TEST_F(BitmapTest, ABitmapFromASourceTakesTheSourcesPaletteOrNone)
{
    const Owned<IWICBitmap> original = MakeBitmap(2, 2, GUID_WICPixelFormat8bppIndexed);
    const Owned<IWICPalette> custom = MakePalette();
    WICColor colors[] = {0xFF102030u, 0x80405060u};
    ASSERT_EQ(custom->InitializeCustom(colors, 2), S_OK);
    ASSERT_EQ(original->SetPalette(custom.get()), S_OK);
    Owned<IWICBitmapSource> palettelessSource;
    *palettelessSource.out() = new Testing::PalettelessSource(original.get());

    const Owned<IWICPalette> target = MakePalette();
    Owned<IWICBitmap> copy;
    ASSERT_EQ(Factory()->CreateBitmapFromSourceRect(original.get(), 1, 0, 1, 2, copy.out()), S_OK);
    EXPECT_EQ(CopiedPalette(copy.get(), target.get()).colors, (std::vector<WICColor>{0xFF102030u, 0x80405060u}));
    ASSERT_EQ(Factory()->CreateBitmapFromSource(palettelessSource.get(), WICBitmapCacheOnLoad, copy.out()), S_OK);
    EXPECT_EQ(copy->CopyPalette(target.get()), WINCODEC_ERR_PALETTEUNAVAILABLE);
    ASSERT_EQ(Factory()->CreateBitmapFromSourceRect(palettelessSource.get(), 0, 0, 1, 1, copy.out()), S_OK);
    EXPECT_EQ(copy->CopyPalette(target.get()), WINCODEC_ERR_PALETTEUNAVAILABLE);
}

TEST_F(BitmapTest, SetPaletteReplacesThePaletteWithACopyOfItsOwn)
{
    const Owned<IWICBitmap> bitmap = MakeBitmap(2, 2, GUID_WICPixelFormat8bppIndexed);
    const Owned<IWICPalette> target = MakePalette();
    const Owned<IWICPalette> source = MakePalette();
    ASSERT_EQ(source->InitializePredefined(WICBitmapPaletteTypeFixedGray16, FALSE), S_OK);
    ASSERT_EQ(bitmap->SetPalette(source.get()), S_OK);
    ASSERT_EQ(source->InitializePredefined(WICBitmapPaletteTypeFixedBW, FALSE), S_OK);

    const PaletteOf palette = CopiedPalette(bitmap.get(), target.get());
    EXPECT_EQ(palette.type, WICBitmapPaletteTypeFixedGray16);
    EXPECT_EQ(palette.colors.size(), 16u);

    EXPECT_EQ(bitmap->CopyPalette(nullptr), E_INVALIDARG);
    EXPECT_EQ(bitmap->SetPalette(nullptr), E_INVALIDARG);
    const Owned<IWICPalette> empty = MakePalette();
    EXPECT_EQ(bitmap->SetPalette(empty.get()), WINCODEC_ERR_PALETTEUNAVAILABLE);
    EXPECT_EQ(CopiedPalette(bitmap.get(), target.get()).type, WICBitmapPaletteTypeFixedGray16);
}

// A 4 x 3 bitmap of 24bppBGR whose bytes count up from 1.
Owned<IWICBitmap> CountingBitmap(IWICImagingFactory* factory)
{
    std::vector<BYTE> pixels(12 * 3);
    std::iota(pixels.begin(), pixels.end(), BYTE{1});
    Owned<IWICBitmap> bitmap;
    EXPECT_EQ(factory->CreateBitmapFromMemory(4, 3, GUID_WICPixelFormat24bppBGR, 12, static_cast<UINT>(pixels.size()),
                                              pixels.data(), bitmap.out()),
              S_OK);
    return bitmap;
}

TEST_F(BitmapTest, CopyPixelsCopiesARegionIntoTheCallersRows)
{
    const Owned<IWICBitmap> bitmap = CountingBitmap(Factory());
    const WICRect region{1, 1, 2, 2};
    std::vector<BYTE> buffer(8 + 6, 0xEE);
    ASSERT_EQ(bitmap->CopyPixels(&region, 8, static_cast<UINT>(buffer.size()), buffer.data()), S_OK);
    const std::vector<BYTE> expected = {16, 17, 18, 19, 20, 21, 0xEE, 0xEE, 28, 29, 30, 31, 32, 33};
    EXPECT_EQ(buffer, expected);
}

TEST_F(BitmapTest, CopyPixelsWritesNothingPastTheCallersBuffer)
{
    const Owned<IWICBitmap> bitmap = CountingBitmap(Factory());
    // Exactly stride * (height - 1) + one row, followed by guard bytes that must stay untouched.
    std::vector<BYTE> buffer(16 * 2 + 12 + 4, 0xEE);
    ASSERT_EQ(bitmap->CopyPixels(nullptr, 16, 16 * 2 + 12, buffer.data()), S_OK);
    EXPECT_EQ(buffer[16 * 2 + 11], 36);
    EXPECT_TRUE(std::all_of(buffer.end() - 4, buffer.end(), [](BYTE b) { return b == 0xEE; }));
}

TEST_F(BitmapTest, CopyPixelsRefusesBadRegionsStridesAndBuffers)
{
    const Owned<IWICBitmap> bitmap = CountingBitmap(Factory());
    std::vector<BYTE> buffer(64);
    const UINT size = static_cast<UINT>(buffer.size());
    const struct {
        const char* name;
        WICRect region;
        UINT stride;
        UINT size;
    } cases[] = {
        {"negative x", {-1, 0, 2, 2}, 12, size},
        {"negative y", {0, -1, 2, 2}, 12, size},
        {"zero width", {0, 0, 0, 2}, 12, size},
        {"negative height", {0, 0, 2, -2}, 12, size},
        {"beyond the right edge", {3, 0, 2, 1}, 12, size},
        {"beyond the bottom edge", {0, 2, 1, 2}, 12, size},
        {"overflowing extent", {1, 0, std::numeric_limits<INT>::max(), 1}, 12, size},
        {"stride below one row", {0, 0, 4, 3}, 11, size},
        {"buffer below the rows", {0, 0, 4, 3}, 12, 12 * 2 + 11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bitmap->CopyPixels(&c.region, c.stride, c.size, buffer.data()), E_INVALIDARG) << c.name;
    EXPECT_EQ(bitmap->CopyPixels(nullptr, 12, size, nullptr), E_INVALIDARG);
}

TEST_F(BitmapTest, CopyPixelsOfSubByteFormatsStartsEachRowAtItsFirstPixel)
{
    // 1 bit per pixel: the row 1011 0011 1000 1111.
    std::vector<BYTE> row = {0xB3, 0x8F};
    Owned<IWICBitmap> bitmap;
    ASSERT_EQ(Factory()->CreateBitmapFromMemory(16, 1, GUID_WICPixelFormatBlackWhite, 2, 2, row.data(), bitmap.out()), S_OK);
    const WICRect region{3, 0, 10, 1};
    std::vector<BYTE> copy(2);
    ASSERT_EQ(bitmap->CopyPixels(&region, 2, 2, copy.data()), S_OK);
    // Pixels 3 to 12 are 10 0111 0001: the top ten bits of the copy.
    EXPECT_EQ(copy[0], 0x9C);
    EXPECT_EQ(copy[1] & 0xC0, 0x40);
}

TEST_F(BitmapTest, MissingOutPointersAreRefused)
{
    const Owned<IWICBitmap> bitmap = MakeBitmap(2, 2, GUID_WICPixelFormat32bppPBGRA);
    UINT value = 0;
    EXPECT_EQ(bitmap->GetSize(nullptr, &value), E_POINTER);
    EXPECT_EQ(bitmap->GetSize(&value, nullptr), E_POINTER);
    EXPECT_EQ(bitmap->GetPixelFormat(nullptr), E_POINTER);
    EXPECT_EQ(bitmap->Lock(nullptr, WICBitmapLockRead, nullptr), E_POINTER);
}

TEST_F(BitmapTest, ABitmapAnswersForItsInterfacesOnly)
{
    const Owned<IWICBitmap> bitmap = MakeBitmap(2, 2, GUID_WICPixelFormat32bppPBGRA);
    EXPECT_TRUE(bitmap.As<IWICBitmapSource>());
    EXPECT_TRUE(bitmap.As<IUnknown>());
    EXPECT_FALSE(bitmap.As<IWICBitmapLock>());
}

TEST_F(BitmapTest, FromSourceCopiesPixelsResolutionAndPalette)
{
    const Owned<IWICBitmap> source = CountingBitmap(Factory());
    ASSERT_EQ(source->SetResolution(150.0, 75.0), S_OK);
    Owned<IWICBitmap> copy;
    ASSERT_EQ(Factory()->CreateBitmapFromSource(source.get(), WICBitmapCacheOnLoad, copy.out()), S_OK);

    {
        Owned<IWICBitmapLock> lock;
        ASSERT_EQ(source->Lock(nullptr, WICBitmapLockWrite, lock.out()), S_OK);
        DataOf(lock.get()).data[0] = 0xFF;
    }
    std::vector<BYTE> pixels(12 * 3);
    ASSERT_EQ(copy->CopyPixels(nullptr, 12, static_cast<UINT>(pixels.size()), pixels.data()), S_OK);
    std::vector<BYTE> expected(12 * 3);
    std::iota(expected.begin(), expected.end(), BYTE{1});
    EXPECT_EQ(pixels, expected);
    double x = 0;
    double y = 0;
    ASSERT_EQ(copy->GetResolution(&x, &y), S_OK);
    EXPECT_EQ(x, 150.0);
    EXPECT_EQ(y, 75.0);

    const Owned<IWICBitmap> indexed = MakeBitmap(3, 1, GUID_WICPixelFormat2bppIndexed);
    const Owned<IWICPalette> palette = MakePalette();
    WICColor colors[] = {0xFF102030u, 0x80405060u, 0xFFFFFFFFu};
    ASSERT_EQ(palette->InitializeCustom(colors, 3), S_OK);
    ASSERT_EQ(indexed->SetPalette(palette.get()), S_OK);
    Owned<IWICBitmap> indexedCopy;
    ASSERT_EQ(Factory()->CreateBitmapFromSource(indexed.get(), WICBitmapNoCache, indexedCopy.out()), S_OK);
    const Owned<IWICPalette> copied = MakePalette();
    ASSERT_EQ(indexedCopy->CopyPalette(copied.get()), S_OK);
    EXPECT_EQ(ColoursOf(copied.get()), ColoursOf(palette.get()));
}

TEST_F(BitmapTest, FromSourceRectCopiesTheRectangleAndRefusesOneOutside)
{
    const Owned<IWICBitmap> source = CountingBitmap(Factory());
    Owned<IWICBitmap> copy;
    ASSERT_EQ(Factory()->CreateBitmapFromSourceRect(source.get(), 2, 1, 2, 2, copy.out()), S_OK);
    UINT w = 0;
    UINT h = 0;
    ASSERT_EQ(copy->GetSize(&w, &h), S_OK);
    EXPECT_EQ(w, 2u);
    EXPECT_EQ(h, 2u);
    std::vector<BYTE> pixels(12);
    ASSERT_EQ(copy->CopyPixels(nullptr, 6, 12, pixels.data()), S_OK);
    const std::vector<BYTE> expected = {19, 20, 21, 22, 23, 24, 31, 32, 33, 34, 35, 36};
    EXPECT_EQ(pixels, expected);

    const struct {
        UINT x, y, width, height;
    } outside[] = {{3, 0, 2, 1}, {0, 2, 1, 2}, {0, 0, 0, 1}, {0, 0, 1, 0}, {0x80000000u, 0, 1, 1}, {1, 0, 0xFFFFFFFFu, 1}};
    for (const auto& r : outside) {
        IWICBitmap* bitmap = Unset<IWICBitmap>();
        EXPECT_EQ(Factory()->CreateBitmapFromSourceRect(source.get(), r.x, r.y, r.width, r.height, &bitmap), E_INVALIDARG)
            << r.x << "," << r.y << " " << r.width << "x" << r.height;
        EXPECT_EQ(bitmap, nullptr);
    }
    IWICBitmap* bitmap = Unset<IWICBitmap>();
    EXPECT_EQ(Factory()->CreateBitmapFromSource(nullptr, WICBitmapCacheOnLoad, &bitmap), E_INVALIDARG);
    EXPECT_EQ(bitmap, nullptr);
}

} // namespace
