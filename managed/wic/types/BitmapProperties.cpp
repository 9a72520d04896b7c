#include "BitmapProperties.h"

#include "native/wic/BitmapCreateOptions.h"

namespace Nimbrel::Core::Graphics::DirectX::WIC::Types {

// The cache option reaches the imaging component as its plain value.
static_assert(std::int32_t(BitmapProperties::CacheOption::NoCache) == WICBitmapNoCache);
static_assert(std::int32_t(BitmapProperties::CacheOption::CacheOnDemand) == WICBitmapCacheOnDemand);
static_assert(std::int32_t(BitmapProperties::CacheOption::CacheOnLoad) == WICBitmapCacheOnLoad);

BitmapProperties::BitmapProperties() : BitmapProperties(0, 0) {}

BitmapProperties::BitmapProperties(std::uint32_t width, std::uint32_t height)
    : BitmapProperties(width, height, CacheOption::CacheOnDemand)
{
}

BitmapProperties::BitmapProperties(std::uint32_t width, std::uint32_t height, CacheOption cacheOption)
    : BitmapProperties(width, height, cacheOption, PixelFormat::Format(PixelFormat::Key::Format32bppPBGRA))
{
}

BitmapProperties::BitmapProperties(std::uint32_t width, std::uint32_t height, System::ref<PixelFormat> format)
    : BitmapProperties(width, height, CacheOption::CacheOnDemand, std::move(format))
{
}

BitmapProperties::BitmapProperties(std::uint32_t width, std::uint32_t height, CacheOption cacheOption,
                                   System::ref<PixelFormat> format)
    : m_width(width), m_height(height), m_cacheOption(cacheOption), m_pixelFormat(std::move(format))
{
}

WICBitmapCreateCacheOption BitmapProperties::get_WICCacheOption() const noexcept
{
    return static_cast<WICBitmapCreateCacheOption>(m_cacheOption);
}

Implementation::WIC::BitmapCreateOptions BitmapProperties::GetCreateOptions() const
{
    return {m_width, m_height, m_pixelFormat->get_Uid(), get_WICCacheOption()};
}

} // namespace Nimbrel::Core::Graphics::DirectX::WIC::Types
