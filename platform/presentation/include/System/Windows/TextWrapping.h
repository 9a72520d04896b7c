// System::Windows::TextWrapping: whether text wraps when it reaches the edge of its box.
#pragma once

#include <cstdint>

namespace System::Windows {

enum class TextWrapping : std::int32_t {
    WrapWithOverflow = 0,
    NoWrap = 1,
    Wrap = 2,
};

} // namespace System::Windows
