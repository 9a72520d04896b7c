// D2D::Types::D2DPoint2F: a point in float coordinates.
#pragma once

#include "D2DVector2F.h"

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// A value type; a default instance is (0, 0).
class D2DPoint2F final {
public:
    constexpr D2DPoint2F() noexcept = default;
    constexpr D2DPoint2F(float x, float y) noexcept : m_x(x), m_y(y) {}

    constexpr float get_X() const noexcept { return m_x; }
    constexpr void set_X(float value) noexcept { m_x = value; }
    constexpr float get_Y() const noexcept { return m_y; }
    constexpr void set_Y(float value) noexcept { m_y = value; }

    constexpr D2DPoint2F& operator+=(const D2DVector2F& vector) noexcept
    {
        m_x += vector.get_X();
        m_y += vector.get_Y();
        return *this;
    }
    constexpr D2DPoint2F& operator-=(const D2DVector2F& vector) noexcept
    {
        m_x -= vector.get_X();
        m_y -= vector.get_Y();
        return *this;
    }

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
