#include "TransformedGeometry.h"

#include "Conversions.h"
#include "Transforming.h"

#include <standin/MethodGuard.h>

namespace StandIn::D2D::Geometry {

HRESULT TransformedGeometry::Create(ID2D1Factory* factory, ID2D1Geometry* source, const D2D1_MATRIX_3X2_F* transform,
                                    ID2D1TransformedGeometry** geometry)
{
    if (SourceOf(source) == nullptr || transform == nullptr)
        return E_INVALIDARG;
    *geometry = new TransformedGeometry(factory, source, *transform);
    return S_OK;
}

void TransformedGeometry::GetSourceGeometry(ID2D1Geometry** sourceGeometry) const
{
    HandOutIfGiven(sourceGeometry, m_source);
}

void TransformedGeometry::GetTransform(D2D1_MATRIX_3X2_F* transform) const
{
    WriteIfGiven(transform, m_transform);
}

HRESULT TransformedGeometry::Usable() const { return SourceOf(m_source.get())->Usable(); }

Path TransformedGeometry::Figures() const
{
    return Transformed(SourceOf(m_source.get())->Figures(), ToMatrix(&m_transform));
}

} // namespace StandIn::D2D::Geometry
