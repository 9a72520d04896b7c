#include "ImagingContext.h"

#include "native/wic/Bitmap.h"

#include <standin/Diagnostics.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace Nimbrel::Core::Graphics::DirectX;
using System::gcnew;
using System::ref;
using WIC::WICBitmap;
using WIC::Types::BitmapProperties;
using WIC::Types::MemoryBlockBitmapProperties;
using WIC::Types::PixelFormat;
using Key = PixelFormat::Key;
using Bytes = System::array<std::uint8_t>;

namespace {

constexpr const char* CreateError = "D2DGraphicsContext::CreateWICBitmap error: ";

// 3 x 2 pixels of 24bppBGR in rows 16 bytes apart (the bitmap's own rows are 12 bytes apart).
constexpr std::uint32_t Width = 3;
constexpr std::uint32_t Height = 2;
constexpr std::uint32_t CallerStride = 16;
constexpr std::uint32_t RowBytes = 9;
constexpr std::uint32_t BitmapStride = 12;

ref<Bytes> Pattern(std::int64_t length)
{
    auto bytes = gcnew<Bytes>(length);
    for (std::int64_t i = 0; i < length; ++i)
        bytes[i] = static_cast<std::uint8_t>(i + 1);
    return bytes;
}

ref<MemoryBlockBitmapProperties> Block(const ref<Bytes>& pixels, std::uint32_t stride, std::uint32_t bufferSize)
{
    return gcnew<MemoryBlockBitmapProperties>(Width, Height, MemoryBlockBitmapProperties::CacheOption::NoCache,
                                              PixelFormat::Format(Key::Format24bppBGR), stride, bufferSize, pixels);
}

class CreateWICBitmap : public Testing::ImagingContext {};

} // namespace

TEST_F(CreateWICBitmap, AnEmptyBitmapKeepsTheCallersProperties)
{
    const auto properties = gcnew<BitmapProperties>(5u, 7u, PixelFormat::Format(Key::Format8bppGray));
    const auto bitmap = context->CreateWICBitmap(properties);
    EXPECT_TRUE(System::Object::ReferenceEquals(bitmap->get_Properties(), properties));
    const boost::tuple<UINT, UINT> size = bitmap->get_BitmapHandle().GetSize();
    EXPECT_EQ(size.get<0>(), 5u);
    EXPECT_EQ(size.get<1>(), 7u);
    EXPECT_EQ(bitmap->get_PixelFormat()->get_ID(), Key::Format8bppGray);
    bitmap->Dispose();
}

TEST_F(CreateWICBitmap, ABitmapFromMemoryHoldsACopy)
{
    const auto pixels = Pattern(CallerStride * Height);
    const auto bitmap = context->CreateWICBitmap(Block(pixels, CallerStride, CallerStride * Height));
    std::memset(&pixels[0], 0, static_cast<std::size_t>(pixels->get_Length()));

    auto buffer = bitmap->ReadLock(WICBitmap::LockRegion(0, 0, Width, Height));
    const auto* read = static_cast<const std::uint8_t*>(buffer->Address.ToPointer());
    for (std::uint32_t row = 0; row < Height; ++row)
        for (std::uint32_t i = 0; i < RowBytes; ++i)
            ASSERT_EQ(read[row * BitmapStride + i], row * CallerStride + i + 1) << row << ", " << i;
    bitmap->ReleaseLock(buffer);
    bitmap->Dispose();
}

TEST_F(CreateWICBitmap, ABitmapFromMemoryGetsDefaultPropertiesOfItsSize)
{
    const auto bitmap = context->CreateWICBitmap(Block(Pattern(CallerStride * Height), CallerStride, CallerStride + RowBytes));
    const auto properties = bitmap->get_Properties();
    EXPECT_EQ(properties->get_Width(), Width);
    EXPECT_EQ(properties->get_Height(), Height);
    EXPECT_EQ(properties->get_CachingOption(), BitmapProperties::CacheOption::CacheOnDemand);
    EXPECT_TRUE(System::Object::ReferenceEquals(properties->get_Format(), PixelFormat::Format(Key::Format32bppPBGRA)));
    EXPECT_EQ(bitmap->get_PixelFormat()->get_ID(), Key::Format24bppBGR);
    bitmap->Dispose();
}

