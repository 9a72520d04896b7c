#include "Geometry.h"

#include "EllipseGeometry.h"
#include "GeometryGroup.h"
#include "PathGeometry.h"
#include "RectangleGeometry.h"
#include "RoundedRectangleGeometry.h"
#include "TransformedGeometry.h"

namespace Implementation::D2D::Geometries {

namespace {

// Asks the geometry for the target's interface; only an answer fills the target.
template <class I, class Target>
bool ConvertInto(ID2D1Geometry* geometry, Target& target)
{
    I* converted = nullptr;
    if (geometry->QueryInterface(uuidof<I>(), reinterpret_cast<void**>(&converted)) < 0)
        return false;
    target.SetInterface(COM::Interface<I>(converted));
    return true;
}

} // namespace

Geometry::Geometry(const COM::Interface<ID2D1Geometry>& comInterface) noexcept : Geometry_Base(comInterface) {}

Geometry::Geometry(const Geometry& src) noexcept = default;

Geometry& Geometry::operator=(const Geometry& rhs) noexcept = default;

Geometry::~Geometry() = default;

bool Geometry::ConvertTo(EllipseGeometry& ellipse) const
{
    return ConvertInto<ID2D1EllipseGeometry>(typed_interface(), ellipse);
}

bool Geometry::ConvertTo(RectangleGeometry& rectangle) const
{
    return ConvertInto<ID2D1RectangleGeometry>(typed_interface(), rectangle);
}

bool Geometry::ConvertTo(RoundedRectangleGeometry& roundedRect) const
{
    return ConvertInto<ID2D1RoundedRectangleGeometry>(typed_interface(), roundedRect);
}

bool Geometry::ConvertTo(PathGeometry& path) const
{
    return ConvertInto<ID2D1PathGeometry>(typed_interface(), path);
}

bool Geometry::ConvertTo(GeometryGroup& group) const
{
    return ConvertInto<ID2D1GeometryGroup>(typed_interface(), group);
}

bool Geometry::ConvertTo(TransformedGeometry& transformed) const
{
    return ConvertInto<ID2D1TransformedGeometry>(typed_interface(), transformed);
}

} // namespace Implementation::D2D::Geometries
