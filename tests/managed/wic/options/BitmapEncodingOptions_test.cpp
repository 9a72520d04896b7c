#include "managed/wic/types/BitmapEncodingOptions.h"
#include "native/wic/BitmapFrameEncodeOptionData.h"

#include <System/ref.h>

#include <wincodec.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

using Nimbrel::Core::Graphics::DirectX::WIC::Types::BitmapEncodingOptions;
using ImageType = BitmapEncodingOptions::ImageTypeOption;
using Transform = BitmapEncodingOptions::TransformOptions;
using PngFilter = BitmapEncodingOptions::PngFilterOptions;
using TiffCompression = BitmapEncodingOptions::TiffCompressionOptions;
using Subsampling = BitmapEncodingOptions::JpegYCrCbSubsamplingOptions;
using Cache = BitmapEncodingOptions::CacheOptions;
using System::Nullable;
using Table = System::ref<System::array<std::uint32_t>>;

namespace {

// Every property of one object, read through its getter.
struct Snapshot {
    ImageType imageType;
    Nullable<float> imageQuality;
    Cache cacheOption;
    Nullable<float> compressionQuality;
    Nullable<bool> losslessCompression;
    Nullable<Transform> transform;
    Nullable<bool> pngInterlace;
    Nullable<PngFilter> pngFilter;
    Nullable<TiffCompression> tiffCompression;
    Table jpegLuminance;
    Table jpegChrominance;
    Nullable<Subsampling> jpegSubsampling;
    Nullable<bool> jpegSuppressApp0;
    Nullable<bool> bmpEnableV5Header32bppBGRA;

    bool operator==(const Snapshot& other) const
    {
        return imageType == other.imageType && imageQuality == other.imageQuality &&
               cacheOption == other.cacheOption && compressionQuality == other.compressionQuality &&
               losslessCompression == other.losslessCompression && transform == other.transform &&
               pngInterlace == other.pngInterlace && pngFilter == other.pngFilter &&
               tiffCompression == other.tiffCompression && jpegLuminance.get() == other.jpegLuminance.get() &&
               jpegChrominance.get() == other.jpegChrominance.get() && jpegSubsampling == other.jpegSubsampling &&
               jpegSuppressApp0 == other.jpegSuppressApp0 &&
               bmpEnableV5Header32bppBGRA == other.bmpEnableV5Header32bppBGRA;
    }
};

Snapshot Read(const BitmapEncodingOptions& options)
{
    return Snapshot{options.get_ImageType(),
                    options.get_ImageQuality(),
                    options.get_CacheOption(),
                    options.get_CompressionQuality(),
                    options.get_LosslessCompression(),
                    options.get_Transform(),
                    options.get_PngInterlace(),
                    options.get_PngFilter(),
                    options.get_TiffCompression(),
                    options.get_JpegLuminance(),
                    options.get_JpegChrominance(),
                    options.get_JpegSubsampling(),
                    options.get_JpegSuppressApp0(),
                    options.get_BmpEnableV5Header32bppBGRA()};
}

const Snapshot Defaults{
    ImageType::Undefined, {}, Cache::NoCaching, {}, {}, {}, {}, {}, {}, nullptr, nullptr, {}, {}, {}};

} // namespace

TEST(BitmapEncodingOptions, StartsUndefinedWithoutCachingAndWithoutSettings)
{
    const auto options = System::gcnew<BitmapEncodingOptions>();
    EXPECT_TRUE(Read(*options) == Defaults);
    EXPECT_EQ(options->get_EncoderContainerFormatGUID(), GUID_NULL);
}