TEST_F(CreateWICBitmap, PlatformRefusalsAreTranslated)
{
    struct RefusalCase {
        const char* name;
        std::uint32_t stride;
        std::uint32_t bufferSize;
        const char* code;
    };
    const RefusalCase cases[] = {
        {"stride smaller than a row", RowBytes - 1, CallerStride * Height, "80070057"},
        {"buffer smaller than the rows", CallerStride, CallerStride + RowBytes - 1, "80070057"},
    };
    for (const RefusalCase& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        EXPECT_EQ(Testing::InvalidOperationMessage([&] {
                      context->CreateWICBitmap(Block(Pattern(CallerStride * Height), refusal.stride, refusal.bufferSize));
                  }),
                  std::string(CreateError) + "ImagingFactory::CreateBitmap failedError code = 0x" + refusal.code);
    }
    EXPECT_EQ(Testing::InvalidOperationMessage([&] { context->CreateWICBitmap(gcnew<BitmapProperties>(0u, 4u)); }),
              std::string(CreateError) + "ImagingFactory::CreateBitmap failedError code = 0x80070057");
}

TEST_F(CreateWICBitmap, NativeFailuresOfBothFormsAreTranslated)
{
    StandIn::Diagnostics::FailNext("IWICImagingFactory::CreateBitmap", E_OUTOFMEMORY);
    EXPECT_EQ(Testing::InvalidOperationMessage([&] { context->CreateWICBitmap(gcnew<BitmapProperties>(4u, 4u)); }),
              std::string(CreateError) + "ImagingFactory::CreateBitmap failedError code = 0x8007000e");
    StandIn::Diagnostics::FailNext("IWICImagingFactory::CreateBitmapFromMemory", E_OUTOFMEMORY);
    EXPECT_EQ(Testing::InvalidOperationMessage([&] {
                  context->CreateWICBitmap(Block(Pattern(CallerStride * Height), CallerStride, CallerStride * Height));
              }),
              std::string(CreateError) + "ImagingFactory::CreateBitmap failedError code = 0x8007000e");
}

TEST_F(CreateWICBitmap, ABufferSizeBeyondTheArrayIsRefusedBeforeThePlatformIsAsked)
{
    // A pending fault stays pending unless the platform is called.
    StandIn::Diagnostics::FailNext("IWICImagingFactory::CreateBitmapFromMemory", E_ABORT);
    const auto pixels = Pattern(CallerStride * Height);
    EXPECT_EQ(Testing::InvalidOperationMessage(
                  [&] { context->CreateWICBitmap(Block(pixels, CallerStride, CallerStride * Height + 1)); }),
              "D2DGraphicsContext::CreateWICBitmap - buffer size exceeds the buffer");
    EXPECT_EQ(Testing::InvalidOperationMessage(
                  [&] { context->CreateWICBitmap(Block(pixels, CallerStride, CallerStride * Height)); }),
              std::string(CreateError) + "ImagingFactory::CreateBitmap failedError code = 0x80004004");

    const auto exact = context->CreateWICBitmap(Block(pixels, CallerStride, CallerStride * Height));
    exact->Dispose();
}

TEST_F(CreateWICBitmap, AbsentOrEmptyPixelsAreNotTranslated)
{
    EXPECT_THROW(context->CreateWICBitmap(Block(gcnew<Bytes>(0), CallerStride, 0)), System::IndexOutOfRangeException);
    EXPECT_THROW(context->CreateWICBitmap(Block(gcnew<Bytes>(0), CallerStride, 100)), System::IndexOutOfRangeException);
    EXPECT_THROW(context->CreateWICBitmap(Block(nullptr, CallerStride, 0)), System::NullReferenceException);
    EXPECT_THROW(context->CreateWICBitmap(ref<MemoryBlockBitmapProperties>()), System::NullReferenceException);
    EXPECT_THROW(context->CreateWICBitmap(ref<BitmapProperties>()), System::NullReferenceException);
    EXPECT_THROW(context->CreateWICBitmap(gcnew<BitmapProperties>(1u, 1u, ref<PixelFormat>())),
                 System::NullReferenceException);
}

TEST_F(CreateWICBitmap, ADisposedContextRaisesTheNullReference)
{
    context->Dispose();
    EXPECT_THROW(context->CreateWICBitmap(gcnew<BitmapProperties>(1u, 1u)), System::NullReferenceException);
    EXPECT_THROW(context->CreateWICBitmap(Block(Pattern(CallerStride * Height), CallerStride, CallerStride * Height)),
                 System::NullReferenceException);
}

TEST(CreateWICBitmapUninitialised, RaisesTheNullReference)
{
    const auto context = gcnew<D2DGraphicsContext>();
    EXPECT_THROW(context->CreateWICBitmap(gcnew<BitmapProperties>(1u, 1u)), System::NullReferenceException);
}
