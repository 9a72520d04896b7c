#include "BitmapEncodingOptions.h"

#include <wincodec.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace Nimbrel::Core::Graphics::DirectX::WIC::Types {

namespace {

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
