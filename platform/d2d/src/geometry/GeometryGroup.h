// ID2D1GeometryGroup: the figures of its members under one fill mode.
#pragma once

#include "GeometryObject.h"

#include <standin/Reference.h>

#include <vector>

namespace StandIn::D2D::Geometry {

class GeometryGroup final : public GeometryObject<ID2D1GeometryGroup> {
public:
    // E_INVALIDARG for a fill mode outside its enumeration, missing members or members of another making.
    static HRESULT Create(ID2D1Factory* factory, D2D1_FILL_MODE fillMode, ID2D1Geometry** geometries,
                          UINT32 geometriesCount, ID2D1GeometryGroup** group);

    D2D1_FILL_MODE GetFillMode() const override { return m_fillMode; }
    UINT32 GetSourceGeometryCount() const override { return static_cast<UINT32>(m_members.size()); }
    // Fills up to `geometriesCount` entries, each with a reference of its own; entries beyond the members are null.
    void GetSourceGeometries(ID2D1Geometry** geometries, UINT32 geometriesCount) const override;

    Path Figures() const override;
    HRESULT Usable() const override;

private:
    GeometryGroup(ID2D1Factory* factory, D2D1_FILL_MODE fillMode, std::vector<Reference<ID2D1Geometry>> members)
        : GeometryObject(factory), m_fillMode(fillMode), m_members(std::move(members))
    {
    }

    D2D1_FILL_MODE m_fillMode;
    std::vector<Reference<ID2D1Geometry>> m_members;
};

} // namespace StandIn::D2D::Geometry
