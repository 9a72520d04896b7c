// D2D::Types::D2DEllipse: an axis-aligned ellipse by centre and radii.
#pragma once

#include "D2DPoint2F.h"

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// A value type; a default instance is centred at (0, 0) with radii 0. The radii are not checked.
class D2DEllipse final {
public:
    constexpr D2DEllipse() noexcept = default;
    constexpr D2DEllipse(const D2DPoint2F& center, float radiusX, float radiusY) noexcept
        : m_centerPoint(center), m_radiusX(radiusX), m_radiusY(radiusY)
    {
    }

    constexpr D2DPoint2F& get_Center() noexcept { return m_centerPoint; }
    constexpr const D2DPoint2F& get_Center() const noexcept { return m_centerPoint; }
    constexpr void set_Center(const D2DPoint2F& value) noexcept { m_centerPoint = value; }
    constexpr float get_RadiusX() const noexcept { return m_radiusX; }
    constexpr void set_RadiusX(float value) noexcept { m_radiusX = value; }
    constexpr float get_RadiusY() const noexcept { return m_radiusY; }
    constexpr void set_RadiusY(float value) noexcept { m_radiusY = value; }

private:
    D2DPoint2F m_centerPoint;
    float m_radiusX = 0.0f;
    float m_radiusY = 0.0f;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
