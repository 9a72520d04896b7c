#include "RangeMap.h"

#include <algorithm>
#include <limits>

namespace StandIn::DWrite {

namespace {

constexpr UINT64 endOfPositions = UINT64{std::numeric_limits<UINT32>::max()} + 1;

} // namespace

template <class T>
RangeMap<T>::RangeMap(T initial) : m_runs{Run{0, std::move(initial)}}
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
    const T resumed = resumes ? Get(static_cast<UINT32>(end), nullptr) : value;
    std::erase_if(m_runs, [&](const Run& run) { return run.start >= start && run.start < end; });
    const auto after = std::find_if(m_runs.begin(), m_runs.end(), [&](const Run& run) { return run.start > start; });
    const auto inserted = m_runs.insert(after, Run{range.startPosition, value});
    const auto next = inserted + 1;
    if (resumes && (next == m_runs.end() || next->start != end))
        m_runs.insert(next, Run{static_cast<UINT32>(end), resumed});
    // Neighbours of equal value become one run.
    const auto same = [](const Run& a, const Run& b) { return a.value == b.value; };
    m_runs.erase(std::unique(m_runs.begin(), m_runs.end(), same), m_runs.end());
}

template <class T>
const T& RangeMap<T>::Get(UINT32 position, DWRITE_TEXT_RANGE* range) const
{
    const auto next = std::find_if(m_runs.begin(), m_runs.end(), [&](const Run& run) { return run.start > position; });
    const auto run = next - 1;
    if (range != nullptr) {
        const UINT64 end = next == m_runs.end() ? endOfPositions - 1 : next->start;
        *range = DWRITE_TEXT_RANGE{run->start, static_cast<UINT32>(end - run->start)};
    }
    return run->value;
}

template class RangeMap<std::wstring>;
template class RangeMap<FLOAT>;
template class RangeMap<DWRITE_FONT_WEIGHT>;
template class RangeMap<DWRITE_FONT_STYLE>;
template class RangeMap<DWRITE_FONT_STRETCH>;
template class RangeMap<BOOL>;

} // namespace StandIn::DWrite
