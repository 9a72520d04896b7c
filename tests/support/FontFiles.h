// Where the fonts the tests measure live, so that their numbers come from the font files themselves.
#pragma once

#include <string>

namespace Testing {

// The file fontconfig picks for a family name ("DejaVu Sans"); empty when it picks none.
std::string FontFileOf(const char* family);

} // namespace Testing
