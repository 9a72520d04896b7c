#include "native/wic/Bitmap.h"

#include "support/ComFailure.h"
#include "support/WicMocks.h"

#include <gtest/gtest.h>

#include <array>

using Implementation::COM::Interface;
using Implementation::WIC::Bitmap;
using testing::_;
using testing::DoAll;
using testing::Return;
using testing::SetArgPointee;

namespace {

// The creator's reference is handed to the bitmap wrapper through a holder.
class NativeBitmap : public testing::Test {
protected:
    Testing::MockBitmap platform;
    Testing::MockBitmapLock platformLock;
    Bitmap bitmap{Interface<IWICBitmap>(&platform)};

    void TearDown() override { EXPECT_EQ(platform.references, 1) << "the wrapper holds exactly one reference"; }
};

struct LockCase {
    const char* name;
    Interface<IWICBitmapLock> (Bitmap::*lock)(const WICRect&) const;
    DWORD flags;
    const wchar_t* failureText;
};

const std::array<LockCase, 3> LockCases{{
    {"ReadLock", &Bitmap::ReadLock, 1, L"Bitmap::ReadLock failed"},
    {"WriteLock", &Bitmap::WriteLock, 2, L"Bitmap::WriteLock failed"},
    {"ReadWriteLock", &Bitmap::ReadWriteLock, 3, L"Bitmap::ReadWriteLock failed"},
}};

} // namespace

TEST_F(NativeBitmap, EachLockPassesItsRegionAndFlagsAndAdoptsTheLock)
{
    for (const LockCase& lockCase : LockCases) {
        SCOPED_TRACE(lockCase.name);
        WICRect seen{};
        EXPECT_CALL(platform, Lock(_, lockCase.flags, _))
            .WillOnce([&](const WICRect* region, DWORD, IWICBitmapLock** lock) {
                seen = *region;
                *lock = &platformLock;
                return S_OK;
            });
        {
            const Interface<IWICBitmapLock> lock = (bitmap.*lockCase.lock)(WICRect{1, 2, 3, 4});
            EXPECT_EQ(lock.get(), &platformLock);
            EXPECT_EQ(platformLock.references, 1);
        }
        EXPECT_EQ((std::array{seen.X, seen.Y, seen.Width, seen.Height}), (std::array{1, 2, 3, 4}));
        platformLock.references = 1;
    }
}

TEST_F(NativeBitmap, EachFailedLockThrowsItsText)
{
    for (const LockCase& lockCase : LockCases) {
        SCOPED_TRACE(lockCase.name);
        EXPECT_CALL(platform, Lock(_, lockCase.flags, _)).WillOnce(Return(WINCODEC_ERR_ALREADYLOCKED));
        Testing::ExpectComFailure([&] { (bitmap.*lockCase.lock)(WICRect{0, 0, 1, 1}); }, lockCase.failureText,
                                  WINCODEC_ERR_ALREADYLOCKED);
    }
}

TEST_F(NativeBitmap, WholeBitmapReadLockPassesNoRegion)
{
    EXPECT_CALL(platform, Lock(nullptr, 1u, _)).WillOnce(DoAll(SetArgPointee<2>(&platformLock), Return(S_OK)));
    EXPECT_EQ(bitmap.ReadLock().get(), &platformLock);

    EXPECT_CALL(platform, Lock(nullptr, 1u, _)).WillOnce(Return(E_OUTOFMEMORY));
    Testing::ExpectComFailure([&] { bitmap.ReadLock(); }, L"Bitmap::ReadLock failed", E_OUTOFMEMORY);
}

TEST_F(NativeBitmap, BufferSizeIsTheWholeLockLengthAndEndsTheLock)
{
    std::array<BYTE, 48> pixels{};
    EXPECT_CALL(platform, Lock(nullptr, 1u, _)).WillOnce(DoAll(SetArgPointee<2>(&platformLock), Return(S_OK)));
    EXPECT_CALL(platformLock, GetDataPointer)
        .WillOnce(DoAll(SetArgPointee<0>(UINT{48}), SetArgPointee<1>(pixels.data()), Return(S_OK)));
    EXPECT_EQ(bitmap.GetBufferSize(), 48u);
    EXPECT_EQ(platformLock.references, 0);
}

