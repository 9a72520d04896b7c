// The geometries the factory makes.
#pragma once

#include "EllipseGeometry.h"
#include "GeometryGroup.h"
#include "PathGeometry.h"
#include "RectangleGeometry.h"
#include "RoundedRectangleGeometry.h"
#include "TransformedGeometry.h"
