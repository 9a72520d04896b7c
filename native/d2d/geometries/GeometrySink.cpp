#include "GeometrySink.h"

namespace Implementation::D2D::Geometries {

GeometrySink::GeometrySink(const COM::Interface<ID2D1GeometrySink>& comInterface) noexcept
    : SimplifiedGeometrySink_Base(comInterface)
{
}

GeometrySink::GeometrySink(const GeometrySink& src) noexcept = default;

GeometrySink& GeometrySink::operator=(const GeometrySink& rhs) noexcept = default;

GeometrySink::~GeometrySink() = default;

ID2D1GeometrySink* GeometrySink::typed_interface() const noexcept
{
    return GetInterface().get_type<ID2D1GeometrySink>();
}

void GeometrySink::AddArc(const D2D1_ARC_SEGMENT& arc)
{
    typed_interface()->AddArc(&arc);
}

void GeometrySink::AddBezier(const D2D1_BEZIER_SEGMENT& segment)
{
    typed_interface()->AddBezier(&segment);
}

void GeometrySink::AddLine(const D2D_POINT_2F& point)
{
    typed_interface()->AddLine(point);
}

void GeometrySink::AddQuadraticBezier(const D2D1_QUADRATIC_BEZIER_SEGMENT& segment)
{
    typed_interface()->AddQuadraticBezier(&segment);
}

void GeometrySink::AddQuatradicBeziers(const boost::multi_array<D2D1_QUADRATIC_BEZIER_SEGMENT, 1>& segments)
{
    typed_interface()->AddQuadraticBeziers(segments.data(), static_cast<UINT32>(segments.shape()[0]));
}

} // namespace Implementation::D2D::Geometries