TEST_F(NativeBitmap, PaletteAndResolutionReachThePlatform)
{
    Testing::MockPalette platformPalette;
    {
        Interface<IWICPalette> palette(&platformPalette);
        EXPECT_CALL(platform, SetPalette(&platformPalette)).WillOnce(Return(S_OK));
        bitmap.SetPalette(palette);
    }
    EXPECT_EQ(platformPalette.references, 0) << "the caller's holder keeps the only reference it had";

    EXPECT_CALL(platform, SetResolution(72.0, 300.0)).WillOnce(Return(S_OK));
    bitmap.SetResolution(boost::make_tuple(72.0, 300.0));
}

TEST_F(NativeBitmap, SizeAndPixelFormatAreRead)
{
    EXPECT_CALL(platform, GetSize)
        .WillOnce(DoAll(SetArgPointee<0>(UINT{640}), SetArgPointee<1>(UINT{480}), Return(S_OK)));
    EXPECT_CALL(platform, GetPixelFormat)
        .WillOnce(DoAll(SetArgPointee<0>(GUID_WICPixelFormat32bppPBGRA), Return(S_OK)));
    const boost::tuple<UINT, UINT> size = bitmap.GetSize();
    EXPECT_EQ(size.get<0>(), 640u);
    EXPECT_EQ(size.get<1>(), 480u);
    EXPECT_EQ(bitmap.GetPixelFormat(), GUID_WICPixelFormat32bppPBGRA);
    EXPECT_EQ(bitmap.typed_interface(), static_cast<IWICBitmapSource*>(&platform));
}

TEST_F(NativeBitmap, EachFailedCallThrowsItsText)
{
    struct FailureCase {
        const char* name;
        void (*expect)(Testing::MockBitmap& platform);
        void (*call)(Bitmap& bitmap);
        const wchar_t* text;
    };
    const FailureCase cases[] = {
        {"GetPixelFormat", [](Testing::MockBitmap& p) { EXPECT_CALL(p, GetPixelFormat).WillOnce(Return(E_FAIL)); },
         [](Bitmap& b) { b.GetPixelFormat(); }, L"BitmapSource::GetPixelFormat failed"},
        {"GetSize", [](Testing::MockBitmap& p) { EXPECT_CALL(p, GetSize).WillOnce(Return(E_FAIL)); },
         [](Bitmap& b) { b.GetSize(); }, L"BitmapSource::GetSize failed"},
        {"SetPalette", [](Testing::MockBitmap& p) { EXPECT_CALL(p, SetPalette).WillOnce(Return(E_FAIL)); },
         [](Bitmap& b) {
             Interface<IWICPalette> none;
             b.SetPalette(none);
         },
         L"Bitmap::SetPalette failed"},
        {"SetResolution", [](Testing::MockBitmap& p) { EXPECT_CALL(p, SetResolution).WillOnce(Return(E_FAIL)); },
         [](Bitmap& b) { b.SetResolution(boost::make_tuple(96.0, 96.0)); }, L"Bitmap::SetResolution failed"},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        failure.expect(platform);
        Testing::ExpectComFailure([&] { failure.call(bitmap); }, failure.text, E_FAIL);
    }
}

TEST_F(NativeBitmap, CopiesShareTheBitmapAndLeaveTheOriginalUsable)
{
    {
        Bitmap copy(bitmap);
        Bitmap assigned;
        assigned = copy;
        EXPECT_EQ(platform.references, 3);
    }
    EXPECT_EQ(platform.references, 1);
    EXPECT_CALL(platform, GetPixelFormat).WillOnce(DoAll(SetArgPointee<0>(GUID_WICPixelFormat8bppGray), Return(S_OK)));
    EXPECT_EQ(bitmap.GetPixelFormat(), GUID_WICPixelFormat8bppGray);
}
