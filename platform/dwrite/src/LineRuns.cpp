/*
 * Turns byte positions into x and back for one line by walking its runs from the left and adding
 * up their widths. XOf and At each find one run and let Pango work out the place inside it, while
 * Boxes and LevelOf read the byte ranges and levels of the runs. Pango counts in bytes, the log
 * attributes are indexed by character of the whole text, and the text object converts between the
 * two. The text, attributes and line are held by pointer or reference, so they must outlive the
 * object.
 */
#include "LineRuns.h"

#include <algorithm>

namespace StandIn::DWrite {

namespace {

bool Holds(const PangoItem& item, int byte)
{
    return byte >= item.offset && byte < item.offset + item.length;
}

} // namespace

LineRuns::LineRuns(const Utf16Text& text, const PangoLogAttr* logAttributes, const PangoLayoutLine* line, bool wrapped)
    : m_text(text), m_logAttributes(logAttributes), m_line(line), m_wrapped(wrapped),
      m_firstCharacter(text.CharacterOfByte(line->start_index)),
      m_endCharacter(text.CharacterOfByte(line->start_index + line->length))
{
}

template <class Visit>
void LineRuns::EachRun(Visit&& visit) const
{
    int x = 0;
    // Pango keeps the runs in visual order, so the sum of the widths so far is a run's left edge
    // even where directions mix.
    for (const GSList* r = m_line->runs; r != nullptr; r = r->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(r->data);
        const int width = pango_glyph_string_get_width(run.glyphs);
        if (visit(run, x, width))
            return;
        x += width;
    }
}

// The first character of the grapheme that holds a character of the line.
UINT32 LineRuns::GraphemeStart(UINT32 character) const
{
    // Stops at the line's first character, so the result never lies on the line before.
    while (character > m_firstCharacter && !m_logAttributes[character].is_cursor_position)
        --character;
    return character;
}

// The character after the grapheme that holds a character of the line.
UINT32 LineRuns::GraphemeEnd(UINT32 character) const
{
    // Steps once before it tests, since the given character may itself be a cursor position. With
    // graphemes starting at characters 4 and 7, each of 4, 5 and 6 gives 7.
    do
        ++character;
    while (character < m_endCharacter && !m_logAttributes[character].is_cursor_position);
    return character;
}

int LineRuns::EdgeInRun(const PangoGlyphItem& run, int byte, bool trailing) const
{
    const PangoItem& item = *run.item;
    int x = 0;
    // Pango expects the attributes of the run's own text, so the pointer is moved on to the run's
    // first character and the byte is made relative to the run.
    pango_glyph_string_index_to_x_full(run.glyphs, m_text.utf8().data() + item.offset, item.length, &run.item->analysis,
                                       const_cast<PangoLogAttr*>(m_logAttributes + m_text.CharacterOfByte(item.offset)),
                                       byte - item.offset, trailing, &x);
    return x;
}

int LineRuns::XOf(int byte, bool trailing) const
{
    int result = 0;
    EachRun([&](const PangoGlyphItem& run, int x, int width) {
        // Stands when no run holds the byte: after the last run it is the line's whole width.
        result = x + width;
        if (!Holds(*run.item, byte))
            return false;
        const UINT32 character = m_text.CharacterOfByte(byte);
        // A trailing edge is asked of the grapheme's last character and a leading edge of its
        // first, so that a mark inside the grapheme gives no edge of its own.
        const UINT32 edge = trailing ? GraphemeEnd(character) - 1 : GraphemeStart(character);
        result = x + EdgeInRun(run, m_text.ByteOfCharacter(edge), trailing);
        return true;
    });
    return result;
}

LineRuns::Hit LineRuns::At(int x) const
{
    const int start = m_line->start_index;
    if (m_line->length == 0)
        return Hit{start, 0, false};
    // The line has at least one character here, since the empty line has returned already.
    const UINT32 last = GraphemeStart(m_endCharacter - 1);
    const int lastByte = m_text.ByteOfCharacter(last);
    const int lastTrailing = static_cast<int>(m_endCharacter - last);
    // The trailing edge of a wrapped line's last grapheme is the next line's first position.
    const bool leftToRight = m_line->resolved_dir == PANGO_DIRECTION_LTR;
    // Left of the runs lies the line's start in left-to-right text, but its last grapheme in
    // right-to-left text.
    if (x < 0)
        return Hit{leftToRight ? start : lastByte, leftToRight || m_wrapped ? 0 : lastTrailing, false};
    std::optional<Hit> hit;
    EachRun([&](const PangoGlyphItem& run, int runX, int width) {
        if (x < runX || x >= runX + width)
            return false;
        int index = 0;
        int past = 0;
        pango_glyph_string_x_to_index(run.glyphs, m_text.utf8().data() + run.item->offset, run.item->length,
                                      &run.item->analysis, x - runX, &index, &past);
        const UINT32 character = m_text.CharacterOfByte(run.item->offset + index);
        const UINT32 first = GraphemeStart(character);
        const UINT32 end = GraphemeEnd(character);
        // Compares the place in characters with the grapheme's middle, doubled to stay in
        // integers. For characters 4 to 6, first + end is 11: character 5 with past 0 gives 10 and
        // is leading, with past 1 it gives 12 and is trailing.
        const bool leading = (end == m_endCharacter && m_wrapped) || 2 * (character + UINT32(past)) <= first + end;
        hit = Hit{m_text.ByteOfCharacter(first), leading ? 0 : static_cast<int>(end - first), true};
        return true;
    });
    if (hit)
        return *hit;
    return Hit{leftToRight ? lastByte : start, leftToRight && !m_wrapped ? lastTrailing : 0, false};
}

void LineRuns::Boxes(int from, int to, std::vector<Box>& boxes) const
{
    EachRun([&](const PangoGlyphItem& run, int x, int) {
        const int first = std::max(from, run.item->offset);
        const int past = std::min(to, run.item->offset + run.item->length);
        if (first < past) {
            // The last character that starts before the end of the range; its trailing edge closes
            // the box.
            const int last = m_text.ByteOfCharacter(m_text.CharacterOfByte(past) - 1);
            const int leading = EdgeInRun(run, first, false);
            const int trailing = EdgeInRun(run, last, true);
            // In a right-to-left run the leading edge is the right one, so the two are put in
            // order.
            boxes.push_back(Box{x + std::min(leading, trailing), x + std::max(leading, trailing), first, past,
                                static_cast<UINT32>(run.item->analysis.level)});
        }
        return false;
    });
}

std::optional<UINT32> LineRuns::LevelOf(int byte) const
{
    std::optional<UINT32> level;
    EachRun([&](const PangoGlyphItem& run, int, int) {
        if (Holds(*run.item, byte))
            level = static_cast<UINT32>(run.item->analysis.level);
        return level.has_value();
    });
    return level;
}

} // namespace StandIn::DWrite
