#include "native/wic/Bitmap.h"
#include "native/wic/BitmapLock.h"
#include "native/wic/ImagingFactory.h"
#include "native/wic/PixelFormatInfo.h"

#include "support/ComApartment.h"
#include "support/ComFailure.h"

#include <standin/Diagnostics.h>

#include <gtest/gtest.h>

#include <functional>

using Implementation::COM::Interface;
using Implementation::WIC::Bitmap;
using Implementation::WIC::BitmapCreateOptions;
using Implementation::WIC::BitmapLock;
using Implementation::WIC::ImagingFactory;
using Implementation::WIC::MemoryBlock_BitmapCreateOptions;
using Implementation::WIC::PixelFormatInfo;

namespace {

class StandInImaging : public Testing::ComTest {
protected:
    // Must stay above the bitmap: members are built in declaration order, and the bitmap's
    // initialiser already calls the factory. Both are built before SetUp runs.
    ImagingFactory factory;
    Bitmap bitmap{factory.CreateBitmap(BitmapCreateOptions(5, 3, GUID_WICPixelFormat24bppBGR, WICBitmapCacheOnLoad))};
};

} // namespace

TEST_F(StandInImaging, FailuresOfTheImagingComponentCarryTheWrapperTexts)
{
    // Enough for the single 32-bit pixel used below: 1 pixel * 4 bytes per row, 1 row.
    BYTE pixels[4]{};
    // Pairs the platform method that is to fail with a wrapper call that reaches it and the text
    // expected from that call. The two names can differ, as when asking for the buffer size fails
    // in the read lock.
    struct FailureCase {
        const char* method;
        std::function<void()> call;
        const wchar_t* text;
    };
    // The lambdas capture by reference, so the table must not outlive the fixture or the pixel
    // buffer.
    const FailureCase cases[] = {
        {"IWICImagingFactory::CreateBitmap", [&] { factory.CreateBitmap(BitmapCreateOptions()); },
         L"ImagingFactory::CreateBitmap failed"},
        {"IWICImagingFactory::CreateBitmapFromMemory",
         [&] {
             factory.CreateBitmap(MemoryBlock_BitmapCreateOptions(1, 1, GUID_WICPixelFormat32bppPBGRA, 4, 4, pixels));
         },
         L"ImagingFactory::CreateBitmap failed"},
        {"IWICImagingFactory::CreateStream", [&] { factory.CreateStream(); }, L"ImagingFactory::CreateStream failed"},
        {"IWICImagingFactory::CreateEncoder", [&] { factory.CreateEncoder(GUID_ContainerFormatPng); },
         L"ImagingFactory::CreateEncoder failed"},
        {"IWICImagingFactory::CreateComponentInfo",
         [&] { factory.CreateTypedComponentInfo<IWICPixelFormatInfo>(GUID_WICPixelFormat8bppGray); },
         L"ImagingFactory::CreateComponentInfo failed"},
        {"IWICBitmap::GetPixelFormat", [&] { bitmap.GetPixelFormat(); }, L"BitmapSource::GetPixelFormat failed"},
        {"IWICBitmap::GetSize", [&] { bitmap.GetSize(); }, L"BitmapSource::GetSize failed"},
        {"IWICBitmap::Lock", [&] { bitmap.GetBufferSize(); }, L"Bitmap::ReadLock failed"},
        {"IWICBitmapLock::GetDataPointer", [&] { BitmapLock lock(bitmap.WriteLock(WICRect{0, 0, 1, 1})); },
         L"BitmapLock::InitializeBuffer - GetDataPointer failed"},
        {"IWICPixelFormatInfo::GetBitsPerPixel",
         [&] {
             // The info is created normally here. Only the later question for the depth fails,
             // which is why the text comes from the format info and not from the factory.
             PixelFormatInfo(factory.CreateTypedComponentInfo<IWICPixelFormatInfo>(GUID_WICPixelFormat8bppGray))
                 .GetPixelStride();
         },
         L"WIC::PixelFormatInfo_Base::GetBitsPerPixed failed"},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.method);
        // Armed directly before the call, when the fixture has already created its bitmap. All
        // rows use the same code, so the text is what tells them apart.
        StandIn::Diagnostics::FailNext(failure.method, WINCODEC_ERR_GENERIC_ERROR);
        Testing::ExpectComFailure(failure.call, failure.text, WINCODEC_ERR_GENERIC_ERROR);
    }
}

TEST_F(StandInImaging, BufferSizeLetsTheLockGo)
{
    // Working out the size takes a read lock on the bitmap. The write lock on the next line can
    // succeed only if that one has been let go.
    EXPECT_GT(bitmap.GetBufferSize(), 0u);
    const BitmapLock lock(bitmap.WriteLock(WICRect{0, 0, 5, 3}));
    // A row holds 5 pixels * 3 bytes = 15 bytes, rounded up to the next multiple of four.
    EXPECT_EQ(lock.GetStride(), 16u);
    const boost::tuple<UINT, UINT> size = lock.GetSize();
    EXPECT_EQ(size.get<0>(), 5u);
    EXPECT_EQ(size.get<1>(), 3u);
    EXPECT_EQ(lock.GetPixelFormat(), GUID_WICPixelFormat24bppBGR);
}

TEST_F(StandInImaging, ALockEndsWithItsLastHolder)
{
    {
        const BitmapLock lock(bitmap.ReadLock(WICRect{0, 0, 1, 1}));
        // The copy shares the first lock instead of requesting another. While either holder lives
        // the bitmap stays locked for reading, so the write lock is refused.
        const BitmapLock copy(lock);
        Testing::ExpectComFailure([&] { bitmap.WriteLock(WICRect{0, 0, 1, 1}); }, L"Bitmap::WriteLock failed",
                                  WINCODEC_ERR_ALREADYLOCKED);
    }
    // Succeeds only if both holders released the lock at the end of the scope. A leaked reference
    // would leave the bitmap locked.
    EXPECT_TRUE(bitmap.ReadWriteLock(WICRect{0, 0, 5, 3}).has_com_pointer());
}
