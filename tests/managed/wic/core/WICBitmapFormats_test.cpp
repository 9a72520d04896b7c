#include "ImagingContext.h"

#include "native/wic/Bitmap.h"
#include "native/wic/BitmapLock.h"
#include "native/wic/ImagingFactory.h"
#include "native/wic/PixelFormatInfo.h"

#include <gtest/gtest.h>

using namespace Nimbrel::Core::Graphics::DirectX;
using WIC::WICBitmap;
using WIC::Types::BitmapProperties;
using WIC::Types::PixelFormat;
using Key = PixelFormat::Key;

namespace {

struct FormatCase {
    Key key;
    UINT bitsPerPixel;
};

// Every catalogue entry but FormatDontCare, with the bits per pixel its name states.
const FormatCase FormatCases[] = {
    {Key::Format112bpp6ChannelsAlpha, 112}, {Key::Format112bpp7Channels, 112},
    {Key::Format128bpp7ChannelsAlpha, 128}, {Key::Format128bpp8Channels, 128},
    {Key::Format128bppPRGBAFloat, 128},     {Key::Format128bppRGBAFixedPoint, 128},
    {Key::Format128bppRGBAFloat, 128},      {Key::Format144bpp8ChannelsAlpha, 144},
    {Key::Format16bppBGR555, 16},           {Key::Format16bppBGR565, 16},
    {Key::Format16bppGray, 16},             {Key::Format16bppGrayFixedPoint, 16},
    {Key::Format16bppGrayHalf, 16},         {Key::Format1bppIndexed, 1},
    {Key::Format24bpp3Channels, 24},        {Key::Format24bppBGR, 24},
    {Key::Format24bppRGB, 24},              {Key::Format2bppGray, 2},
    {Key::Format2bppIndexed, 2},            {Key::Format32bpp3ChannelsAlpha, 32},
    {Key::Format32bpp4Channels, 32},        {Key::Format32bppBGR, 32},
    {Key::Format32bppBGR101010, 32},        {Key::Format32bppBGRA, 32},
    {Key::Format32bppCMYK, 32},             {Key::Format32bppGrayFixedPoint, 32},
    {Key::Format32bppGrayFloat, 32},        {Key::Format32bppPBGRA, 32},
    {Key::Format32bppRGBA, 32},             {Key::Format32bppRGBA1010102, 32},
    {Key::Format32bppRGBA1010102XR, 32},    {Key::Format32bppRGBE, 32},
    {Key::Format40bpp4ChannelsAlpha, 40},   {Key::Format40bpp5Channels, 40},
    {Key::Format48bpp3Channels, 48},        {Key::Format48bpp5ChannelsAlpha, 48},
    {Key::Format48bpp6Channels, 48},        {Key::Format48bppRGB, 48},
    {Key::Format48bppRGBFixedPoint, 48},    {Key::Format48bppRGBHalf, 48},
    {Key::Format4bppGray, 4},               {Key::Format4bppIndexed, 4},
    {Key::Format56bpp6ChannelsAlpha, 56},   {Key::Format56bpp7Channels, 56},
    {Key::Format64bpp3ChannelsAlpha, 64},   {Key::Format64bpp4Channels, 64},
    {Key::Format64bpp7ChannelsAlpha, 64},   {Key::Format64bpp8Channels, 64},
    {Key::Format64bppCMYK, 64},             {Key::Format64bppPRGBA, 64},
    {Key::Format64bppRGBA, 64},             {Key::Format64bppRGBAFixedPoint, 64},
    {Key::Format64bppRGBAHalf, 64},         {Key::Format64bppRGBFixedPoint, 64},
    {Key::Format64bppRGBHalf, 64},          {Key::Format72bpp8ChannelsAlpha, 72},
    {Key::Format80bpp4ChannelsAlpha, 80},   {Key::Format80bpp5Channels, 80},
    {Key::Format80bppCMYKAlpha, 80},        {Key::Format8bppGray, 8},
    {Key::Format8bppIndexed, 8},            {Key::Format96bpp5ChannelsAlpha, 96},
    {Key::Format96bpp6Channels, 96},        {Key::Format96bppRGBFixedPoint, 96},
    {Key::FormatBlackWhite, 1},
};

// The entry a bitmap of the key's GUID reports: keys 33 to 35 share the GUID of key 24.
Key ReportedKey(Key key)
{
    const int value = static_cast<int>(key);
    return value >= 33 && value <= 35 ? Key::Format32bpp4Channels : key;
}

UINT RowBytes(UINT width, UINT bitsPerPixel) { return (width * bitsPerPixel + 7) / 8; }
UINT PaddedStride(UINT width, UINT bitsPerPixel) { return (RowBytes(width, bitsPerPixel) + 3) / 4 * 4; }

class CatalogueBitmaps : public Testing::ImagingContext {};

} // namespace

