// The argument checks that Size and Rect share.
#pragma once

#include <System/ArgumentException.h>

namespace System::Windows::Detail {

// ArgumentException with message when value is negative; NaN passes, as it compares false.
inline void CheckNonNegative(double value, const char16_t* message)
{
    if (value < 0.0) {
        throw ArgumentException(message);
    }
}

// ArgumentException when either dimension is negative.
inline void CheckNonNegative(double width, double height)
{
    if (width < 0.0 || height < 0.0) {
        throw ArgumentException(u"Width and Height must be non-negative.");
    }
}

} // namespace System::Windows::Detail
