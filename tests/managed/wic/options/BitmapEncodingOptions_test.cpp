#include "managed/wic/types/BitmapEncodingOptions.h"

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
