// Figures written into the path the render target draws, curves kept for Cairo to flatten.
#pragma once

#include "Path.h"

#include "../DrawnPath.h"

namespace StandIn::D2D::Geometry {

// The filled figures, each closed: hollow ones are left out. A figure holding a value that is not
// finite (a point, radius or rotation) marks the drawn path.
void AppendFilled(DrawnPath& drawn, const Path& path);
// What is stroked: every figure, closed ones closed, unstroked segments left as gaps; marked as above.
void AppendStroked(DrawnPath& drawn, const Path& path);

} // namespace StandIn::D2D::Geometry
