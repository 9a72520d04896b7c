// System::Windows::TextTrimming: how text that overflows its box is cut.
#pragma once

#include <cstdint>

namespace System::Windows {

enum class TextTrimming : std::int32_t {
    None = 0,
    CharacterEllipsis = 1,
    WordEllipsis = 2,
};

} // namespace System::Windows
