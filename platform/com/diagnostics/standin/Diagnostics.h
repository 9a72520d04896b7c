// Test hooks of the stand-in services: the count of live platform objects and fault injection.
// Only the tests see this header; the stand-ins take their faults through standin/Faults.h.
#pragma once

#include <winerror.h>

#include <cstddef>
#include <string_view>

namespace StandIn::Diagnostics {

// Platform objects (factories, bitmaps, locks, streams, ...) alive in the process.
std::size_t LiveObjects();

// Makes the next call of the named platform method return hr. Names are "Function" for free
// functions ("D2D1CreateFactory", "CoCreateInstance") and "Interface::Method" for methods
// ("IWICImagingFactory::CreateBitmap").
void FailNext(std::string_view method, HRESULT hr);

// Forgets every pending fault.
void ClearFaults();

} // namespace StandIn::Diagnostics
