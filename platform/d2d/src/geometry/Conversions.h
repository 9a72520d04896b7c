// Direct2D's structures to the geometry engine's types and back.
#pragma once

#include "Matrix.h"
#include "Path.h"

#include <d2d1.h>

namespace StandIn::D2D::Geometry {

inline Point ToPoint(D2D1_POINT_2F point) { return {point.x, point.y}; }
inline D2D1_POINT_2F ToD2D(Point point) { return {static_cast<FLOAT>(point.x), static_cast<FLOAT>(point.y)}; }
// A missing transform is the identity.
inline Matrix ToMatrix(const D2D1_MATRIX_3X2_F* m)
{
    return m == nullptr ? Matrix{} : Matrix{m->_11, m->_12, m->_21, m->_22, m->_31, m->_32};
}
inline Rectangle ToRectangle(const D2D1_RECT_F& r) { return {r.left, r.top, r.right, r.bottom}; }

} // namespace StandIn::D2D::Geometry
