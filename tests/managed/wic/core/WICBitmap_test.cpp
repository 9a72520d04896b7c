#include "ImagingContext.h"

#include "native/com/exceptions/com_runtime_error.h"
#include "native/wic/Bitmap.h"
#include "native/wic/ImagingFactory.h"

#include "support/ComFailure.h"

#include <System/Windows/Media/PixelFormats.h>
#include <standin/Diagnostics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

using namespace Nimbrel::Core::Graphics::DirectX;
using System::ref;
using WIC::WICBitmap;
using WIC::Types::BitmapProperties;
using WIC::Types::PixelFormat;
using WpfFormats = System::Windows::Media::PixelFormats;
using LockRegion = WICBitmap::LockRegion;
using LockedBuffer = WICBitmap::LockedBuffer;

namespace {

constexpr std::int32_t Width = 4;
constexpr std::int32_t Height = 3;
constexpr std::size_t Stride = Width * 4;
const LockRegion Whole(0, 0, Width, Height);

struct LockCase {
    const char* name;
    ref<LockedBuffer> (WICBitmap::*lock)(LockRegion);
    const char* alreadyLocked;
    const char* errorPrefix;
    const char* nativeText;
};

const std::array<LockCase, 3> LockCases{{
    {"ReadLock", &WICBitmap::ReadLock, "WICBitmap::ReadLock - bitmap already locked", "WICBitmap::ReadLock error: ",
     "Bitmap::ReadLock failed"},
    {"WriteLock", &WICBitmap::WriteLock, "WICBitmap::WriteLock - bitmap already locked",
     "WICBitmap::WriteLock error: ", "Bitmap::WriteLock failed"},
    {"ReadWriteLock", &WICBitmap::ReadWriteLock, "WICBitmap::ReadWriteLock - bitmap already locked",
     "WICBitmap::ReadWriteLock error: ", "Bitmap::ReadWriteLock failed"},
}};

std::uint8_t* Bytes(const ref<LockedBuffer>& buffer) { return static_cast<std::uint8_t*>(buffer->Address.ToPointer()); }

class WICBitmaps : public Testing::ImagingContext {
protected:
    ref<WICBitmap> bitmap;

    void SetUp() override
    {
        ImagingContext::SetUp();
        bitmap = context->CreateWICBitmap(System::gcnew<BitmapProperties>(Width, Height));
    }
    void TearDown() override
    {
        bitmap->Dispose();
        ImagingContext::TearDown();
    }

    // Whether the platform bitmap is free of locks: a native write lock excludes every other lock.
    static bool Unlocked(const Implementation::WIC::Bitmap& native)
    {
        try {
            native.WriteLock(WICRect{0, 0, Width, Height});
            return true;
        } catch (const Implementation::COM::Exceptions::com_runtime_error&) {
            return false;
        }
    }
};

} // namespace

TEST_F(WICBitmaps, PixelsWrittenThroughAWriteLockAreReadBack)
{
    auto buffer = bitmap->WriteLock(Whole);
    ASSERT_EQ(buffer->Length, Stride * Height);
    for (std::uint32_t i = 0; i < buffer->Length; ++i)
        Bytes(buffer)[i] = static_cast<std::uint8_t>(i * 7 + 1);
    bitmap->ReleaseLock(buffer);

    buffer = bitmap->ReadLock(Whole);
    for (std::uint32_t i = 0; i < buffer->Length; ++i)
        ASSERT_EQ(Bytes(buffer)[i], static_cast<std::uint8_t>(i * 7 + 1)) << i;
    bitmap->ReleaseLock(buffer);
}

TEST_F(WICBitmaps, ARegionLockReachesItsOwnPixels)
{
    auto region = bitmap->ReadWriteLock(LockRegion(1, 2, 2, 1));
    EXPECT_EQ(region->Length, 8u);
    std::fill_n(Bytes(region), region->Length, std::uint8_t{0xab});
    bitmap->ReleaseLock(region);

    auto whole = bitmap->ReadLock(Whole);
    for (std::size_t i = 0; i < whole->Length; ++i) {
        const bool inRegion = i >= 2 * Stride + 4 && i < 2 * Stride + 12;
        ASSERT_EQ(Bytes(whole)[i], inRegion ? 0xab : 0) << i;
    }
    bitmap->ReleaseLock(whole);
}

TEST_F(WICBitmaps, ASecondLockIsRefusedWithItsOwnText)
{
    for (const LockCase& first : LockCases) {
        for (const LockCase& second : LockCases) {
            SCOPED_TRACE(std::string(first.name) + " then " + second.name);
            auto held = ((*bitmap).*first.lock)(Whole);
            EXPECT_EQ(Testing::InvalidOperationMessage([&] { ((*bitmap).*second.lock)(Whole); }), second.alreadyLocked);
            EXPECT_TRUE(System::Object::ReferenceEquals(bitmap->GetLockedBuffer(), held));
            bitmap->ReleaseLock(held);
        }
    }
}

TEST_F(WICBitmaps, LockedBufferIsTheOneTheLockReturned)
{
    EXPECT_FALSE(bitmap->GetLockedBuffer());
    auto buffer = bitmap->ReadLock(Whole);
    EXPECT_TRUE(System::Object::ReferenceEquals(bitmap->GetLockedBuffer(), buffer));
    bitmap->ReleaseLock(buffer);
    EXPECT_FALSE(buffer);
    EXPECT_FALSE(bitmap->GetLockedBuffer());
    buffer = bitmap->WriteLock(Whole);
    EXPECT_TRUE(buffer);
    bitmap->ReleaseLock(buffer);
}

