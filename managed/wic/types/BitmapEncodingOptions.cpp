#include "BitmapEncodingOptions.h"

#include "native/wic/BitmapFrameEncodeOptionData.h"

#include <wincodec.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace Nimbrel::Core::Graphics::DirectX::WIC::Types {

namespace {

using ImageType = BitmapEncodingOptions::ImageTypeOption;
using NativeImageType = Implementation::WIC::BitmapFrameEncodeOptionData::ImageTypeOption;
using Transform = BitmapEncodingOptions::TransformOptions;
using PngFilter = BitmapEncodingOptions::PngFilterOptions;
using TiffCompression = BitmapEncodingOptions::TiffCompressionOptions;
using Subsampling = BitmapEncodingOptions::JpegYCrCbSubsamplingOptions;
using Cache = BitmapEncodingOptions::CacheOptions;

constexpr bool SameValue(auto managed, auto native) { return std::int64_t(managed) == std::int64_t(native); }

// The encode road hands these enumerations to the native record and the imaging component as plain
// integers, so each keeps their values.
static_assert(SameValue(ImageType::Undefined, NativeImageType::Undefined));
static_assert(SameValue(ImageType::LowQualityJPEG, NativeImageType::LowQualityJPEG));
static_assert(SameValue(ImageType::HighQualityJPEG, NativeImageType::HighQualityJPEG));
static_assert(SameValue(ImageType::BMP, NativeImageType::BMP));
static_assert(SameValue(ImageType::PNG, NativeImageType::PNG));
static_assert(SameValue(ImageType::JPEG, NativeImageType::JPEG));
static_assert(SameValue(ImageType::GIF, NativeImageType::GIF));
static_assert(SameValue(ImageType::TIFF, NativeImageType::TIFF));
static_assert(SameValue(ImageType::JXR, NativeImageType::JXR));
static_assert(SameValue(Transform::Rotate0, WICBitmapTransformRotate0));
static_assert(SameValue(Transform::Rotate90, WICBitmapTransformRotate90));
static_assert(SameValue(Transform::Rotate180, WICBitmapTransformRotate180));
static_assert(SameValue(Transform::Rotate270, WICBitmapTransformRotate270));
static_assert(SameValue(Transform::FlipHorizontal, WICBitmapTransformFlipHorizontal));
static_assert(SameValue(Transform::FlipVertical, WICBitmapTransformFlipVertical));
static_assert(SameValue(PngFilter::Unspecified, WICPngFilterUnspecified));
static_assert(SameValue(PngFilter::None, WICPngFilterNone));
static_assert(SameValue(PngFilter::Sub, WICPngFilterSub));
static_assert(SameValue(PngFilter::Up, WICPngFilterUp));
static_assert(SameValue(PngFilter::Average, WICPngFilterAverage));
static_assert(SameValue(PngFilter::Paeth, WICPngFilterPaeth));
static_assert(SameValue(PngFilter::Adaptive, WICPngFilterAdaptive));
static_assert(SameValue(TiffCompression::DontCare, WICTiffCompressionDontCare));
static_assert(SameValue(TiffCompression::None, WICTiffCompressionNone));
static_assert(SameValue(TiffCompression::CCITT3, WICTiffCompressionCCITT3));
static_assert(SameValue(TiffCompression::CCITT4, WICTiffCompressionCCITT4));
static_assert(SameValue(TiffCompression::LZW, WICTiffCompressionLZW));
static_assert(SameValue(TiffCompression::RLE, WICTiffCompressionRLE));
static_assert(SameValue(TiffCompression::ZIP, WICTiffCompressionZIP));
static_assert(SameValue(TiffCompression::LZWHDifferencing, WICTiffCompressionLZWHDifferencing));
static_assert(SameValue(Subsampling::Default, WICJpegYCrCbSubsamplingDefault));
static_assert(SameValue(Subsampling::Subsampling420, WICJpegYCrCbSubsampling420));
static_assert(SameValue(Subsampling::Subsampling422, WICJpegYCrCbSubsampling422));
static_assert(SameValue(Subsampling::Subsampling444, WICJpegYCrCbSubsampling444));
static_assert(SameValue(Subsampling::Subsampling440, WICJpegYCrCbSubsampling440));
static_assert(SameValue(Cache::InMemory, WICBitmapEncoderCacheInMemory));
static_assert(SameValue(Cache::TempFile, WICBitmapEncoderCacheTempFile));
static_assert(SameValue(Cache::NoCaching, WICBitmapEncoderNoCache));

// Indexed by the image type's value.
constexpr std::array<GUID, 9> ContainerFormats{
    GUID_NULL,                // Undefined
    GUID_ContainerFormatJpeg, // LowQualityJPEG
    GUID_ContainerFormatJpeg, // HighQualityJPEG
    GUID_ContainerFormatBmp,  // BMP
    GUID_ContainerFormatPng,  // PNG
    GUID_ContainerFormatJpeg, // JPEG
    GUID_ContainerFormatGif,  // GIF
    GUID_ContainerFormatTiff, // TIFF
    GUID_ContainerFormatWmp,  // JXR
};

} // namespace

GUID BitmapEncodingOptions::get_EncoderContainerFormatGUID() const noexcept
{
    const auto imageType = static_cast<std::int32_t>(m_imageTypeOption);
    if (imageType < 0 || static_cast<std::size_t>(imageType) >= ContainerFormats.size())
        return GUID_NULL;
    return ContainerFormats[static_cast<std::size_t>(imageType)];
}

} // namespace Nimbrel::Core::Graphics::DirectX::WIC::Types
