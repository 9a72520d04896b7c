#include "TransformedGeometry.h"

namespace Implementation::D2D::Geometries {

TransformedGeometry::TransformedGeometry(const COM::Interface<ID2D1TransformedGeometry>& comInterface) noexcept : Geometry_Base(comInterface) {}

TransformedGeometry::TransformedGeometry(const TransformedGeometry& src) noexcept = default;

TransformedGeometry& TransformedGeometry::operator=(const TransformedGeometry& rhs) noexcept = default;

TransformedGeometry::~TransformedGeometry() = default;

ID2D1TransformedGeometry* TransformedGeometry::typed_interface() const noexcept
{
    return GetInterface().get_type<ID2D1TransformedGeometry>();
}

void TransformedGeometry::GetSourceGeometry(Geometry& sourceGeometry) const
{
    const COM::Interface<ID2D1Geometry> source = GetSourceGeometry();
    sourceGeometry.SetInterface(source);
}

COM::Interface<ID2D1Geometry> TransformedGeometry::GetSourceGeometry() const
{
    ID2D1Geometry* source = nullptr;
    typed_interface()->GetSourceGeometry(&source);
    return COM::Interface<ID2D1Geometry>(source);
}

Math::Matrix<float, 3, 2> TransformedGeometry::GetTransform() const
{
    D2D1_MATRIX_3X2_F transform{};
    typed_interface()->GetTransform(&transform);
    return Math::ConvertToMatrix(transform);
}

} // namespace Implementation::D2D::Geometries
