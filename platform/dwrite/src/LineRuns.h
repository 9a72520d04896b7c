// Edges and text positions of one laid-out line, read from its runs alone.
#pragma once

#include "Utf16Text.h"

#include <pango/pango.h>

#include <optional>
#include <vector>

namespace StandIn::DWrite {

// Pango's own line queries count the characters of all the text before the line on every call, so
// that asking them about every line of a long text costs the square of its length. These do the same
// work on the line's runs only. Positions are bytes of the UTF-8 text; x is in Pango units from the
// line's left edge.
class LineRuns {
public:
    // wrapped: the next line goes on at this line's end, with no line break between.
    LineRuns(const Utf16Text& text, const PangoLogAttr* logAttributes, const PangoLayoutLine* line, bool wrapped);

    // The leading or trailing edge of the grapheme that holds a byte; a byte that no run holds (a
    // line break, the end of the text) lies at the line's right end.
    int XOf(int byte, bool trailing) const;

    struct Hit {
        int byte;     // the first byte of the grapheme under the point
        int trailing; // 0 on its leading half, else its number of characters
        bool inside;  // whether the point lies on the line's runs
    };
    // The grapheme under x; beside the runs, the nearer end of the line.
    Hit At(int x) const;

    struct Box {
        int left;
        int right;
        int from; // bytes [from, to) of one run
        int to;
        UINT32 level;
    };
    // Adds one box for each run that holds bytes of [from, to), left to right.
    void Boxes(int from, int to, std::vector<Box>& boxes) const;

    // The bidi level of the run that holds a byte.
    std::optional<UINT32> LevelOf(int byte) const;

private:
    // Calls visit(run, x, width) for each run from the left until it returns true.
    template <class Visit>
    void EachRun(Visit&& visit) const;
    int EdgeInRun(const PangoGlyphItem& run, int byte, bool trailing) const;
    UINT32 GraphemeStart(UINT32 character) const;
    UINT32 GraphemeEnd(UINT32 character) const;

    const Utf16Text& m_text;
    const PangoLogAttr* m_logAttributes;
    const PangoLayoutLine* m_line;
    bool m_wrapped;
    UINT32 m_firstCharacter;
    UINT32 m_endCharacter;
};

} // namespace StandIn::DWrite
