// D2D::Types::D2DSize2F: a width and a height in float units.
#pragma once

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// A value type; a default instance is 0 x 0. Nothing is checked: sizes may be negative.
class D2DSize2F final {
public:
    constexpr D2DSize2F() noexcept = default;
    constexpr D2DSize2F(float width, float height) noexcept : m_width(width), m_height(height) {}

    constexpr float get_Width() const noexcept { return m_width; }
    constexpr void set_Width(float value) noexcept { m_width = value; }
    constexpr float get_Height() const noexcept { return m_height; }
    constexpr void set_Height(float value) noexcept { m_height = value; }

private:
    float m_width = 0.0f;
    float m_height = 0.0f;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
