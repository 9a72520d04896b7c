// D2D::Types::D2DCircle: a circle by centre and radius.
#pragma once

#include "D2DPoint2F.h"

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// A value type; a default instance is centred at (0, 0) with radius 0. The radius is not checked.
class D2DCircle final {
public:
    constexpr D2DCircle() noexcept = default;
    constexpr D2DCircle(const D2DPoint2F& center, float radius) noexcept : m_centerPoint(center), m_radius(radius) {}

    constexpr D2DPoint2F& get_Center() noexcept { return m_centerPoint; }
    constexpr const D2DPoint2F& get_Center() const noexcept { return m_centerPoint; }
    constexpr void set_Center(const D2DPoint2F& value) noexcept { m_centerPoint = value; }
    constexpr float get_Radius() const noexcept { return m_radius; }
    constexpr void set_Radius(float value) noexcept { m_radius = value; }

private:
    D2DPoint2F m_centerPoint;
    float m_radius = 0.0f;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
