/*
 * Keeps one value for each 32-bit position as a sorted list of spans, the first at 0, each lasting
 * until the next starts. Set replaces the spans inside a range and restores the old value behind
 * it; Get finds the span that holds a position. Neighbours of equal value are merged after each
 * change.
 */
#include "RangeMap.h"

#include <algorithm>
#include <limits>

namespace StandIn::DWrite {

namespace {

// One past the last position, 2^32, which needs 64 bits.
constexpr UINT64 endOfPositions = UINT64{std::numeric_limits<UINT32>::max()} + 1;

} // namespace

template <class T>
RangeMap<T>::RangeMap(T initial) : m_spans{Span{0, std::move(initial)}}
{
}

template <class T>
void RangeMap<T>::Set(DWRITE_TEXT_RANGE range, const T& value)
{
    if (range.length == 0)
        return;
    const UINT64 start = range.startPosition;
    const UINT64 end = std::min(endOfPositions, start + range.length);
    const bool resumes = end < endOfPositions;
    // Copied before the erase below, since Get refers into m_spans. Setting [5, 8) to B over a
    // single span of A gives A at 0, B at 5 and A again at 8.
    const T resumed = resumes ? Get(static_cast<UINT32>(end), nullptr) : value;
    std::erase_if(m_spans, [&](const Span& span) { return span.start >= start && span.start < end; });
    const auto after = std::find_if(m_spans.begin(), m_spans.end(), [&](const Span& span) { return span.start > start; });
    const auto inserted = m_spans.insert(after, Span{range.startPosition, value});
    const auto next = inserted + 1;
    if (resumes && (next == m_spans.end() || next->start != end))
        m_spans.insert(next, Span{static_cast<UINT32>(end), resumed});
    // Neighbours of equal value become one span.
    const auto same = [](const Span& a, const Span& b) { return a.value == b.value; };
    m_spans.erase(std::unique(m_spans.begin(), m_spans.end(), same), m_spans.end());
}

template <class T>
const T& RangeMap<T>::Get(UINT32 position, DWRITE_TEXT_RANGE* range) const
{
    const auto next = std::find_if(m_spans.begin(), m_spans.end(), [&](const Span& span) { return span.start > position; });
    // The first span starts at 0, so next is never the first element and the step back is valid.
    const auto span = next - 1;
    if (range != nullptr) {
        // The last span ends one position early, so that its length still fits 32 bits when it
        // starts at 0.
        const UINT64 end = next == m_spans.end() ? endOfPositions - 1 : next->start;
        *range = DWRITE_TEXT_RANGE{span->start, static_cast<UINT32>(end - span->start)};
    }
    return span->value;
}

// The template's bodies are in this file, so a further value type needs a line here and its extern
// twin in the header.
template class RangeMap<std::wstring>;
template class RangeMap<FLOAT>;
template class RangeMap<DWRITE_FONT_WEIGHT>;
template class RangeMap<DWRITE_FONT_STYLE>;
template class RangeMap<DWRITE_FONT_STRETCH>;
template class RangeMap<BOOL>;

} // namespace StandIn::DWrite
