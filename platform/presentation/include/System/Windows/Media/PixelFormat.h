// System::Windows::Media::PixelFormat: a pixel format, named through PixelFormats.
#pragma once

#include <cstdint>

namespace System::Windows::Media {

class PixelFormats;

// A value type. Two formats are equal when they denote the same format; a default instance denotes
// none (it equals no member of PixelFormats, not even PixelFormats::Default).
class PixelFormat final {
public:
    constexpr PixelFormat() noexcept = default;

    std::int32_t get_BitsPerPixel() const noexcept { return m_bitsPerPixel; }

    friend constexpr bool operator==(const PixelFormat&, const PixelFormat&) noexcept = default;

private:
    friend class PixelFormats;

    constexpr PixelFormat(std::uint8_t format, std::uint8_t bitsPerPixel) noexcept
        : m_format(format), m_bitsPerPixel(bitsPerPixel)
    {
    }

    // Which named format (0: none); the bits per pixel follow from it.
    std::uint8_t m_format = 0;
    std::uint8_t m_bitsPerPixel = 0;
};

} // namespace System::Windows::Media
