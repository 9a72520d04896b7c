// An affine transform in Direct2D's row-vector layout: x' = x m11 + y m21 + dx, y' = x m12 + y m22 + dy.
#pragma once

#include "../Plane.h"

namespace StandIn::D2D::Geometry {

struct Matrix {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

    Point Apply(Point point) const { return {point.x * m11 + point.y * m21 + dx, point.x * m12 + point.y * m22 + dy}; }
    Point ApplyToVector(Point vector) const { return {vector.x * m11 + vector.y * m21, vector.x * m12 + vector.y * m22}; }
    double Determinant() const { return m11 * m22 - m12 * m21; }
    bool IsIdentity() const { return m11 == 1 && m12 == 0 && m21 == 0 && m22 == 1 && dx == 0 && dy == 0; }
    // Axis-aligned rectangles and ellipses stay axis-aligned.
    bool KeepsAxes() const { return m12 == 0 && m21 == 0; }
    // The most the transform stretches any vector.
    double LargestScale() const;
};

} // namespace StandIn::D2D::Geometry
