// A Direct2D stroke style as the stroke engine takes it.
#pragma once

#include "../stroke/StrokeOutline.h"

#include <d2d1.h>

namespace StandIn::D2D::Geometry {

// The style's caps, join and miter limit, and its dashes and offset in absolute lengths for the width;
// no style strokes solid with flat caps and miter joins limited at 10.
Stroke::Style StrokeStyleFor(ID2D1StrokeStyle* style, double width);

} // namespace StandIn::D2D::Geometry
