#include "EllipseGeometry.h"

namespace Implementation::D2D::Geometries {

EllipseGeometry::EllipseGeometry(const COM::Interface<ID2D1EllipseGeometry>& comInterface) noexcept : Geometry_Base(comInterface) {}

EllipseGeometry::EllipseGeometry(const EllipseGeometry& src) noexcept = default;

EllipseGeometry& EllipseGeometry::operator=(const EllipseGeometry& rhs) noexcept = default;

EllipseGeometry::~EllipseGeometry() = default;

ID2D1EllipseGeometry* EllipseGeometry::typed_interface() const noexcept
{
    return GetInterface().get_type<ID2D1EllipseGeometry>();
}

Math::Ellipse<float> EllipseGeometry::GetEllipse() const
{
    D2D1_ELLIPSE ellipse{};
    typed_interface()->GetEllipse(&ellipse);
    return Math::Ellipse<float>(ellipse);
}

} // namespace Implementation::D2D::Geometries
