// D2D::Types::D2DStrokeStyleProperties: the caps, join, miter limit and dashes of a stroke style.
#pragma once

#include <System/Object.h>

#include <cstdint>

struct D2D1_STROKE_STYLE_PROPERTIES;

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

class D2DStrokeStyleProperties final : public System::Object {
public:
    // Direct2D's cap styles, by the same numbers.
    enum class CapStyle : std::int32_t {
        Flat = 0,
        Square = 1,
        Round = 2,
        Triangle = 3,
    };
    // Direct2D's line joins, by the same numbers.
    enum class LineJoin : std::int32_t {
        Miter = 0,
        Bevel = 1,
        Round = 2,
        MiterOrBevel = 3,
    };
    // Direct2D's dash styles, by the same numbers.
    enum class DashStyleType : std::int32_t {
        Solid = 0,
        Dash = 1,
        Dot = 2,
        DashDot = 3,
        DashDotDot = 4,
        Custom = 5,
    };

    // Flat caps, Miter join, miter limit 10, dash offset 0, Solid.
    D2DStrokeStyleProperties() noexcept = default;

    CapStyle get_StartCapStyle() const noexcept { return m_startCap; }
    void set_StartCapStyle(CapStyle value) noexcept { m_startCap = value; }
    CapStyle get_EndCapStyle() const noexcept { return m_endCap; }
    void set_EndCapStyle(CapStyle value) noexcept { m_endCap = value; }
    CapStyle get_DashCapStyle() const noexcept { return m_dashCap; }
    void set_DashCapStyle(CapStyle value) noexcept { m_dashCap = value; }
    LineJoin get_LineJoinStyle() const noexcept { return m_lineJoin; }
    void set_LineJoinStyle(LineJoin value) noexcept { m_lineJoin = value; }
    float get_MiterLimit() const noexcept { return m_miterLimit; }
    void set_MiterLimit(float value) noexcept { m_miterLimit = value; }
    float get_DashOffset() const noexcept { return m_dashOffset; }
    void set_DashOffset(float value) noexcept { m_dashOffset = value; }
    DashStyleType get_DashStyle() const noexcept { return m_dashStyle; }
    void set_DashStyle(DashStyleType value) noexcept { m_dashStyle = value; }

    // Internal: used by the library itself, not part of the public API.

    // {startCap, endCap, dashCap, lineJoin, miterLimit, dashStyle, dashOffset}: Direct2D's order
    // puts the dash style before the offset.
    D2D1_STROKE_STYLE_PROPERTIES get_D2D1_StrokeStyleProperties() const noexcept;

private:
    CapStyle m_startCap = CapStyle::Flat;
    CapStyle m_endCap = CapStyle::Flat;
    CapStyle m_dashCap = CapStyle::Flat;
    LineJoin m_lineJoin = LineJoin::Miter;
    float m_miterLimit = 10.0f;
    float m_dashOffset = 0.0f;
    DashStyleType m_dashStyle = DashStyleType::Solid;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
