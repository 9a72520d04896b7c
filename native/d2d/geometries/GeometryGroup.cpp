#include "GeometryGroup.h"

#include <vector>

namespace Implementation::D2D::Geometries {

GeometryGroup::GeometryGroup(const COM::Interface<ID2D1GeometryGroup>& comInterface) noexcept : Geometry_Base(comInterface) {}

GeometryGroup::GeometryGroup(const GeometryGroup& src) noexcept = default;

GeometryGroup& GeometryGroup::operator=(const GeometryGroup& rhs) noexcept = default;

GeometryGroup::~GeometryGroup() = default;

ID2D1GeometryGroup* GeometryGroup::typed_interface() const noexcept
{
    return GetInterface().get_type<ID2D1GeometryGroup>();
}

std::list<Geometry> GeometryGroup::GetSourceGeometries() const
{
    const UINT32 count = typed_interface()->GetSourceGeometryCount();
    std::vector<ID2D1Geometry*> members(count, nullptr);
    typed_interface()->GetSourceGeometries(members.data(), count);
    std::list<Geometry> geometries;
    for (ID2D1Geometry* member : members)
        geometries.emplace_back(COM::Interface<ID2D1Geometry>(member));
    return geometries;
}

D2D1_FILL_MODE GeometryGroup::GetFillMode() const
{
    return typed_interface()->GetFillMode();
}

} // namespace Implementation::D2D::Geometries
