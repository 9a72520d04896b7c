#include "ShapedText.h"

#include "PangoPixels.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace StandIn::DWrite {

namespace {

// Pixels as Pango units within the range of int: a point far beside every line, or not a number,
// lies beside the line's left end.
int PangoUnits(double pixels)
{
    constexpr double limit = INT_MAX / 2;
    const double pangoUnits = pixels * pangoUnitsPerPixel;
    return pangoUnits > -limit ? static_cast<int>(std::lround(std::min(pangoUnits, limit))) : static_cast<int>(-limit);
}

} // namespace

std::size_t ShapedText::LineIndexAt(UINT32 position) const
{
    const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), position,
                                        [](UINT32 p, const Line& line) { return p < line.start + line.length; });
    return after == m_lines.end() ? m_lines.size() - 1 : static_cast<std::size_t>(after - m_lines.begin());
}

const ShapedText::Line& ShapedText::LineAt(UINT32 position) const
{
    return m_lines[LineIndexAt(position)];
}

const ShapedText::Cluster* ShapedText::ClusterAt(UINT32 position) const
{
    const std::vector<Cluster>& clusters = Clusters();
    const auto after = std::upper_bound(clusters.begin(), clusters.end(), position,
                                        [](UINT32 p, const Cluster& c) { return p < c.start; });
    if (after == clusters.begin())
        return nullptr;
    const Cluster& c = *(after - 1);
    return position < c.start + c.length ? &c : nullptr;
}

LineRuns ShapedText::RunsOf(const Line& line) const
{
    const bool wrapped = line.newlineLength == 0 && &line != &m_lines.back();
    return LineRuns(m_text, m_logAttributes, line.pango, wrapped);
}

// The bidi level of the run that holds a byte of the line; positions no run holds (newlines) are at
// the paragraph's level.
UINT32 ShapedText::LevelOfByte(const LineRuns& runs, int byte) const
{
    return runs.LevelOf(byte).value_or(pango_context_get_base_dir(m_context.get()) == PANGO_DIRECTION_RTL ? 1u : 0u);
}

// An edge of the grapheme at a position, in pixels from the line's left edge: widths come from
// these, not from positions in the box, which lose them far from its origin.
double ShapedText::EdgeOf(const LineRuns& runs, UINT32 position, bool trailing) const
{
    return Pixels(runs.XOf(m_text.ByteOfUnit(position), trailing));
}

DWRITE_HIT_TEST_METRICS ShapedText::HitOf(const Line& line, const LineRuns& runs, UINT32 position) const
{
    const Cluster* c = ClusterAt(position);
    const UINT32 start = c != nullptr ? c->start : std::min(position, m_text.units());
    const UINT32 length = c != nullptr ? c->length : 0;
    const double leading = EdgeOf(runs, start, false);
    const double trailing = c != nullptr && !c->newline ? EdgeOf(runs, start, true) : leading;
    return DWRITE_HIT_TEST_METRICS{start,
                                   length,
                                   FLOAT(line.x + std::min(leading, trailing)),
                                   FLOAT(line.top),
                                   FLOAT(std::fabs(trailing - leading)),
                                   FLOAT(line.height),
                                   LevelOfByte(runs, m_text.ByteOfUnit(start)),
                                   TRUE,
                                   line.trimmed ? TRUE : FALSE};
}

void ShapedText::HitTestTextPosition(UINT32 position, BOOL isTrailingHit, FLOAT& x, FLOAT& y,
                                     DWRITE_HIT_TEST_METRICS& hit) const
{
    const Line& line = LineAt(position);
    const LineRuns runs = RunsOf(line);
    hit = HitOf(line, runs, position);
    const Cluster* c = ClusterAt(position);
    const bool trailing = isTrailingHit != FALSE && c != nullptr && !c->newline;
    x = FLOAT(line.x + EdgeOf(runs, hit.textPosition, trailing));
    y = hit.top;
}

void ShapedText::HitTestPoint(FLOAT x, FLOAT y, BOOL& isTrailingHit, BOOL& isInside, DWRITE_HIT_TEST_METRICS& hit) const
{
    const Line* found = nullptr;
    bool insideY = false;
    for (const Line& line : m_lines)
        if (y >= line.top && y < line.top + line.height) {
            found = &line;
            insideY = true;
        }
    if (found == nullptr) {
        const auto distance = [&](const Line& line) {
            return std::min(std::fabs(y - line.top), std::fabs(y - (line.top + line.height)));
        };
        found = &*std::min_element(m_lines.begin(), m_lines.end(),
                                   [&](const Line& a, const Line& b) { return distance(a) < distance(b); });
    }
    const LineRuns runs = RunsOf(*found);
    const LineRuns::Hit at = runs.At(PangoUnits(double(x) - found->x));
    UINT32 position = m_text.UnitOfByte(at.byte);
    int trailing = at.trailing;
    // Past the end of a line's text the hit is the trailing edge of its last cluster.
    if (position >= found->start + found->contentLength && found->contentLength > 0 && !at.inside) {
        position = found->start + found->contentLength - 1;
        trailing = 1;
    }
    hit = HitOf(*found, runs, position);
    isTrailingHit = trailing > 0 ? TRUE : FALSE;
    isInside = at.inside && insideY ? TRUE : FALSE;
}

std::vector<DWRITE_HIT_TEST_METRICS> ShapedText::HitTestTextRange(UINT32 position, UINT32 length, FLOAT originX,
                                                                  FLOAT originY) const
{
    std::vector<DWRITE_HIT_TEST_METRICS> hits;
    std::vector<LineRuns::Box> boxes;
    const UINT64 end = UINT64{position} + length;
    for (std::size_t i = LineIndexAt(position); i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        const UINT64 lineEnd = UINT64{line.start} + line.length;
        const bool last = i + 1 == m_lines.size();
        if (end <= line.start && !(length == 0 && position == line.start))
            break;
        if (position >= lineEnd && !(last && length == 0 && position <= m_text.units()))
            continue;
        const UINT32 from = std::max(position, line.start);
        const UINT32 to = static_cast<UINT32>(std::min(end, lineEnd));
        const UINT32 contentEnd = line.start + line.contentLength;
        const LineRuns runs = RunsOf(line);
        const auto box = [&](UINT32 first, UINT32 past, double left, double width, UINT32 level) {
            hits.push_back(DWRITE_HIT_TEST_METRICS{first, past - first, FLOAT(line.x + left + originX),
                                                   FLOAT(line.top + originY), FLOAT(width), FLOAT(line.height), level,
                                                   TRUE, line.trimmed ? TRUE : FALSE});
        };
        boxes.clear();
        if (std::min(to, contentEnd) > from)
            runs.Boxes(m_text.ByteOfUnit(from), m_text.ByteOfUnit(std::min(to, contentEnd)), boxes);
        for (const LineRuns::Box& b : boxes)
            box(m_text.UnitOfByte(b.from), m_text.UnitOfByte(b.to), Pixels(b.left), Pixels(b.right - b.left), b.level);
        if (boxes.empty()) {
            const UINT32 at = std::min(from, contentEnd);
            box(from, to, EdgeOf(runs, at, false), 0, LevelOfByte(runs, m_text.ByteOfUnit(at)));
        }
    }
    return hits;
}

} // namespace StandIn::DWrite
