// System::Windows::Media::ColorConverter: colours from their text forms.
#pragma once

#include <System/Nullable.h>
#include <System/String.h>
#include <System/Windows/Media/Color.h>

namespace System::Windows::Media {

class ColorConverter final {
public:
    // After trimming white space: a name of Colors (any case); #RGB, #ARGB, #RRGGBB or #AARRGGBB in
    // hexadecimal (a single digit d stands for dd); or sc# followed by three (ScR, ScG, ScB; alpha
    // 1) or four (ScA first) numbers separated by commas or white space. The null string gives no
    // colour; any other text raises FormatException.
    static Nullable<Color> ConvertFromString(const String& value);
};

} // namespace System::Windows::Media