// Each setter stores its value, validates nothing and changes no other property.
TEST(BitmapEncodingOptions, EachPropertyStoresOnlyItsOwnValue)
{
    const Table luminance = System::gcnew<System::array<std::uint32_t>>(64);
    const Table chrominance = System::gcnew<System::array<std::uint32_t>>(0);
    const struct {
        const char* property;
        std::function<void(BitmapEncodingOptions&)> set;
        std::function<void(Snapshot&)> expect;
    } cases[] = {
        {"ImageType", [](auto& o) { o.set_ImageType(static_cast<ImageType>(42)); },
         [](auto& s) { s.imageType = static_cast<ImageType>(42); }},
        {"ImageQuality", [](auto& o) { o.set_ImageQuality(7.5f); }, [](auto& s) { s.imageQuality = 7.5f; }},
        {"CacheOption", [](auto& o) { o.set_CacheOption(Cache::InMemory); },
         [](auto& s) { s.cacheOption = Cache::InMemory; }},
        {"CompressionQuality", [](auto& o) { o.set_CompressionQuality(-2.0f); },
         [](auto& s) { s.compressionQuality = -2.0f; }},
        {"LosslessCompression", [](auto& o) { o.set_LosslessCompression(false); },
         [](auto& s) { s.losslessCompression = false; }},
        {"Transform", [](auto& o) { o.set_Transform(Transform::FlipVertical); },
         [](auto& s) { s.transform = Transform::FlipVertical; }},
        {"PngInterlace", [](auto& o) { o.set_PngInterlace(true); }, [](auto& s) { s.pngInterlace = true; }},
        {"PngFilter", [](auto& o) { o.set_PngFilter(PngFilter::Paeth); },
         [](auto& s) { s.pngFilter = PngFilter::Paeth; }},
        {"TiffCompression", [](auto& o) { o.set_TiffCompression(TiffCompression::LZWHDifferencing); },
         [](auto& s) { s.tiffCompression = TiffCompression::LZWHDifferencing; }},
        {"JpegLuminance", [&](auto& o) { o.set_JpegLuminance(luminance); },
         [&](auto& s) { s.jpegLuminance = luminance; }},
        {"JpegChrominance", [&](auto& o) { o.set_JpegChrominance(chrominance); },
         [&](auto& s) { s.jpegChrominance = chrominance; }},
        {"JpegSubsampling", [](auto& o) { o.set_JpegSubsampling(Subsampling::Subsampling440); },
         [](auto& s) { s.jpegSubsampling = Subsampling::Subsampling440; }},
        {"JpegSuppressApp0", [](auto& o) { o.set_JpegSuppressApp0(true); },
         [](auto& s) { s.jpegSuppressApp0 = true; }},
        {"BmpEnableV5Header32bppBGRA", [](auto& o) { o.set_BmpEnableV5Header32bppBGRA(false); },
         [](auto& s) { s.bmpEnableV5Header32bppBGRA = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        auto options = System::gcnew<BitmapEncodingOptions>();
        c.set(*options);
        Snapshot expected = Defaults;
        c.expect(expected);
        EXPECT_TRUE(Read(*options) == expected);
    }
}

TEST(BitmapEncodingOptions, ANullableSettingCanBeClearedAgain)
{
    auto options = System::gcnew<BitmapEncodingOptions>();
    options->set_TiffCompression(TiffCompression::ZIP);
    options->set_TiffCompression(std::nullopt);
    options->set_JpegLuminance(System::gcnew<System::array<std::uint32_t>>(64));
    options->set_JpegLuminance(nullptr);
    EXPECT_TRUE(Read(*options) == Defaults);
}

TEST(BitmapEncodingOptions, TheContainerFollowsTheImageType)
{
    const struct {
        std::int32_t imageType;
        GUID container;
    } cases[] = {
        {0, GUID_NULL},
        {1, GUID_ContainerFormatJpeg},
        {2, GUID_ContainerFormatJpeg},
        {3, GUID_ContainerFormatBmp},
        {4, GUID_ContainerFormatPng},
        {5, GUID_ContainerFormatJpeg},
        {6, GUID_ContainerFormatGif},
        {7, GUID_ContainerFormatTiff},
        {8, GUID_ContainerFormatWmp},
        {9, GUID_NULL},
        {-1, GUID_NULL},
        {INT32_MAX, GUID_NULL},
        {INT32_MIN, GUID_NULL},
    };
    auto options = System::gcnew<BitmapEncodingOptions>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imageType);
        options->set_ImageType(static_cast<ImageType>(c.imageType));
        EXPECT_EQ(options->get_EncoderContainerFormatGUID(), c.container);
    }
}

