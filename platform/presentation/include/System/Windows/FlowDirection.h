// System::Windows::FlowDirection: the direction in which text and other content flow.
#pragma once

#include <cstdint>

namespace System::Windows {

enum class FlowDirection : std::int32_t {
    LeftToRight = 0,
    RightToLeft = 1,
};

} // namespace System::Windows
