// Implementation::D2D::Geometries::GeometryGroup: geometries filled together.
#pragma once

#include "Geometry_Base.h"
#include "Geometry.h"

#include <list>

namespace Implementation::D2D::Geometries {

class GeometryGroup : public Geometry_Base<ID2D1GeometryGroup> {
public:
    GeometryGroup() noexcept = default;
    // Shares the geometry (one more reference).
    explicit GeometryGroup(const COM::Interface<ID2D1GeometryGroup>& comInterface) noexcept;
    GeometryGroup(const GeometryGroup& src) noexcept;
    GeometryGroup& operator=(const GeometryGroup& rhs) noexcept;
    ~GeometryGroup() override;

    // The members in Direct2D's order, each holding the one reference Direct2D returned for it.
    virtual std::list<Geometry> GetSourceGeometries() const;
    virtual D2D1_FILL_MODE GetFillMode() const;
    // The held pointer; no reference added.
    ID2D1GeometryGroup* typed_interface() const noexcept;
};

} // namespace Implementation::D2D::Geometries
