// Test hooks of the text stand-in.
#pragma once

#include <dwrite.h>

#include <cstddef>

namespace StandIn::DWrite {

// How many measured fonts and locale contexts a factory of this stand-in keeps for reuse; false for
// a foreign object.
bool CountCachedFonts(IDWriteFactory* factory, std::size_t* fonts, std::size_t* contexts);

} // namespace StandIn::DWrite
