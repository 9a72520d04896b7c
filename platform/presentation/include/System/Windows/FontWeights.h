// System::Windows::FontWeights: the named font weights.
#pragma once

#include <System/Windows/FontWeight.h>

namespace System::Windows {

class FontWeights final {
public:
    FontWeights() = delete;

    static const FontWeight Thin;
    static const FontWeight ExtraLight;
    static const FontWeight UltraLight;
    static const FontWeight Light;
    static const FontWeight Normal;
    static const FontWeight Regular;
    static const FontWeight Medium;
    static const FontWeight DemiBold;
    static const FontWeight SemiBold;
    static const FontWeight Bold;
    static const FontWeight ExtraBold;
    static const FontWeight UltraBold;
    static const FontWeight Black;
    static const FontWeight Heavy;
    static const FontWeight ExtraBlack;
    static const FontWeight UltraBlack;
};

} // namespace System::Windows
