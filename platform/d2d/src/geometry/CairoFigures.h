// Figures written into Cairo's current path, curves kept for Cairo to flatten.
#pragma once

#include "Path.h"

#include <cairo.h>

namespace StandIn::D2D::Geometry {

// The filled figures, each closed: hollow ones are left out.
void AppendFilled(cairo_t* cr, const Path& path);
// What is stroked: every figure, closed ones closed, unstroked segments left as gaps.
void AppendStroked(cairo_t* cr, const Path& path);

} // namespace StandIn::D2D::Geometry
