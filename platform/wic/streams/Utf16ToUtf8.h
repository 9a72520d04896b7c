// Converts platform text (one UTF-16 code unit per WCHAR) to UTF-8 for the C library.
#pragma once

#include <wtypesbase.h>

#include <optional>
#include <string>

namespace StandIn::Wic {

// The UTF-8 form of a null-terminated UTF-16 string; nothing for unpaired surrogates or units
// that are not 16-bit.
std::optional<std::string> Utf16ToUtf8(const WCHAR* text);

} // namespace StandIn::Wic
