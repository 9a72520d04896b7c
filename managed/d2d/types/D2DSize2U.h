// D2D::Types::D2DSize2U: a width and a height in unsigned units.
#pragma once

#include <cstdint>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// A value type; a default instance is 0 x 0.
class D2DSize2U final {
public:
    constexpr D2DSize2U() noexcept = default;
    constexpr D2DSize2U(std::uint32_t width, std::uint32_t height) noexcept : m_width(width), m_height(height) {}

    constexpr std::uint32_t get_Width() const noexcept { return m_width; }
    constexpr void set_Width(std::uint32_t value) noexcept { m_width = value; }
    constexpr std::uint32_t get_Height() const noexcept { return m_height; }
    constexpr void set_Height(std::uint32_t value) noexcept { m_height = value; }

private:
    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
