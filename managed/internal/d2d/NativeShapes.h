// The managed drawing values as the native math values the renderers take, field by field.
#pragma once

#include "d2d/types/D2DArcSegment.h"
#include "d2d/types/D2DCircle.h"
#include "d2d/types/D2DEllipse.h"
#include "d2d/types/D2DLine2F.h"
#include "d2d/types/D2DPoint2F.h"
#include "d2d/types/D2DRectangleF.h"
#include "d2d/types/D2DVector2F.h"

#include "native/d2d/math/ArcSegment.h"
#include "native/d2d/math/Circle.h"
#include "native/d2d/math/Ellipse.h"
#include "native/d2d/math/Line2D.h"
#include "native/d2d/math/Point2D.h"
#include "native/d2d/math/Rectangle.h"
#include "native/d2d/math/Vector2D.h"

#include <System/Collections/Generic/List.h>
#include <System/ref.h>

#include <cstdint>
#include <list>

namespace Nimbrel::Core::Graphics::DirectX::D2D::NativeShapes {

namespace Math = Implementation::D2D::Math;

inline Math::Point2D<float> ToNative(const Types::D2DPoint2F& point) noexcept
{
    return {point.get_X(), point.get_Y()};
}

inline Math::Vector2D<float> ToNative(const Types::D2DVector2F& vector) noexcept
{
    return {vector.get_X(), vector.get_Y()};
}

inline Math::Line2D<float> ToNative(const Types::D2DLine2F& line) noexcept
{
    Math::Line2D<float> native;
    native.setP0(ToNative(line.get_Point0()));
    native.setP1(ToNative(line.get_Point1()));
    return native;
}

inline Math::Rectangle<float> ToNative(const Types::D2DRectangleF& rectangle) noexcept
{
    return {ToNative(rectangle.get_TopLeftPoint()), ToNative(rectangle.get_BottomRightPoint())};
}

inline Math::Circle<float> ToNative(const Types::D2DCircle& circle) noexcept
{
    return {ToNative(circle.get_Center()), circle.get_Radius()};
}

inline Math::Ellipse<float> ToNative(const Types::D2DEllipse& ellipse) noexcept
{
    return {ToNative(ellipse.get_Center()), ellipse.get_RadiusX(), ellipse.get_RadiusY()};
}

inline Math::ArcSegment<float> ToNative(const Types::D2DArcSegment& arc) noexcept
{
    using Native = Math::ArcSegment<float>;
    using Managed = Types::D2DArcSegment;
    // The sweep direction and the arc size pass as their plain values.
    static_assert(std::int32_t(Managed::SweepDirectionOption::CounterClockwise) == Native::CounterClockwise);
    static_assert(std::int32_t(Managed::SweepDirectionOption::Clockwise) == Native::Clockwise);
    static_assert(std::int32_t(Managed::ArcSizeOption::Small) == Native::Small);
    static_assert(std::int32_t(Managed::ArcSizeOption::Large) == Native::Large);
    Native native;
    native.setStartPoint(ToNative(arc.get_StartPoint()));
    native.setEndPoint(ToNative(arc.get_EndPoint()));
    native.setRadius({arc.get_RadiusVector().get_X(), arc.get_RadiusVector().get_Y()});
    native.setSweepAngle(arc.get_SweepAngle());
    native.setRotationAngle(arc.get_RotationAngle());
    native.setSweepDirection(static_cast<Native::SweepDirection>(arc.get_SweepDirection()));
    native.setArcSize(static_cast<Native::ArcSize>(arc.get_ArcSize()));
    return native;
}

// The points in list order; NullReferenceException for a null list.
inline std::list<Math::Point2D<float>>
ToNative(const System::ref<System::Collections::Generic::List<Types::D2DPoint2F>>& points)
{
    std::list<Math::Point2D<float>> native;
    for (const Types::D2DPoint2F& point : *points)
        native.push_back(ToNative(point));
    return native;
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::NativeShapes
