#include "GeometryGroup.h"

#include "Shapes.h"

namespace StandIn::D2D::Geometry {

HRESULT GeometryGroup::Create(ID2D1Factory* factory, D2D1_FILL_MODE fillMode, ID2D1Geometry** geometries,
                              UINT32 geometriesCount, ID2D1GeometryGroup** group)
{
    if (fillMode > D2D1_FILL_MODE_WINDING || (geometries == nullptr && geometriesCount > 0))
        return E_INVALIDARG;
    std::vector<Reference<ID2D1Geometry>> members;
    members.reserve(geometriesCount);
    for (UINT32 i = 0; i < geometriesCount; ++i) {
        if (SourceOf(geometries[i]) == nullptr)
            return E_INVALIDARG;
        members.push_back(Reference<ID2D1Geometry>::Retain(geometries[i]));
    }
    *group = new GeometryGroup(factory, fillMode, std::move(members));
    return S_OK;
}

void GeometryGroup::GetSourceGeometries(ID2D1Geometry** geometries, UINT32 geometriesCount) const
{
    if (geometries == nullptr)
        return;
    for (UINT32 i = 0; i < geometriesCount; ++i)
        geometries[i] = i < m_members.size() ? Reference<ID2D1Geometry>(m_members[i]).Detach() : nullptr;
}

HRESULT GeometryGroup::Usable() const
{
    for (const Reference<ID2D1Geometry>& member : m_members) {
        if (const HRESULT usable = SourceOf(member.get())->Usable(); FAILED(usable))
            return usable;
    }
    return S_OK;
}

Path GeometryGroup::Figures() const
{
    std::vector<Path> members;
    members.reserve(m_members.size());
    for (const Reference<ID2D1Geometry>& member : m_members)
        members.push_back(SourceOf(member.get())->Figures());
    return GroupPath(m_fillMode == D2D1_FILL_MODE_WINDING ? FillMode::Winding : FillMode::Alternate, members);
}

} // namespace StandIn::D2D::Geometry
