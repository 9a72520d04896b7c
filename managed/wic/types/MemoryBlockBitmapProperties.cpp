#include "MemoryBlockBitmapProperties.h"

#include "native/wic/MemoryBlock_BitmapCreateOptions.h"

namespace Nimbrel::Core::Graphics::DirectX::WIC::Types {

// The cache option reaches the imaging component as its plain value.
static_assert(std::int32_t(MemoryBlockBitmapProperties::CacheOption::NoCache) == WICBitmapNoCache);
static_assert(std::int32_t(MemoryBlockBitmapProperties::CacheOption::CacheOnDemand) == WICBitmapCacheOnDemand);
static_assert(std::int32_t(MemoryBlockBitmapProperties::CacheOption::CacheOnLoad) == WICBitmapCacheOnLoad);

MemoryBlockBitmapProperties::MemoryBlockBitmapProperties() : MemoryBlockBitmapProperties(0, 0) {}

MemoryBlockBitmapProperties::MemoryBlockBitmapProperties(std::uint32_t width, std::uint32_t height)
    : MemoryBlockBitmapProperties(width, height, CacheOption::CacheOnDemand)
{
}

MemoryBlockBitmapProperties::MemoryBlockBitmapProperties(std::uint32_t width, std::uint32_t height,
                                                         CacheOption cacheOption)
    : MemoryBlockBitmapProperties(width, height, cacheOption,
                                  PixelFormat::Format(PixelFormat::Key::Format32bppPBGRA))
{
}

MemoryBlockBitmapProperties::MemoryBlockBitmapProperties(std::uint32_t width, std::uint32_t height,
                                                         System::ref<PixelFormat> format)
    : MemoryBlockBitmapProperties(width, height, CacheOption::CacheOnDemand, std::move(format))
{
}

MemoryBlockBitmapProperties::MemoryBlockBitmapProperties(std::uint32_t width, std::uint32_t height,
                                                         CacheOption cacheOption, System::ref<PixelFormat> format)
    : MemoryBlockBitmapProperties(width, height, cacheOption, std::move(format), 0, 0, nullptr)
{
}

MemoryBlockBitmapProperties::MemoryBlockBitmapProperties(std::uint32_t width, std::uint32_t height,
                                                         CacheOption cacheOption, System::ref<PixelFormat> format,
                                                         std::uint32_t stride, std::uint32_t bufferSize,
                                                         System::ref<System::array<std::uint8_t>> bufferAddress)
    : m_width(width), m_height(height), m_cacheOption(cacheOption), m_pixelFormat(std::move(format)),
      m_stride(stride), m_bufferSize(bufferSize), m_bufferAddress(std::move(bufferAddress))
{
}

WICBitmapCreateCacheOption MemoryBlockBitmapProperties::get_WICCacheOption() const noexcept
{
    return static_cast<WICBitmapCreateCacheOption>(m_cacheOption);
}

Implementation::WIC::MemoryBlock_BitmapCreateOptions MemoryBlockBitmapProperties::GetCreateOptions() const
{
    const GUID& format = m_pixelFormat->get_Uid();
    // Taking element 0 pins the array and refuses an empty one, before anything native is made.
    BYTE* firstByte = &m_bufferAddress[0];
    return {m_width, m_height, format, m_stride, m_bufferSize, firstByte};
}

} // namespace Nimbrel::Core::Graphics::DirectX::WIC::Types
