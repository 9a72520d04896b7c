#include "WicTest.h"

#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace {

using BitmapFromMemoryTest = WicTest;

// The whole bitmap's bytes, rows stride apart, as a read lock shows them.
std::vector<BYTE> LockedPixels(IWICBitmap* bitmap, UINT* stride = nullptr)
{
    Owned<IWICBitmapLock> lock;
    EXPECT_EQ(bitmap->Lock(nullptr, WICBitmapLockRead, lock.out()), S_OK);
    const LockedBytes bytes = DataOf(lock.get());
    if (stride != nullptr) {
        EXPECT_EQ(lock->GetStride(stride), S_OK);
    }
    return std::vector<BYTE>(bytes.data, bytes.data + bytes.size);
}

TEST_F(BitmapFromMemoryTest, CopiesTheCallersRowsIntoItsOwnStride)
{
    // 3 x 2 pixels of 24bppRGB (9 bytes a row) in rows 11 bytes apart.
    std::vector<BYTE> pixels(11 + 9);
    std::iota(pixels.begin(), pixels.end(), BYTE{1});
    Owned<IWICBitmap> bitmap;
    ASSERT_EQ(Factory()->CreateBitmapFromMemory(3, 2, GUID_WICPixelFormat24bppRGB, 11, static_cast<UINT>(pixels.size()),
                                                pixels.data(), bitmap.out()),
              S_OK);
    UINT stride = 0;
    const std::vector<BYTE> held = LockedPixels(bitmap.get(), &stride);
    EXPECT_EQ(stride, 12u);
    const std::vector<BYTE> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0, 0, 0};
    EXPECT_EQ(held, expected);
}

TEST_F(BitmapFromMemoryTest, ChangingTheCallersPixelsAfterwardsChangesNothing)
{
    std::vector<BYTE> pixels(4 * 4 * 4, 0x11);
    Owned<IWICBitmap> bitmap;
    ASSERT_EQ(Factory()->CreateBitmapFromMemory(4, 4, GUID_WICPixelFormat32bppPBGRA, 16, static_cast<UINT>(pixels.size()),
                                                pixels.data(), bitmap.out()),
              S_OK);
    std::fill(pixels.begin(), pixels.end(), BYTE{0x99});
    const std::vector<BYTE> held = LockedPixels(bitmap.get());
    EXPECT_EQ(held, std::vector<BYTE>(64, 0x11));
}

TEST_F(BitmapFromMemoryTest, ReadsNoByteBeyondTheLastRow)
{
    // Exactly stride * (height - 1) + one row on the heap, so that a read past it is caught.
    const UINT stride = 20;
    const UINT rowBytes = 5 * 3;
    const UINT size = stride * 3 + rowBytes;
    const auto pixels = std::make_unique<BYTE[]>(size);
    std::iota(pixels.get(), pixels.get() + size, BYTE{0});
    Owned<IWICBitmap> bitmap;
    ASSERT_EQ(Factory()->CreateBitmapFromMemory(5, 4, GUID_WICPixelFormat24bppBGR, stride, size, pixels.get(), bitmap.out()),
              S_OK);
    const std::vector<BYTE> held = LockedPixels(bitmap.get());
    ASSERT_EQ(held.size(), 16u * 4);
    EXPECT_EQ(held[16 * 3], stride * 3);
    EXPECT_EQ(held[16 * 3 + rowBytes - 1], size - 1);
}

TEST_F(BitmapFromMemoryTest, RefusesStridesAndBuffersTooSmallForTheRows)
{
    std::vector<BYTE> pixels(1024);
    const struct {
        const char* name;
        UINT width;
        UINT height;
        const GUID& format;
        UINT stride;
        UINT size;
    } cases[] = {
        {"stride below one row", 10, 2, GUID_WICPixelFormat32bppBGRA, 39, 1024},
        {"zero stride", 10, 2, GUID_WICPixelFormat32bppBGRA, 0, 1024},
        {"buffer one byte short", 10, 2, GUID_WICPixelFormat32bppBGRA, 40, 79},
        {"buffer short of a padded stride", 3, 3, GUID_WICPixelFormat24bppBGR, 12, 12 * 2 + 8},
        {"sub-byte row", 9, 1, GUID_WICPixelFormatBlackWhite, 1, 1024},
        {"empty buffer", 1, 1, GUID_WICPixelFormat8bppGray, 4, 0},
        {"stride times height beyond 32 bits", 4, 3, GUID_WICPixelFormat8bppGray, 0x80000000u, 1024},
    };
    for (const auto& c : cases) {
        IWICBitmap* bitmap = Unset<IWICBitmap>();
        EXPECT_EQ(Factory()->CreateBitmapFromMemory(c.width, c.height, c.format, c.stride, c.size, pixels.data(), &bitmap),
                  E_INVALIDARG)
            << c.name;
        EXPECT_EQ(bitmap, nullptr) << c.name;
    }
}

TEST_F(BitmapFromMemoryTest, AcceptsTheSmallestBufferAndAPackedStride)
{
    std::vector<BYTE> pixels(10 * 4 + 30);
    Owned<IWICBitmap> bitmap;
    EXPECT_EQ(Factory()->CreateBitmapFromMemory(10, 2, GUID_WICPixelFormat24bppRGB, 40, 70, pixels.data(), bitmap.out()), S_OK);
    EXPECT_EQ(Factory()->CreateBitmapFromMemory(10, 2, GUID_WICPixelFormat24bppRGB, 30, 60, pixels.data(), bitmap.out()), S_OK);
}

TEST_F(BitmapFromMemoryTest, RefusesWhatCreateBitmapRefuses)
{
    std::vector<BYTE> pixels(64);
    const UINT size = static_cast<UINT>(pixels.size());
    const struct {
        const char* name;
        UINT width;
        UINT height;
        const GUID& format;
        BYTE* buffer;
        HRESULT expected;
    } cases[] = {
        {"no buffer", 2, 2, GUID_WICPixelFormat8bppGray, nullptr, E_INVALIDARG},
        {"zero width", 0, 2, GUID_WICPixelFormat8bppGray, pixels.data(), E_INVALIDARG},
        {"zero height", 2, 0, GUID_WICPixelFormat8bppGray, pixels.data(), E_INVALIDARG},
        {"DontCare", 2, 2, GUID_WICPixelFormatDontCare, pixels.data(), WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT},
        {"overflowing size", 65536, 65536, GUID_WICPixelFormat32bppPBGRA, pixels.data(), WINCODEC_ERR_VALUEOVERFLOW},
        {"overflowing row", std::numeric_limits<UINT>::max(), 1, GUID_WICPixelFormat64bppRGBA, pixels.data(),
         WINCODEC_ERR_VALUEOVERFLOW},
    };
    for (const auto& c : cases) {
        IWICBitmap* bitmap = Unset<IWICBitmap>();
        EXPECT_EQ(Factory()->CreateBitmapFromMemory(c.width, c.height, c.format, 16, size, c.buffer, &bitmap), c.expected)
            << c.name;
        EXPECT_EQ(bitmap, nullptr) << c.name;
    }
    EXPECT_EQ(Factory()->CreateBitmapFromMemory(2, 2, GUID_WICPixelFormat8bppGray, 16, size, pixels.data(), nullptr), E_POINTER);
}

} // namespace
