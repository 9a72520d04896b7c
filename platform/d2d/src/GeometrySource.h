// What the render target asks of a geometry of this stand-in (the geometries implement it).
#pragma once

#include "DrawnPath.h"
#include "Shape.h"

#include <d2d1.h>

namespace StandIn::D2D {

class GeometrySource {
public:
    // Appends the figures that are filled (hollow ones left out), curves kept, in the geometry's
    // own coordinates, to the path (marked not finite when a figure holds such a value).
    virtual void AppendFillPath(DrawnPath& path) const = 0;
    // The figures and segments that are stroked, with what decides how: open ends and the sharpest join.
    virtual Shape StrokedShape() const = 0;
    virtual D2D1_FILL_MODE FillMode() const = 0;

protected:
    ~GeometrySource() = default;
};

} // namespace StandIn::D2D
