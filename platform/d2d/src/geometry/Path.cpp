#include "Path.h"

namespace StandIn::D2D::Geometry {

Point EndOf(const Curve& curve)
{
    return std::visit([](const auto& c) { return c.to; }, curve);
}

} // namespace StandIn::D2D::Geometry
