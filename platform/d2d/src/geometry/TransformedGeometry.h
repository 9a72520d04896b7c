// ID2D1TransformedGeometry: a source geometry under a transform, its curves transformed exactly.
#pragma once

#include "GeometryObject.h"

#include <standin/Reference.h>

namespace StandIn::D2D::Geometry {

class TransformedGeometry final : public GeometryObject<ID2D1TransformedGeometry> {
public:
    // E_INVALIDARG without a source of this stand-in's making or without a transform.
    static HRESULT Create(ID2D1Factory* factory, ID2D1Geometry* source, const D2D1_MATRIX_3X2_F* transform,
                          ID2D1TransformedGeometry** geometry);

    void GetSourceGeometry(ID2D1Geometry** sourceGeometry) const override;
    void GetTransform(D2D1_MATRIX_3X2_F* transform) const override;

    Path Figures() const override;
    HRESULT Usable() const override;

private:
    TransformedGeometry(ID2D1Factory* factory, ID2D1Geometry* source, const D2D1_MATRIX_3X2_F& transform) noexcept
        : GeometryObject(factory), m_source(Reference<ID2D1Geometry>::Retain(source)), m_transform(transform)
    {
    }

    Reference<ID2D1Geometry> m_source;
    D2D1_MATRIX_3X2_F m_transform;
};

} // namespace StandIn::D2D::Geometry
