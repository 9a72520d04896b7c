// System::Windows::TextAlignment: the horizontal alignment of text.
#pragma once

#include <cstdint>

namespace System::Windows {

enum class TextAlignment : std::int32_t {
    Left = 0,
    Right = 1,
    Center = 2,
    Justify = 3,
};

} // namespace System::Windows