TEST_F(CatalogueBitmaps, EveryFormatButDontCareMakesAnEmptyBitmapOfStrideTimesHeight)
{
    // 32 pixels make whole 4-byte rows in every format, so a lock's bytes are exactly stride x height.
    constexpr UINT width = 32;
    constexpr UINT height = 3;
    EXPECT_EQ(std::size(FormatCases), 65u);
    for (const FormatCase& format : FormatCases) {
        SCOPED_TRACE(static_cast<int>(format.key));
        const auto bitmap =
            context->CreateWICBitmap(System::gcnew<BitmapProperties>(width, height, PixelFormat::Format(format.key)));
        const UINT stride = PaddedStride(width, format.bitsPerPixel);
        EXPECT_EQ(bitmap->get_BitmapHandle().GetBufferSize(), stride * height);
        auto buffer = bitmap->ReadLock(WICBitmap::LockRegion(0, 0, width, height));
        EXPECT_EQ(buffer->Length, stride * height);
        EXPECT_NE(buffer->Address, System::UIntPtr::Zero);
        bitmap->ReleaseLock(buffer);
        EXPECT_EQ(bitmap->get_PixelFormat()->get_ID(), ReportedKey(format.key));
        bitmap->Dispose();
    }
}

TEST_F(CatalogueBitmaps, RowsArePaddedToWholeWordsAndWholeBitmapsCountEveryRowsPadding)
{
    constexpr UINT width = 5;
    for (const FormatCase& format : FormatCases) {
        SCOPED_TRACE(static_cast<int>(format.key));
        const auto bitmap =
            context->CreateWICBitmap(System::gcnew<BitmapProperties>(width, 2u, PixelFormat::Format(format.key)));
        EXPECT_EQ(bitmap->get_BitmapHandle().GetBufferSize(), 2 * PaddedStride(width, format.bitsPerPixel));
        const auto locked = bitmap->ReadLock(WICBitmap::LockRegion(0, 0, width, 2));
        EXPECT_EQ(bitmap->get_BitmapLockHandle().GetStride(), PaddedStride(width, format.bitsPerPixel));
        EXPECT_EQ(locked->Length, 2 * PaddedStride(width, format.bitsPerPixel)); // the last row's padding too
        bitmap->Dispose();
    }
}

TEST_F(CatalogueBitmaps, EveryFormatAnswersItsBitsPerPixel)
{
    for (const FormatCase& format : FormatCases) {
        SCOPED_TRACE(static_cast<int>(format.key));
        const Implementation::WIC::PixelFormatInfo info(
            context->get_ImagingFactoryHandle().CreateTypedComponentInfo<IWICPixelFormatInfo>(
                PixelFormat::Format(format.key)->get_Uid()));
        EXPECT_EQ(info.GetBitsPerPixel(), format.bitsPerPixel);
        EXPECT_EQ(info.GetPixelStride(), format.bitsPerPixel <= 8 ? 1 : (format.bitsPerPixel + 7) / 8);
    }
}

TEST_F(CatalogueBitmaps, DontCareIsRefused)
{
    EXPECT_EQ(Testing::InvalidOperationMessage([&] {
                  context->CreateWICBitmap(
                      System::gcnew<BitmapProperties>(4u, 4u, PixelFormat::Format(Key::FormatDontCare)));
              }),
              "D2DGraphicsContext::CreateWICBitmap error: ImagingFactory::CreateBitmap failedError code = 0x88982f80");
}