// The encode road passes these enumerations to the imaging component as plain integers.
TEST(BitmapEncodingOptions, EnumerationsCarryTheImagingComponentsValues)
{
    const struct {
        const char* member;
        std::int64_t managed;
        std::int64_t imaging;
    } cases[] = {
        {"Rotate0", std::int64_t(Transform::Rotate0), WICBitmapTransformRotate0},
        {"Rotate90", std::int64_t(Transform::Rotate90), WICBitmapTransformRotate90},
        {"Rotate180", std::int64_t(Transform::Rotate180), WICBitmapTransformRotate180},
        {"Rotate270", std::int64_t(Transform::Rotate270), WICBitmapTransformRotate270},
        {"FlipHorizontal", std::int64_t(Transform::FlipHorizontal), WICBitmapTransformFlipHorizontal},
        {"FlipVertical", std::int64_t(Transform::FlipVertical), WICBitmapTransformFlipVertical},
        {"Png Unspecified", std::int64_t(PngFilter::Unspecified), WICPngFilterUnspecified},
        {"Png None", std::int64_t(PngFilter::None), WICPngFilterNone},
        {"Png Sub", std::int64_t(PngFilter::Sub), WICPngFilterSub},
        {"Png Up", std::int64_t(PngFilter::Up), WICPngFilterUp},
        {"Png Average", std::int64_t(PngFilter::Average), WICPngFilterAverage},
        {"Png Paeth", std::int64_t(PngFilter::Paeth), WICPngFilterPaeth},
        {"Png Adaptive", std::int64_t(PngFilter::Adaptive), WICPngFilterAdaptive},
        {"Tiff DontCare", std::int64_t(TiffCompression::DontCare), WICTiffCompressionDontCare},
        {"Tiff None", std::int64_t(TiffCompression::None), WICTiffCompressionNone},
        {"Tiff CCITT3", std::int64_t(TiffCompression::CCITT3), WICTiffCompressionCCITT3},
        {"Tiff CCITT4", std::int64_t(TiffCompression::CCITT4), WICTiffCompressionCCITT4},
        {"Tiff LZW", std::int64_t(TiffCompression::LZW), WICTiffCompressionLZW},
        {"Tiff RLE", std::int64_t(TiffCompression::RLE), WICTiffCompressionRLE},
        {"Tiff ZIP", std::int64_t(TiffCompression::ZIP), WICTiffCompressionZIP},
        {"Tiff LZWHDifferencing", std::int64_t(TiffCompression::LZWHDifferencing), WICTiffCompressionLZWHDifferencing},
        {"Subsampling Default", std::int64_t(Subsampling::Default), WICJpegYCrCbSubsamplingDefault},
        {"Subsampling420", std::int64_t(Subsampling::Subsampling420), WICJpegYCrCbSubsampling420},
        {"Subsampling422", std::int64_t(Subsampling::Subsampling422), WICJpegYCrCbSubsampling422},
        {"Subsampling444", std::int64_t(Subsampling::Subsampling444), WICJpegYCrCbSubsampling444},
        {"Subsampling440", std::int64_t(Subsampling::Subsampling440), WICJpegYCrCbSubsampling440},
        {"InMemory", std::int64_t(Cache::InMemory), WICBitmapEncoderCacheInMemory},
        {"TempFile", std::int64_t(Cache::TempFile), WICBitmapEncoderCacheTempFile},
        {"NoCaching", std::int64_t(Cache::NoCaching), WICBitmapEncoderNoCache},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.managed, c.imaging) << c.member;
}

// The encode road copies the image type into the native record unchanged.
TEST(BitmapEncodingOptions, ImageTypesMatchTheNativeRecords)
{
    using Native = Implementation::WIC::BitmapFrameEncodeOptionData::ImageTypeOption;
    const struct {
        ImageType managed;
        Native native;
    } cases[] = {
        {ImageType::Undefined, Native::Undefined}, {ImageType::LowQualityJPEG, Native::LowQualityJPEG},
        {ImageType::HighQualityJPEG, Native::HighQualityJPEG}, {ImageType::BMP, Native::BMP},
        {ImageType::PNG, Native::PNG}, {ImageType::JPEG, Native::JPEG}, {ImageType::GIF, Native::GIF},
        {ImageType::TIFF, Native::TIFF}, {ImageType::JXR, Native::JXR},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<std::int32_t>(c.managed), static_cast<std::int32_t>(c.native));
}
