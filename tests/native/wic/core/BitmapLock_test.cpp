#include "native/wic/BitmapLock.h"

#include "support/ComFailure.h"
#include "support/WicMocks.h"

#include <gtest/gtest.h>

#include <array>

using Implementation::COM::Interface;
using Implementation::WIC::BitmapLock;
using testing::DoAll;
using testing::Return;
using testing::SetArgPointee;

namespace {

class NativeBitmapLock : public testing::Test {
protected:
    Testing::MockBitmapLock platform;
    std::array<BYTE, 64> pixels{};

    void ExpectBuffer()
    {
        EXPECT_CALL(platform, GetDataPointer)
            .WillOnce(DoAll(SetArgPointee<0>(UINT{60}), SetArgPointee<1>(pixels.data() + 4), Return(S_OK)));
    }
};

} // namespace

TEST_F(NativeBitmapLock, ReadsTheBufferAndHoldsOneReference)
{
    ExpectBuffer();
    {
        const Interface<IWICBitmapLock> holder(&platform);
        const BitmapLock lock(holder);
        EXPECT_EQ(lock.buffer_address(), pixels.data() + 4);
        EXPECT_EQ(lock.buffer_length(), 60u);
        EXPECT_EQ(platform.references, 2);
    }
    EXPECT_EQ(platform.references, 0);
}

TEST_F(NativeBitmapLock, FailedDataPointerGivesBackTheReference)
{
    EXPECT_CALL(platform, GetDataPointer).WillOnce(Return(WINCODEC_ERR_NOTINITIALIZED));
    const Interface<IWICBitmapLock> holder(&platform);
    Testing::ExpectComFailure([&] { BitmapLock lock(holder); }, L"BitmapLock::InitializeBuffer - GetDataPointer failed",
                              WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(platform.references, 1);
}

TEST_F(NativeBitmapLock, CopiesShareTheLockAndItsBuffer)
{
    ExpectBuffer();
    BitmapLock lock{Interface<IWICBitmapLock>(&platform)};
    {
        const BitmapLock copy(lock);
        EXPECT_EQ(copy.buffer_address(), lock.buffer_address());
        EXPECT_EQ(copy.buffer_length(), 60u);
        EXPECT_EQ(platform.references, 2);
    }
    EXPECT_EQ(platform.references, 1);
}

TEST_F(NativeBitmapLock, GettersReadTheLock)
{
    ExpectBuffer();
    const BitmapLock lock{Interface<IWICBitmapLock>(&platform)};
    EXPECT_CALL(platform, GetStride).WillOnce(DoAll(SetArgPointee<0>(UINT{20}), Return(S_OK)));
    EXPECT_CALL(platform, GetSize).WillOnce(DoAll(SetArgPointee<0>(UINT{5}), SetArgPointee<1>(UINT{3}), Return(S_OK)));
    EXPECT_CALL(platform, GetPixelFormat).WillOnce(DoAll(SetArgPointee<0>(GUID_WICPixelFormat32bppBGR), Return(S_OK)));
    EXPECT_EQ(lock.GetStride(), 20u);
    const boost::tuple<UINT, UINT> size = lock.GetSize();
    EXPECT_EQ(size.get<0>(), 5u);
    EXPECT_EQ(size.get<1>(), 3u);
    EXPECT_EQ(lock.GetPixelFormat(), GUID_WICPixelFormat32bppBGR);
}

TEST_F(NativeBitmapLock, EachFailedGetterThrowsItsText)
{
    ExpectBuffer();
    const BitmapLock lock{Interface<IWICBitmapLock>(&platform)};
    EXPECT_CALL(platform, GetStride).WillOnce(Return(E_FAIL));
    EXPECT_CALL(platform, GetSize).WillOnce(Return(E_FAIL));
    EXPECT_CALL(platform, GetPixelFormat).WillOnce(Return(E_FAIL));
    Testing::ExpectComFailure([&] { lock.GetStride(); }, L"BitmapLock::GetStride failed", E_FAIL);
    Testing::ExpectComFailure([&] { lock.GetSize(); }, L"BitmapLock::GetSize failed", E_FAIL);
    Testing::ExpectComFailure([&] { lock.GetPixelFormat(); }, L"BitmapLock::GetPixelFormat failed", E_FAIL);
}
