// D2D::Types::D2DArcSegment: an elliptical arc from a start point to an end point.
#pragma once

#include "D2DPoint2F.h"
#include "D2DVector2F.h"

#include <cstdint>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// A value type; a default instance holds zeros (counter-clockwise, small). The rotation is set
// only through RotationAngle: every constructor sets it to 0.
class D2DArcSegment final {
public:
    // Direct2D's sweep directions, by the same numbers.
    enum class SweepDirectionOption : std::int32_t {
        CounterClockwise = 0,
        Clockwise = 1,
    };
    // Direct2D's arc sizes, by the same numbers.
    enum class ArcSizeOption : std::int32_t {
        Small = 0,
        Large = 1,
    };

    constexpr D2DArcSegment() noexcept = default;
    // radius: the x and y radii of the ellipse the arc follows.
    constexpr D2DArcSegment(const D2DPoint2F& startPoint, const D2DPoint2F& endPoint, const D2DVector2F& radius,
                            float sweepAngle, SweepDirectionOption dir, ArcSizeOption arcSize) noexcept
        : m_startPoint(startPoint), m_endPoint(endPoint), m_radius(radius), m_sweepAngle(sweepAngle),
          m_sweepDirection(dir), m_arcSize(arcSize)
    {
    }
    // Small.
    constexpr D2DArcSegment(const D2DPoint2F& startPoint, const D2DPoint2F& endPoint, const D2DVector2F& radius,
                            float sweepAngle, SweepDirectionOption dir) noexcept
        : D2DArcSegment(startPoint, endPoint, radius, sweepAngle, dir, ArcSizeOption::Small)
    {
    }
    // CounterClockwise, Small.
    constexpr D2DArcSegment(const D2DPoint2F& startPoint, const D2DPoint2F& endPoint, const D2DVector2F& radius,
                            float sweepAngle) noexcept
        : D2DArcSegment(startPoint, endPoint, radius, sweepAngle, SweepDirectionOption::CounterClockwise)
    {
    }

    constexpr D2DPoint2F& get_StartPoint() noexcept { return m_startPoint; }
    constexpr const D2DPoint2F& get_StartPoint() const noexcept { return m_startPoint; }
    constexpr void set_StartPoint(const D2DPoint2F& value) noexcept { m_startPoint = value; }
    constexpr D2DPoint2F& get_EndPoint() noexcept { return m_endPoint; }
    constexpr const D2DPoint2F& get_EndPoint() const noexcept { return m_endPoint; }
    constexpr void set_EndPoint(const D2DPoint2F& value) noexcept { m_endPoint = value; }
    constexpr D2DVector2F& get_RadiusVector() noexcept { return m_radius; }
    constexpr const D2DVector2F& get_RadiusVector() const noexcept { return m_radius; }
    constexpr void set_RadiusVector(const D2DVector2F& value) noexcept { m_radius = value; }
    constexpr float get_SweepAngle() const noexcept { return m_sweepAngle; }
    constexpr void set_SweepAngle(float value) noexcept { m_sweepAngle = value; }
    // Degrees, handed to Direct2D unchanged.
    constexpr float get_RotationAngle() const noexcept { return m_rotationAngle; }
    constexpr void set_RotationAngle(float value) noexcept { m_rotationAngle = value; }
    constexpr SweepDirectionOption get_SweepDirection() const noexcept { return m_sweepDirection; }
    constexpr void set_SweepDirection(SweepDirectionOption value) noexcept { m_sweepDirection = value; }
    constexpr ArcSizeOption get_ArcSize() const noexcept { return m_arcSize; }
    constexpr void set_ArcSize(ArcSizeOption value) noexcept { m_arcSize = value; }

private:
    D2DPoint2F m_startPoint;
    D2DPoint2F m_endPoint;
    D2DVector2F m_radius;
    float m_sweepAngle = 0.0f;
    float m_rotationAngle = 0.0f;
    SweepDirectionOption m_sweepDirection = SweepDirectionOption::CounterClockwise;
    ArcSizeOption m_arcSize = ArcSizeOption::Small;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