TEST_F(WICBitmaps, ReleasingWithoutALockIsRefused)
{
    ref<LockedBuffer> unrelated = System::gcnew<LockedBuffer>(System::UIntPtr::Zero, 0u);
    EXPECT_EQ(Testing::InvalidOperationMessage([&] { bitmap->ReleaseLock(unrelated); }),
              "WICBitmap::ReleaseLock - no lock handle");
    EXPECT_TRUE(unrelated);

    auto buffer = bitmap->ReadLock(Whole);
    bitmap->ReleaseLock(unrelated); // any variable is accepted and cleared
    EXPECT_FALSE(unrelated);
    EXPECT_TRUE(Unlocked(bitmap->get_BitmapHandle()));
}

TEST_F(WICBitmaps, ARegionOutsideTheBitmapFailsAndLeavesItUnlocked)
{
    for (const LockCase& lockCase : LockCases) {
        for (const LockRegion& outside : {LockRegion(0, 0, Width + 1, Height), LockRegion(0, Height, Width, 1),
                                          LockRegion(-1, 0, 1, 1), LockRegion(0, 0, 0, 1)}) {
            SCOPED_TRACE(lockCase.name);
            EXPECT_EQ(Testing::InvalidOperationMessage([&] { ((*bitmap).*lockCase.lock)(outside); }),
                      std::string(lockCase.errorPrefix) + lockCase.nativeText + "Error code = 0x80070057");
            EXPECT_FALSE(bitmap->GetLockedBuffer());
            EXPECT_TRUE(Unlocked(bitmap->get_BitmapHandle()));
        }
    }
}

TEST_F(WICBitmaps, AFailedBufferReadLeavesTheBitmapUnlocked)
{
    StandIn::Diagnostics::FailNext("IWICBitmapLock::GetDataPointer", E_FAIL);
    EXPECT_EQ(Testing::InvalidOperationMessage([&] { bitmap->WriteLock(Whole); }),
              "WICBitmap::WriteLock error: BitmapLock::InitializeBuffer - GetDataPointer failedError code = 0x80004005");
    EXPECT_FALSE(bitmap->GetLockedBuffer());
    EXPECT_TRUE(Unlocked(bitmap->get_BitmapHandle()));
}

TEST_F(WICBitmaps, DisposingALockedBitmapEndsTheLock)
{
    const Implementation::WIC::Bitmap native(bitmap->get_BitmapHandle());
    bitmap->WriteLock(Whole);
    bitmap->Dispose();
    EXPECT_TRUE(Unlocked(native));
    EXPECT_FALSE(bitmap->GetLockedBuffer());
    bitmap->Dispose();

    ref<LockedBuffer> none;
    EXPECT_EQ(Testing::InvalidOperationMessage([&] { bitmap->ReleaseLock(none); }),
              "WICBitmap::ReleaseLock - no lock handle");
    EXPECT_THROW(bitmap->ReadLock(Whole), System::NullReferenceException);
    EXPECT_THROW(bitmap->get_PixelFormat(), System::NullReferenceException);
}

TEST_F(WICBitmaps, ALockedBitmapLeftToTheFinaliserEndsTheLock)
{
    const Implementation::WIC::Bitmap native(bitmap->get_BitmapHandle());
    bitmap->ReadLock(Whole);
    bitmap = context->CreateWICBitmap(System::gcnew<BitmapProperties>(1u, 1u));
    EXPECT_TRUE(Unlocked(native));
}

TEST_F(WICBitmaps, PixelFormatQueries)
{
    EXPECT_TRUE(bitmap->get_PixelFormat() == PixelFormat::Format(PixelFormat::Key::Format32bppPBGRA));
    EXPECT_TRUE(bitmap->SupportsSystemPixelFormat(WpfFormats::Pbgra32));
    EXPECT_FALSE(bitmap->SupportsSystemPixelFormat(WpfFormats::Bgra32));
    EXPECT_FALSE(bitmap->SupportsSystemPixelFormat(WpfFormats::Default));

    // A format without a key is answered without reading the bitmap, so even a disposed one answers.
    bitmap->Dispose();
    EXPECT_FALSE(bitmap->SupportsSystemPixelFormat(WpfFormats::Prgba64));
    EXPECT_THROW(bitmap->SupportsSystemPixelFormat(WpfFormats::Pbgra32), System::NullReferenceException);
}

TEST_F(WICBitmaps, AKeySharingAGuidReportsTheFirstEntry)
{
    const auto fourChannels = context->CreateWICBitmap(
        System::gcnew<BitmapProperties>(2u, 2u, PixelFormat::Format(PixelFormat::Key::Format32bppRGBA)));
    EXPECT_EQ(fourChannels->get_PixelFormat()->get_ID(), PixelFormat::Key::Format32bpp4Channels);
    EXPECT_FALSE(fourChannels->SupportsSystemPixelFormat(WpfFormats::Bgra32));
    fourChannels->Dispose();
}

TEST_F(WICBitmaps, AFormatOutsideTheCatalogueHasNoEntry)
{
    const Implementation::WIC::BitmapCreateOptions request(2, 2, GUID_WICPixelFormat32bppRGBA, WICBitmapCacheOnLoad);
    const auto outside = System::gcnew<WICBitmap>(context->get_ImagingFactoryHandle().CreateBitmap(request));
    EXPECT_FALSE(outside->get_PixelFormat());
    EXPECT_FALSE(outside->SupportsSystemPixelFormat(WpfFormats::Bgra32));
    EXPECT_FALSE(outside->get_Properties());
    outside->Dispose();
}

TEST_F(WICBitmaps, AFailedFormatReadPassesOutUntranslated)
{
    StandIn::Diagnostics::FailNext("IWICBitmap::GetPixelFormat", E_FAIL);
    Testing::ExpectComFailure([&] { bitmap->get_PixelFormat(); }, L"BitmapSource::GetPixelFormat failed", E_FAIL);
}
