// System::Windows::FontStyles: the named font styles.
#pragma once

#include <System/Windows/FontStyle.h>

namespace System::Windows {

class FontStyles final {
public:
    FontStyles() = delete;

    static const FontStyle Normal;
    static const FontStyle Oblique;
    static const FontStyle Italic;
};

} // namespace System::Windows
