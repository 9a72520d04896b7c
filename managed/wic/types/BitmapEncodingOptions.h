// WIC::Types::BitmapEncodingOptions: the container and encoder settings of an encode.
#pragma once

#include <System/Nullable.h>
#include <System/Object.h>
#include <System/array.h>
#include <System/ref.h>

#include <wtypesbase.h>

#include <cstdint>
#include <utility>

namespace Nimbrel::Core::Graphics::DirectX::WIC::Types {

// Plain values: the properties store what they are given and validate nothing. Only the settings
// of the chosen container reach the encoder; CacheOption, LosslessCompression and the JPEG tables
// never leave this object.
class BitmapEncodingOptions final : public System::Object {
public:
    enum class ImageTypeOption : std::int32_t {
        Undefined = 0,
        LowQualityJPEG = 1,
        HighQualityJPEG = 2,
        BMP = 3,
        PNG = 4,
        JPEG = 5,
        GIF = 6,
        TIFF = 7,
        JXR = 8,
    };

    // The values of WICBitmapTransformOptions.
    enum class TransformOptions : std::int32_t {
        Rotate0 = 0,
        Rotate90 = 1,
        Rotate180 = 2,
        Rotate270 = 3,
        FlipHorizontal = 8,
        FlipVertical = 16,
    };

    // The values of WICPngFilterOption.
    enum class PngFilterOptions : std::int32_t {
        Unspecified = 0,
        None = 1,
        Sub = 2,
        Up = 3,
        Average = 4,
        Paeth = 5,
        Adaptive = 6,
    };

    // The values of WICTiffCompressionOption.
    enum class TiffCompressionOptions : std::int32_t {
        DontCare = 0,
        None = 1,
        CCITT3 = 2,
        CCITT4 = 3,
        LZW = 4,
        RLE = 5,
        ZIP = 6,
        LZWHDifferencing = 7,
    };

    // The values of WICJpegYCrCbSubsamplingOption.
    enum class JpegYCrCbSubsamplingOptions : std::int32_t {
        Default = 0,
        Subsampling420 = 1,
        Subsampling422 = 2,
        Subsampling444 = 3,
        Subsampling440 = 4,
    };

    // The values of WICBitmapEncoderCacheOption.
    enum class CacheOptions : std::int32_t {
        InMemory = 0,
        TempFile = 1,
        NoCaching = 2,
    };

    // Image type Undefined, no caching, every other setting absent.
    BitmapEncodingOptions() = default;

    ImageTypeOption get_ImageType() const noexcept { return m_imageTypeOption; }
    void set_ImageType(ImageTypeOption value) noexcept { m_imageTypeOption = value; }

    System::Nullable<float> get_ImageQuality() const noexcept { return m_imageQualityOption; }
    void set_ImageQuality(System::Nullable<float> value) noexcept { m_imageQualityOption = value; }

    CacheOptions get_CacheOption() const noexcept { return m_cacheOption; }
    void set_CacheOption(CacheOptions value) noexcept { m_cacheOption = value; }

    System::Nullable<float> get_CompressionQuality() const noexcept { return m_compressionQualityOption; }
    void set_CompressionQuality(System::Nullable<float> value) noexcept { m_compressionQualityOption = value; }

    System::Nullable<bool> get_LosslessCompression() const noexcept { return m_losslessCompressionOption; }
    void set_LosslessCompression(System::Nullable<bool> value) noexcept { m_losslessCompressionOption = value; }

    System::Nullable<TransformOptions> get_Transform() const noexcept { return m_bitmapTransformOption; }
    void set_Transform(System::Nullable<TransformOptions> value) noexcept { m_bitmapTransformOption = value; }

    System::Nullable<bool> get_PngInterlace() const noexcept { return m_pngInterlaceOption; }
    void set_PngInterlace(System::Nullable<bool> value) noexcept { m_pngInterlaceOption = value; }

    System::Nullable<PngFilterOptions> get_PngFilter() const noexcept { return m_pngFilterOption; }
    void set_PngFilter(System::Nullable<PngFilterOptions> value) noexcept { m_pngFilterOption = value; }

    System::Nullable<TiffCompressionOptions> get_TiffCompression() const noexcept { return m_tiffCompressionOption; }
    void set_TiffCompression(System::Nullable<TiffCompressionOptions> value) noexcept
    {
        m_tiffCompressionOption = value;
    }

    System::ref<System::array<std::uint32_t>> get_JpegLuminance() const noexcept { return m_jpgLuminance; }
    void set_JpegLuminance(System::ref<System::array<std::uint32_t>> value) noexcept
    {
        m_jpgLuminance = std::move(value);
    }

    System::ref<System::array<std::uint32_t>> get_JpegChrominance() const noexcept { return m_jpgChrominance; }
    void set_JpegChrominance(System::ref<System::array<std::uint32_t>> value) noexcept
    {
        m_jpgChrominance = std::move(value);
    }

    System::Nullable<JpegYCrCbSubsamplingOptions> get_JpegSubsampling() const noexcept
    {
        return m_jpgSubsamplingOption;
    }
    void set_JpegSubsampling(System::Nullable<JpegYCrCbSubsamplingOptions> value) noexcept
    {
        m_jpgSubsamplingOption = value;
    }

    System::Nullable<bool> get_JpegSuppressApp0() const noexcept { return m_jpgSuppressApp0Option; }
    void set_JpegSuppressApp0(System::Nullable<bool> value) noexcept { m_jpgSuppressApp0Option = value; }

    System::Nullable<bool> get_BmpEnableV5Header32bppBGRA() const noexcept
    {
        return m_bmpEnableV5Header32bppBGRAOption;
    }
    void set_BmpEnableV5Header32bppBGRA(System::Nullable<bool> value) noexcept
    {
        m_bmpEnableV5Header32bppBGRAOption = value;
    }

    // Internal: used by the library itself, not part of the public API.

    // The encoder container of ImageType: the JPEG container for all three JPEG types, GUID_NULL for
    // Undefined and for any value outside the enumeration.
    GUID get_EncoderContainerFormatGUID() const noexcept;

private:
    ImageTypeOption m_imageTypeOption = ImageTypeOption::Undefined;
    System::Nullable<float> m_imageQualityOption;
    CacheOptions m_cacheOption = CacheOptions::NoCaching;
    System::Nullable<float> m_compressionQualityOption;
    System::Nullable<bool> m_losslessCompressionOption;
    System::Nullable<TransformOptions> m_bitmapTransformOption;
    System::Nullable<bool> m_pngInterlaceOption;
    System::Nullable<PngFilterOptions> m_pngFilterOption;
    System::Nullable<TiffCompressionOptions> m_tiffCompressionOption;
    System::ref<System::array<std::uint32_t>> m_jpgLuminance;
    System::ref<System::array<std::uint32_t>> m_jpgChrominance;
    System::Nullable<JpegYCrCbSubsamplingOptions> m_jpgSubsamplingOption;
    System::Nullable<bool> m_jpgSuppressApp0Option;
    System::Nullable<bool> m_bmpEnableV5Header32bppBGRAOption;
};

} // namespace Nimbrel::Core::Graphics::DirectX::WIC::Types
