// WIC::Types::MemoryBlockBitmapProperties: a bitmap to be made from the caller's pixels.
#pragma once

#include "PixelFormat.h"

#include <System/Object.h>
#include <System/array.h>
#include <System/ref.h>

#include <cstdint>
#include <utility>

enum WICBitmapCreateCacheOption : std::uint32_t;

namespace Implementation::WIC {
struct MemoryBlock_BitmapCreateOptions;
}

namespace Nimbrel::Core::Graphics::DirectX::WIC::Types {

class MemoryBlockBitmapProperties final : public System::Object {
public:
    // The imaging component's cache options, by the same numbers; a bitmap made from memory has none,
    // so the option never reaches the platform.
    enum class CacheOption : std::int32_t {
        NoCache = 0,
        CacheOnDemand = 1,
        CacheOnLoad = 2,
    };

    // 0 x 0, CacheOnDemand, Format32bppPBGRA, no pixels.
    MemoryBlockBitmapProperties();
    // CacheOnDemand, Format32bppPBGRA, no pixels.
    MemoryBlockBitmapProperties(std::uint32_t width, std::uint32_t height);
    // Format32bppPBGRA, no pixels.
    MemoryBlockBitmapProperties(std::uint32_t width, std::uint32_t height, CacheOption cacheOption);
    // CacheOnDemand, no pixels.
    MemoryBlockBitmapProperties(std::uint32_t width, std::uint32_t height, System::ref<PixelFormat> format);
    // No pixels.
    MemoryBlockBitmapProperties(std::uint32_t width, std::uint32_t height, CacheOption cacheOption,
                                System::ref<PixelFormat> format);
    // The pixels: bufferSize bytes of bufferAddress, rows stride bytes apart.
    MemoryBlockBitmapProperties(std::uint32_t width, std::uint32_t height, CacheOption cacheOption,
                                System::ref<PixelFormat> format, std::uint32_t stride, std::uint32_t bufferSize,
                                System::ref<System::array<std::uint8_t>> bufferAddress);

    // Width in pixels.
    std::uint32_t get_Width() const noexcept { return m_width; }
    void set_Width(std::uint32_t value) noexcept { m_width = value; }
    // Height in pixels.
    std::uint32_t get_Height() const noexcept { return m_height; }
    void set_Height(std::uint32_t value) noexcept { m_height = value; }
    // Kept for symmetry with BitmapProperties; not passed on.
    CacheOption get_CachingOption() const noexcept { return m_cacheOption; }
    void set_CachingOption(CacheOption value) noexcept { m_cacheOption = value; }
    // The pixel format of the caller's pixels.
    System::ref<PixelFormat> get_Format() const { return m_pixelFormat; }
    void set_Format(System::ref<PixelFormat> value) { m_pixelFormat = std::move(value); }
    // Bytes per row of the caller's pixels.
    std::uint32_t get_Stride() const noexcept { return m_stride; }
    void set_Stride(std::uint32_t value) noexcept { m_stride = value; }
    // Bytes of BufferAddress the bitmap is made from; at most its length.
    std::uint32_t get_BufferSize() const noexcept { return m_bufferSize; }
    void set_BufferSize(std::uint32_t value) noexcept { m_bufferSize = value; }
    // The caller's pixels; copied when the bitmap is made.
    System::ref<System::array<std::uint8_t>> get_BufferAddress() const { return m_bufferAddress; }
    void set_BufferAddress(System::ref<System::array<std::uint8_t>> value) { m_bufferAddress = std::move(value); }

    // Internal: used by the library itself, not part of the public API.

    // The cache option as the imaging component's value.
    WICBitmapCreateCacheOption get_WICCacheOption() const noexcept;
    // The native request, pointing at the first byte of BufferAddress: NullReferenceException without
    // a format or pixels, IndexOutOfRangeException for an empty array.
    Implementation::WIC::MemoryBlock_BitmapCreateOptions GetCreateOptions() const;

private:
    std::uint32_t m_width;
    std::uint32_t m_height;
    CacheOption m_cacheOption;
    System::ref<PixelFormat> m_pixelFormat;
    std::uint32_t m_stride;
    std::uint32_t m_bufferSize;
    System::ref<System::array<std::uint8_t>> m_bufferAddress;
};

} // namespace Nimbrel::Core::Graphics::DirectX::WIC::Types
