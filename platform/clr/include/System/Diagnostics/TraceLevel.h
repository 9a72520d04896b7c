// The levels of trace output.
#pragma once

#include <cstdint>

namespace System::Diagnostics {

enum class TraceLevel : std::int32_t {
    Off = 0,
    Error = 1,
    Warning = 2,
    Info = 3,
    Verbose = 4,
};

} // namespace System::Diagnostics
