// D2D::Types::D2DLine2F: a line segment between two points.
#pragma once

#include "D2DPoint2F.h"

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// A value type; a default instance has both ends at (0, 0).
class D2DLine2F final {
public:
    constexpr D2DLine2F() noexcept = default;
    constexpr D2DLine2F(const D2DPoint2F& p0, const D2DPoint2F& p1) noexcept : m_point0(p0), m_point1(p1) {}

    constexpr D2DPoint2F& get_Point0() noexcept { return m_point0; }
    constexpr const D2DPoint2F& get_Point0() const noexcept { return m_point0; }
    constexpr void set_Point0(const D2DPoint2F& value) noexcept { m_point0 = value; }
    constexpr D2DPoint2F& get_Point1() noexcept { return m_point1; }
    constexpr const D2DPoint2F& get_Point1() const noexcept { return m_point1; }
    constexpr void set_Point1(const D2DPoint2F& value) noexcept { m_point1 = value; }

private:
    D2DPoint2F m_point0;
    D2DPoint2F m_point1;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
