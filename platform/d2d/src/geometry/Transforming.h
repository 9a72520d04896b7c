// Exact transforms of figures: every curve maps to a curve of its own kind.
#pragma once

#include "Matrix.h"
#include "Path.h"

namespace StandIn::D2D::Geometry {

Path Transformed(const Path& path, const Matrix& matrix);
// The figure run backwards, each curve traced from its end.
Figure Reversed(const Figure& figure);

} // namespace StandIn::D2D::Geometry
