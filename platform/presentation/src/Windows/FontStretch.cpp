#include <System/Windows/FontStretch.h>

#include <System/ArgumentOutOfRangeException.h>

namespace System::Windows {

FontStretch FontStretch::FromOpenTypeStretch(std::int32_t stretchValue)
{
    constexpr std::int32_t narrowest = 1;
    constexpr std::int32_t widest = 9;
    if (stretchValue < narrowest || stretchValue > widest)
        throw ArgumentOutOfRangeException(u"stretchValue", u"The value must be between 1 and 9.");
    return FontStretch(stretchValue);
}

} // namespace System::Windows
