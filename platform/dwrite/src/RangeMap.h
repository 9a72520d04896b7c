// A property of a text layout that ranges of the text set: spans of equal values over every position.
#pragma once

#include <dwrite.h>

#include <string>
#include <vector>

namespace StandIn::DWrite {

template <class T>
class RangeMap {
public:
    struct Span {
        UINT32 start;
        T value;
    };

    explicit RangeMap(T initial);

    // Gives the positions of the range (clipped at the last position) the value; an empty range
    // changes nothing.
    void Set(DWRITE_TEXT_RANGE range, const T& value);

    // The value at a position and, when asked, the whole span of positions that share it.
    const T& Get(UINT32 position, DWRITE_TEXT_RANGE* range) const;

    // Spans in order of position; each lasts until the next one starts.
    const std::vector<Span>& Spans() const noexcept { return m_spans; }

private:
    std::vector<Span> m_spans;
};

extern template class RangeMap<std::wstring>;
extern template class RangeMap<FLOAT>;
extern template class RangeMap<DWRITE_FONT_WEIGHT>;
extern template class RangeMap<DWRITE_FONT_STYLE>;
extern template class RangeMap<DWRITE_FONT_STRETCH>;
extern template class RangeMap<BOOL>;

} // namespace StandIn::DWrite
