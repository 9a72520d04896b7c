// One string shaped and broken into lines once, then measured, hit-tested and drawn as often as asked.
#pragma once

#include "FontEngine.h"
#include "FormatState.h"
#include "GObjectOwner.h"
#include "LineRuns.h"
#include "TextRanges.h"
#include "Utf16Text.h"

#include <dwrite.h>

#include <memory>
#include <utility>
#include <vector>

typedef struct _cairo cairo_t;

namespace StandIn::DWrite {

class SpaceAdvances;

struct LayoutInput {
    const Utf16Text& text;
    const FormatState& format;
    const TextRanges& ranges;
    FLOAT maxWidth;
    FLOAT maxHeight;
};

// All positions are UTF-16 code units and all lengths device-independent pixels; the caller holds
// the engine's lock for every call.
class ShapedText {
public:
    // DWRITE_E_FLOWDIRECTIONCONFLICTS when reading and flow directions are not perpendicular; vertical
    // text is not modelled (E_NOTIMPL).
    static HRESULT Shape(FontEngine& engine, const LayoutInput& input, std::unique_ptr<ShapedText>& shaped);

    ShapedText(const ShapedText&) = delete;
    ShapedText& operator=(const ShapedText&) = delete;
    ~ShapedText();

    const DWRITE_TEXT_METRICS& Metrics() const noexcept { return m_metrics; }
    std::vector<DWRITE_LINE_METRICS> LineMetrics() const;
    std::vector<DWRITE_CLUSTER_METRICS> ClusterMetrics() const;
    DWRITE_OVERHANG_METRICS OverhangMetrics() const;
    FLOAT MinimumWidth() const;

    void HitTestPoint(FLOAT x, FLOAT y, BOOL& isTrailingHit, BOOL& isInside, DWRITE_HIT_TEST_METRICS& hit) const;
    void HitTestTextPosition(UINT32 position, BOOL isTrailingHit, FLOAT& x, FLOAT& y,
                             DWRITE_HIT_TEST_METRICS& hit) const;
    std::vector<DWRITE_HIT_TEST_METRICS> HitTestTextRange(UINT32 position, UINT32 length, FLOAT originX,
                                                          FLOAT originY) const;

    // Draws the lines with the box's top left at (x, y) in cr's current source.
    void Draw(cairo_t* cr, double x, double y, bool antialiased) const;

    // One cluster of the text, in logical order.
    struct Cluster {
        UINT32 start;      // its first position in the text
        UINT32 length;     // the positions it covers
        double width;      // its glyphs' advance, with the wrapped space of a line that it ends
        bool canWrapAfter; // a line may break after it: a break opportunity, a newline or the text's end
        bool whitespace;   // it starts with white space, or is a newline
        bool newline;      // it starts with a line break character (CR LF is one cluster)
        bool softHyphen;   // it starts with U+00AD
        bool rightToLeft;  // its glyphs' bidi level is odd
    };

    // One line as placed in the box. The lines' positions cover the text; x is from the box's left
    // edge and y from its top.
    struct Line {
        // Pango's line, which the layout owns.
        PangoLayoutLine* pango;
        // Its first position in the text.
        UINT32 start;
        // Positions up to the next line's start (or the text's end): contentLength + newlineLength.
        UINT32 length;
        // Positions of the text Pango placed on it, its trailing white space included.
        UINT32 contentLength;
        // Positions of white space at its end, its newline sequence included.
        UINT32 trailingWhitespace;
        // Positions between its text and the next line: the newline sequence that ends it, or none.
        UINT32 newlineLength;
        // x of its glyphs' left end (trailing white space included), the origin of Pango's runs.
        double x;
        // y of its top.
        double top;
        // Its height, line spacing applied.
        double height;
        // Its baseline below its top.
        double baseline;
        // Width of its text without trailing white space (what trimming kept, on a trimmed line).
        double width;
        // Width of its glyphs with trailing white space, as Pango measures them (without wrappedSpace).
        double fullWidth;
        // Advance of the white space that ends a wrapped line, which Pango lays out without width.
        double wrappedSpace;
        // Left end of its text without trailing white space, right of x: that space's width if read right to left.
        double textStart;
        // Clusters past the box's width are left out.
        bool trimmed;
    };

private:
    ShapedText(const Utf16Text& text, GObjectOwner<PangoContext> context, GObjectOwner<PangoLayout> layout,
               FLOAT maxWidth, FLOAT maxHeight);

    void Measure(FontEngine& engine, const FormatState& format);
    Line ReadLine(PangoLayoutIter* iter) const;
    double WrappedSpace(const Line& line, SpaceAdvances& advances) const;
    void SpaceByFonts(FontEngine& engine, Line& line) const;
    void ReadLines(FontEngine& engine);
    const std::vector<Cluster>& Clusters() const;
    Cluster MakeCluster(UINT32 startChar, UINT32 endChar, double width, bool rightToLeft) const;
    void ReadRun(const PangoGlyphItem& run, std::vector<Cluster>& out) const;
    void AddUncovered(UINT32 from, UINT32 until, std::vector<Cluster>& out) const;
    void Trim(const FormatState& format);
    void Place(const FormatState& format);
    std::vector<Cluster>::const_iterator FirstClusterFrom(UINT32 position) const;

    // Hit testing (ShapedTextHitTests.cpp).
    std::size_t LineIndexAt(UINT32 position) const;
    const Line& LineAt(UINT32 position) const;
    const Cluster* ClusterAt(UINT32 position) const;
    LineRuns RunsOf(const Line& line) const;
    DWRITE_HIT_TEST_METRICS HitOf(const Line& line, const LineRuns& runs, UINT32 position) const;
    double EdgeOf(const LineRuns& runs, UINT32 position, bool trailing) const;
    UINT32 LevelOfByte(const LineRuns& runs, int byte) const;

    const Utf16Text& m_text;
    GObjectOwner<PangoContext> m_context;
    GObjectOwner<PangoLayout> m_layout;
    // One for each character and one past the end; the layout owns them.
    const PangoLogAttr* m_logAttributes = nullptr;
    FLOAT m_maxWidth;
    FLOAT m_maxHeight;
    mutable bool m_clustersRead = false;
    mutable std::vector<Cluster> m_clusters;
    std::vector<Line> m_lines;
    DWRITE_TEXT_METRICS m_metrics{};
};

} // namespace StandIn::DWrite
