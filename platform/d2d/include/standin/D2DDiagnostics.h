// Test hooks of the drawing stand-in.
#pragma once

#include <d2d1.h>

namespace StandIn::D2D {

// The type and debug level a factory of this stand-in was created with; false for a foreign object.
bool DescribeFactory(ID2D1Factory* factory, D2D1_FACTORY_TYPE* type, D2D1_DEBUG_LEVEL* debugLevel);

} // namespace StandIn::D2D
