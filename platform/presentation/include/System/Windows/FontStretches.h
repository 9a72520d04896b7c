// System::Windows::FontStretches: the named font stretches.
#pragma once

#include <System/Windows/FontStretch.h>

namespace System::Windows {

class FontStretches final {
public:
    FontStretches() = delete;

    static const FontStretch UltraCondensed;
    static const FontStretch ExtraCondensed;
    static const FontStretch Condensed;
    static const FontStretch SemiCondensed;
    static const FontStretch Normal;
    static const FontStretch Medium;
    static const FontStretch SemiExpanded;
    static const FontStretch Expanded;
    static const FontStretch ExtraExpanded;
    static const FontStretch UltraExpanded;
};

} // namespace System::Windows
