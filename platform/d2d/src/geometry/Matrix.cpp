#include "Matrix.h"

#include <cmath>

namespace StandIn::D2D::Geometry {

double Matrix::LargestScale() const
{
    // The largest singular value of the linear part.
    const double e = (m11 + m22) / 2, f = (m11 - m22) / 2, g = (m12 + m21) / 2, h = (m12 - m21) / 2;
    return std::hypot(e, h) + std::hypot(f, g);
}

} // namespace StandIn::D2D::Geometry
