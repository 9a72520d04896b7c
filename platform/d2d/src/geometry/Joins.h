// The joins a stroke of a path makes, for choosing how to stroke it.
#pragma once

#include "Path.h"

namespace StandIn::D2D::Geometry {

// The smallest angle between adjoining stroked segments, closing lines included: pi where the path runs
// straight on, 0 where it turns back; pi for a path without joins. Turns inside a curve are not joins.
double SharpestJoin(const Path& path);

} // namespace StandIn::D2D::Geometry
