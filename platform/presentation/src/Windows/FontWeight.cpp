#include <System/Windows/FontWeight.h>

#include <System/ArgumentOutOfRangeException.h>

namespace System::Windows {

FontWeight FontWeight::FromOpenTypeWeight(std::int32_t weightValue)
{
    constexpr std::int32_t lightest = 1;
    constexpr std::int32_t heaviest = 999;
    if (weightValue < lightest || weightValue > heaviest)
        throw ArgumentOutOfRangeException(u"weightValue", u"The value must be between 1 and 999.");
    return FontWeight(weightValue);
}

} // namespace System::Windows
