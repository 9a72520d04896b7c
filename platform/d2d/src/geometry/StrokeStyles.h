// A Direct2D stroke style as the stroke engine takes it.
#pragma once

#include "../stroke/StrokeOutline.h"

#include <d2d1.h>

namespace StandIn::D2D::Geometry {

// The style's caps, join, miter limit, dashes and offset for the width, in absolute lengths; no style
// strokes with Direct2D's defaults. E_INVALIDARG for a style of another making.
HRESULT StrokeStyleFor(ID2D1StrokeStyle* style, double width, Stroke::Style& result);

} // namespace StandIn::D2D::Geometry
