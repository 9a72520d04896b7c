#include "RectangleGeometry.h"

namespace Implementation::D2D::Geometries {

RectangleGeometry::RectangleGeometry(const COM::Interface<ID2D1RectangleGeometry>& comInterface) noexcept : Geometry_Base(comInterface) {}

RectangleGeometry::RectangleGeometry(const RectangleGeometry& src) noexcept = default;

RectangleGeometry& RectangleGeometry::operator=(const RectangleGeometry& rhs) noexcept = default;

RectangleGeometry::~RectangleGeometry() = default;

ID2D1RectangleGeometry* RectangleGeometry::typed_interface() const noexcept
{
    return GetInterface().get_type<ID2D1RectangleGeometry>();
}

Math::Rectangle<float> RectangleGeometry::GetRectangle() const
{
    D2D1_RECT_F rectangle{};
    typed_interface()->GetRect(&rectangle);
    return Math::Rectangle<float>(rectangle);
}

} // namespace Implementation::D2D::Geometries
