// The properties a text layout lets ranges of its text change, each starting at the format's value.
#pragma once

#include "FormatState.h"
#include "RangeMap.h"

namespace StandIn::DWrite {

struct TextRanges {
    explicit TextRanges(const FormatState& format)
        : family(format.family), size(format.size), weight(format.weight), style(format.style),
          stretch(format.stretch), underline(FALSE), strikethrough(FALSE), locale(format.locale)
    {
    }

    RangeMap<std::wstring> family;
    RangeMap<FLOAT> size;
    RangeMap<DWRITE_FONT_WEIGHT> weight;
    RangeMap<DWRITE_FONT_STYLE> style;
    RangeMap<DWRITE_FONT_STRETCH> stretch;
    RangeMap<BOOL> underline;
    RangeMap<BOOL> strikethrough;
    RangeMap<std::wstring> locale;
};

} // namespace StandIn::DWrite
