// Implementation::D2D::Geometries::TransformedGeometry: a geometry seen through a transform.
#pragma once

#include "Geometry_Base.h"
#include "Geometry.h"

namespace Implementation::D2D::Geometries {

class TransformedGeometry : public Geometry_Base<ID2D1TransformedGeometry> {
public:
    TransformedGeometry() noexcept = default;
    // Shares the geometry (one more reference).
    explicit TransformedGeometry(const COM::Interface<ID2D1TransformedGeometry>& comInterface) noexcept;
    TransformedGeometry(const TransformedGeometry& src) noexcept;
    TransformedGeometry& operator=(const TransformedGeometry& rhs) noexcept;
    ~TransformedGeometry() override;

    // sourceGeometry ends holding the source with one reference; its old geometry is released.
    virtual void GetSourceGeometry(Geometry& sourceGeometry) const;
    // Adopts the reference Direct2D returns.
    virtual COM::Interface<ID2D1Geometry> GetSourceGeometry() const;
    virtual Math::Matrix<float, 3, 2> GetTransform() const;
    // The held pointer; no reference added.
    ID2D1TransformedGeometry* typed_interface() const noexcept;
};

} // namespace Implementation::D2D::Geometries
