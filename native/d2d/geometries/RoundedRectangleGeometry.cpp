#include "RoundedRectangleGeometry.h"

namespace Implementation::D2D::Geometries {

RoundedRectangleGeometry::RoundedRectangleGeometry(const COM::Interface<ID2D1RoundedRectangleGeometry>& comInterface) noexcept : Geometry_Base(comInterface) {}

RoundedRectangleGeometry::RoundedRectangleGeometry(const RoundedRectangleGeometry& src) noexcept = default;

RoundedRectangleGeometry& RoundedRectangleGeometry::operator=(const RoundedRectangleGeometry& rhs) noexcept = default;

RoundedRectangleGeometry::~RoundedRectangleGeometry() = default;

ID2D1RoundedRectangleGeometry* RoundedRectangleGeometry::typed_interface() const noexcept
{
    return GetInterface().get_type<ID2D1RoundedRectangleGeometry>();
}

Math::RoundedRectangle<float> RoundedRectangleGeometry::GetRoundedRectangle() const
{
    D2D1_ROUNDED_RECT rectangle{};
    typed_interface()->GetRoundedRect(&rectangle);
    return Math::RoundedRectangle<float>(rectangle);
}

} // namespace Implementation::D2D::Geometries
