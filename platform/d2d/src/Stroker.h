// Strokes a shape as Direct2D does: with Cairo where Cairo's stroke is the same, else by filling
// the outline the stroke engine builds.
#pragma once

#include "DrawnPath.h"
#include "GuardBand.h"
#include "Shape.h"
#include "stroke/StrokeOutline.h"

#include <d2d1.h>

#include <vector>

namespace StandIn::D2D {

struct StrokeRequest {
    double width;
    D2D1_STROKE_STYLE_PROPERTIES style;
    std::vector<double> pattern; // dashes in multiples of the width; empty for a solid line
};

// Marks the stroke of the path, the shape's figures, with cr's current source. The miter limit is the
// ratio of the distance from a join to its miter's tip to half the width (below 1 it acts as 1); that
// is the ratio Cairo limits too. Cairo strokes what lies within the band; the stroke engine strokes
// the rest, only as far as the band's target can show it.
void StrokeShape(cairo_t* cr, const DrawnPath& path, const Shape& shape, const StrokeRequest& request,
                 const GuardBand& band);

// The stroke engine's style for the request: absolute dash lengths and offset.
Stroke::Style EngineStyle(const StrokeRequest& request);

// Whether Cairo's own stroke draws the request exactly (the parts Cairo lacks: triangle caps, caps
// that differ, clipped miters).
bool CairoStrokes(const Shape& shape, const StrokeRequest& request);

} // namespace StandIn::D2D
