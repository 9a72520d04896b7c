// D2D::Types::D2DVector2F: a displacement in float coordinates.
#pragma once

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// A value type; a default instance is (0, 0).
class D2DVector2F final {
public:
    constexpr D2DVector2F() noexcept = default;
    constexpr D2DVector2F(float x, float y) noexcept : m_x(x), m_y(y) {}

    constexpr float get_X() const noexcept { return m_x; }
    constexpr void set_X(float value) noexcept { m_x = value; }
    constexpr float get_Y() const noexcept { return m_y; }
    constexpr void set_Y(float value) noexcept { m_y = value; }

    constexpr D2DVector2F& operator+=(const D2DVector2F& vector) noexcept
    {
        m_x += vector.m_x;
        m_y += vector.m_y;
        return *this;
    }
    constexpr D2DVector2F& operator-=(const D2DVector2F& vector) noexcept
    {
        m_x -= vector.m_x;
        m_y -= vector.m_y;
        return *this;
    }
    constexpr D2DVector2F& operator*=(float factor) noexcept
    {
        m_x *= factor;
        m_y *= factor;
        return *this;
    }
    // Multiplies by the reciprocal, computed once; a zero divisor gives infinities or NaN.
    constexpr D2DVector2F& operator/=(float divisor) noexcept { return *this *= 1.0f / divisor; }

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
