// WIC::Types::BitmapProperties: the size, cache option and pixel format of an empty bitmap.
#pragma once

#include "PixelFormat.h"

#include <System/Object.h>
#include <System/ref.h>

#include <cstdint>
#include <utility>

enum WICBitmapCreateCacheOption : std::uint32_t;

namespace Implementation::WIC {
struct BitmapCreateOptions;
}

namespace Nimbrel::Core::Graphics::DirectX::WIC::Types {

class BitmapProperties final : public System::Object {
public:
    // The imaging component's cache options, by the same numbers.
    enum class CacheOption : std::int32_t {
        NoCache = 0,
        CacheOnDemand = 1,
        CacheOnLoad = 2,
    };

    // 0 x 0, CacheOnDemand, Format32bppPBGRA.
    BitmapProperties();
    // CacheOnDemand, Format32bppPBGRA.
    BitmapProperties(std::uint32_t width, std::uint32_t height);
    // Format32bppPBGRA.
    BitmapProperties(std::uint32_t width, std::uint32_t height, CacheOption cacheOption);
    // CacheOnDemand.
    BitmapProperties(std::uint32_t width, std::uint32_t height, System::ref<PixelFormat> format);
    BitmapProperties(std::uint32_t width, std::uint32_t height, CacheOption cacheOption,
                     System::ref<PixelFormat> format);

    // Width in pixels.
    std::uint32_t get_Width() const noexcept { return m_width; }
    void set_Width(std::uint32_t value) noexcept { m_width = value; }
    // Height in pixels.
    std::uint32_t get_Height() const noexcept { return m_height; }
    void set_Height(std::uint32_t value) noexcept { m_height = value; }
    // How the imaging component caches the bitmap.
    CacheOption get_CachingOption() const noexcept { return m_cacheOption; }
    void set_CachingOption(CacheOption value) noexcept { m_cacheOption = value; }
    // The pixel format.
    System::ref<PixelFormat> get_Format() const { return m_pixelFormat; }
    void set_Format(System::ref<PixelFormat> value) { m_pixelFormat = std::move(value); }

    // Internal: used by the library itself, not part of the public API.

    // The cache option as the imaging component's value.
    WICBitmapCreateCacheOption get_WICCacheOption() const noexcept;
    // The native request: size, the format's GUID and the cache option. NullReferenceException
    // without a format.
    Implementation::WIC::BitmapCreateOptions GetCreateOptions() const;

private:
    std::uint32_t m_width;
    std::uint32_t m_height;
    CacheOption m_cacheOption;
    System::ref<PixelFormat> m_pixelFormat;
};

} // namespace Nimbrel::Core::Graphics::DirectX::WIC::Types
