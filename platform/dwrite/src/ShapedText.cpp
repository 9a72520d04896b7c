/*
 * Lays out text with Pango and reports it in DirectWrite's terms. Shape configures a layout,
 * breaks its lines and calls Measure, which reads the lines, trims them and places them; each step
 * needs the numbers of the one before. Clusters are built from the lines when first asked for and
 * then kept for trimming, cluster metrics and the minimum width. Three ways of counting meet here:
 * bytes for Pango, UTF-16 units for DirectWrite, and characters for the log attributes.
 */
#include "ShapedText.h"

#include "LineDrawing.h"
#include "PangoPixels.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>

namespace StandIn::DWrite {

namespace {

// Indexed by DWRITE_FONT_STYLE, whose order is normal, oblique, italic; an index must stay below
// 3.
constexpr std::array<PangoStyle, 3> pangoStyles{PANGO_STYLE_NORMAL, PANGO_STYLE_OBLIQUE, PANGO_STYLE_ITALIC};

PangoStretch PangoStretchOf(DWRITE_FONT_STRETCH stretch)
{
    // Both scales have nine steps in the same order but start at different numbers: DirectWrite's
    // normal, 5, becomes Pango's 4.
    return static_cast<PangoStretch>(stretch - DWRITE_FONT_STRETCH_ULTRA_CONDENSED + PANGO_STRETCH_ULTRA_CONDENSED);
}

// Sizes are absolute device-independent pixels, never points at some resolution.
FontDescriptionOwner Describe(const FormatState& format)
{
    FontDescriptionOwner description(pango_font_description_new());
    pango_font_description_set_family(description.get(), ToUtf8(format.family).c_str());
    // Both libraries number weights alike, with 400 for normal and 700 for bold, so a cast is
    // enough.
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(format.weight));
    pango_font_description_set_style(description.get(), pangoStyles[format.style]);
    pango_font_description_set_stretch(description.get(), PangoStretchOf(format.stretch));
    pango_font_description_set_absolute_size(description.get(), format.size * pangoUnitsPerPixel);
    return description;
}

// Adds one attribute for each span whose value differs from the format's, over the span's bytes.
template <class T, class Make>
void AddSpans(PangoAttrList* list, const RangeMap<T>& map, const T& standard, const Utf16Text& text, Make&& make)
{
    const auto& spans = map.Spans();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // The map's spans run on past the text, so the last one is cut at the text's end.
        const UINT32 end = i + 1 < spans.size() ? spans[i + 1].start : text.units();
        // The layout's font description or context already carries the format's value, so only
        // departures from it need an attribute.
        if (spans[i].value == standard || spans[i].start >= text.units())
            continue;
        PangoAttribute* attribute = make(spans[i].value);
        attribute->start_index = static_cast<guint>(text.ByteOfUnit(spans[i].start));
        attribute->end_index = static_cast<guint>(text.ByteOfUnit(std::min(end, text.units())));
        // The list takes ownership of the attribute, which must not be freed here.
        pango_attr_list_insert(list, attribute);
    }
}

AttributeListOwner Attributes(const LayoutInput& input)
{
    AttributeListOwner list(pango_attr_list_new());
    const FormatState& format = input.format;
    const TextRanges& ranges = input.ranges;
    PangoAttrList* l = list.get();
    const Utf16Text& text = input.text;
    AddSpans(l, ranges.family, format.family, text,
            [](const std::wstring& family) { return pango_attr_family_new(ToUtf8(family).c_str()); });
    AddSpans(l, ranges.size, format.size, text,
            [](FLOAT size) { return pango_attr_size_new_absolute(static_cast<int>(size * pangoUnitsPerPixel)); });
    AddSpans(l, ranges.weight, format.weight, text,
            [](DWRITE_FONT_WEIGHT weight) { return pango_attr_weight_new(static_cast<PangoWeight>(weight)); });
    AddSpans(l, ranges.style, format.style, text,
            [](DWRITE_FONT_STYLE style) { return pango_attr_style_new(pangoStyles[style]); });
    AddSpans(l, ranges.stretch, format.stretch, text,
            [](DWRITE_FONT_STRETCH stretch) { return pango_attr_stretch_new(PangoStretchOf(stretch)); });
    // Spans equal to FALSE are skipped, so the callback runs only for underlined spans and can
    // ignore its argument. Strikethrough below works the same way.
    AddSpans(l, ranges.underline, BOOL{FALSE}, text,
            [](BOOL) { return pango_attr_underline_new(PANGO_UNDERLINE_SINGLE); });
    AddSpans(l, ranges.strikethrough, BOOL{FALSE}, text, [](BOOL) { return pango_attr_strikethrough_new(TRUE); });
    AddSpans(l, ranges.locale, format.locale, text, [](const std::wstring& locale) {
        return pango_attr_language_new(pango_language_from_string(ToUtf8(locale).c_str()));
    });
    return list;
}

// DirectWrite's wrapping in Pango's terms; WRAP breaks inside a word that fits no line.
constexpr std::array<PangoWrapMode, 5> pangoWrapping{PANGO_WRAP_WORD_CHAR, PANGO_WRAP_WORD_CHAR, PANGO_WRAP_WORD_CHAR,
                                                     PANGO_WRAP_WORD, PANGO_WRAP_CHAR};

// Text that fits its box is laid out without a width: breaking lines costs Pango as much again.
void SetBox(PangoLayout* layout, const FormatState& format, FLOAT maxWidth)
{
    // Rounded up, so that a fraction of a Pango unit does not push a word that just fits onto the
    // next line.
    const double width = std::ceil(double(maxWidth) * pangoUnitsPerPixel);
    // Written as a negated comparison so that NaN is turned away together with infinity and with
    // widths that no int can hold.
    if (format.wordWrapping == DWRITE_WORD_WRAPPING_NO_WRAP || !(width < INT_MAX))
        return;
    // Justifying stretches lines to the layout's width and does nothing without one, so justified
    // text gets the width even when it fits.
    const bool justified = format.textAlignment == DWRITE_TEXT_ALIGNMENT_JUSTIFIED;
    PangoRectangle natural{};
    // Makes Pango lay out the text without a width, so text, font and attributes must be set
    // before this.
    pango_layout_get_extents(layout, nullptr, &natural);
    if (natural.width <= width && !justified)
        return;
    pango_layout_set_width(layout, static_cast<int>(width));
    // The table is indexed by DWRITE_WORD_WRAPPING. Its second entry belongs to NO_WRAP, which has
    // returned above.
    pango_layout_set_wrap(layout, pangoWrapping[format.wordWrapping]);
    pango_layout_set_justify(layout, justified);
}

void SetTabs(PangoLayout* layout, FLOAT tabStop)
{
    // Pango repeats the last interval beyond the stops it is given, so a single stop at 40 pixels
    // also yields 80, 120 and so on. FALSE means that positions are in Pango units.
    TabArrayOwner tabs(pango_tab_array_new(1, FALSE));
    pango_tab_array_set_tab(tabs.get(), 0, PANGO_TAB_LEFT,
                            static_cast<gint>(std::lround(tabStop * pangoUnitsPerPixel)));
    pango_layout_set_tabs(layout, tabs.get());
}

bool Horizontal(DWRITE_READING_DIRECTION direction)
{
    // The two horizontal directions come first in the enumeration, before the two vertical ones.
    return direction <= DWRITE_READING_DIRECTION_RIGHT_TO_LEFT;
}

bool Vertical(DWRITE_FLOW_DIRECTION direction)
{
    // Here the two vertical directions come first.
    return direction <= DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP;
}

HRESULT CheckDirections(const FormatState& format)
{
    // Lines must stack across the direction of reading, so one direction has to be horizontal and
    // the other vertical.
    if (Horizontal(format.readingDirection) != Vertical(format.flowDirection))
        return DWRITE_E_FLOWDIRECTIONCONFLICTS;
    // Vertical reading with horizontal flow is a valid pair, but there is no layout for it here.
    return Horizontal(format.readingDirection) ? S_OK : E_NOTIMPL;
}

// Where the text of a line (its width without trailing white space) starts in a box's slack.
double AlignedStart(DWRITE_TEXT_ALIGNMENT alignment, bool rightToLeft, double slack)
{
    // Leading and trailing follow the reading direction: with a slack of 30, trailing text starts
    // at 30 when read from the left and at 0 when read from the right. A line wider than its box
    // has negative slack, so centred text sticks out equally on both sides.
    switch (alignment) {
    case DWRITE_TEXT_ALIGNMENT_CENTER:
        return slack / 2;
    case DWRITE_TEXT_ALIGNMENT_TRAILING:
        return rightToLeft ? 0 : slack;
    // Justified text shares this case with leading text, as Pango has already stretched its lines.
    default:
        return rightToLeft ? slack : 0;
    }
}

// The extent of a box that text is placed in: an unbounded box is as large as its text, so that
// nothing is placed at infinity.
double Room(FLOAT extent, double used)
{
    return std::isfinite(extent) ? double(extent) : used;
}

double ParagraphOffset(DWRITE_PARAGRAPH_ALIGNMENT alignment, double slack)
{
    // Indexed by DWRITE_PARAGRAPH_ALIGNMENT in the order near, far, center, which is why the half
    // comes last.
    constexpr std::array<double, 3> share{0.0, 1.0, 0.5};
    // A zero share returns without multiplying, since zero times an infinite slack would be NaN.
    return share[alignment] == 0 ? 0 : slack * share[alignment];
}

bool IsNewline(UINT32 c)
{
    return c == '\n' || c == '\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

} // namespace

ShapedText::ShapedText(const Utf16Text& text, GObjectOwner<PangoContext> context, GObjectOwner<PangoLayout> layout,
                       FLOAT maxWidth, FLOAT maxHeight)
    : m_text(text), m_context(std::move(context)), m_layout(std::move(layout)), m_maxWidth(maxWidth),
      m_maxHeight(maxHeight)
{
}

ShapedText::~ShapedText() = default;

HRESULT ShapedText::Shape(FontEngine& engine, const LayoutInput& input, std::unique_ptr<ShapedText>& shaped)
{
    // Checked before any layout work; on failure the caller's pointer is left as it was.
    if (const HRESULT hr = CheckDirections(input.format); FAILED(hr))
        return hr;
    const FormatState& format = input.format;
    GObjectOwner<PangoContext> context = engine.Context(
        format.readingDirection == DWRITE_READING_DIRECTION_RIGHT_TO_LEFT ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR,
        ToUtf8(format.locale));
    GObjectOwner<PangoLayout> layout(pango_layout_new(context.get()));
    // With automatic direction on, Pango would take each paragraph's direction from its first
    // strong character and ignore the format's reading direction.
    pango_layout_set_auto_dir(layout.get(), FALSE);
    const FontDescriptionOwner description = Describe(format);
    pango_layout_set_font_description(layout.get(), description.get());
    SetTabs(layout.get(), format.incrementalTabStop);
    const AttributeListOwner attributes = Attributes(input);
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_text(layout.get(), input.text.utf8().data(), static_cast<int>(input.text.utf8().size()));
    // Comes after the font, tabs, attributes and text, because it measures them to decide whether
    // lines need breaking.
    SetBox(layout.get(), format, input.maxWidth);
    shaped.reset(new ShapedText(input.text, std::move(context), std::move(layout), input.maxWidth, input.maxHeight));
    shaped->Measure(engine, format);
    return S_OK;
}

void ShapedText::Measure(FontEngine& engine, const FormatState& format)
{
    int attributeCount = 0;
    // The array belongs to the layout and lasts only while the layout is unchanged. It has one
    // entry for each character and one more for the text's end.
    m_logAttributes = pango_layout_get_log_attrs_readonly(m_layout.get(), &attributeCount);
    ReadLines(engine);
    // Trimming may build the clusters, which read the log attributes and the finished lines, so it
    // cannot come earlier.
    Trim(format);
    // Comes last because alignment depends on the trimmed widths.
    Place(format);
}

// Takes the characters [startChar, endChar) and returns their place in UTF-16 units. The first
// character alone decides whether the cluster is white space, a newline or a soft hyphen.
ShapedText::Cluster ShapedText::MakeCluster(UINT32 startChar, UINT32 endChar, double width, bool rightToLeft) const
{
    const UINT32 first = m_text.CodePoint(startChar);
    const bool newline = IsNewline(first);
    const UINT32 start = m_text.UnitOfCharacter(startChar);
    // A break after the cluster is a break before endChar, so that character's attribute is the
    // one read. The end of the text and a newline always allow one.
    return Cluster{start,
                   m_text.UnitOfCharacter(endChar) - start,
                   width,
                   endChar >= m_text.characters() || m_logAttributes[endChar].is_line_break || newline,
                   m_logAttributes[startChar].is_white != 0 || newline,
                   newline,
                   first == 0x00AD,
                   rightToLeft};
}

// The shaped clusters of one run: the glyphs of one cluster are neighbours, in either direction.
void ShapedText::ReadRun(const PangoGlyphItem& run, std::vector<Cluster>& out) const
{
    const PangoGlyphString* glyphs = run.glyphs;
    std::vector<std::pair<int, double>> starts;
    for (int g = 0; g < glyphs->num_glyphs; ++g) {
        // log_clusters counts bytes from the run's start, so the run's offset makes it a position
        // in the whole text.
        const int byte = run.item->offset + glyphs->log_clusters[g];
        const double width = Pixels(glyphs->glyphs[g].geometry.width);
        if (!starts.empty() && starts.back().first == byte)
            starts.back().second += width;
        else
            starts.emplace_back(byte, width);
    }
    // A right-to-left run lists its glyphs from the left, with falling byte positions. Glyphs at
    // bytes 4, 2, 2, 0 with widths 5, 3, 1, 6 become (0, 6), (2, 4), (4, 5).
    std::sort(starts.begin(), starts.end());
    const bool rightToLeft = (run.item->analysis.level % 2) != 0;
    const UINT32 runEnd = m_text.CharacterOfByte(run.item->offset + run.item->length);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // A cluster ends where the next one in logical order starts, and the run's last cluster
        // ends with the run.
        const UINT32 endChar = i + 1 < starts.size() ? m_text.CharacterOfByte(starts[i + 1].first) : runEnd;
        out.push_back(MakeCluster(m_text.CharacterOfByte(starts[i].first), endChar, starts[i].second, rightToLeft));
    }
}

// Positions that no run covers (the newline sequences between lines) become clusters without
// width; CR LF is one.
void ShapedText::AddUncovered(UINT32 from, UINT32 until, std::vector<Cluster>& out) const
{
    while (from < until) {
        const UINT32 startChar = m_text.CharacterOfUnit(from);
        UINT32 endChar = startChar + 1;
        // The LF is read only if the text goes on after the CR, and joins it only if it also ends
        // within the uncovered stretch.
        if (m_text.CodePoint(startChar) == '\r' && endChar < m_text.characters() && m_text.CodePoint(endChar) == '\n' &&
            m_text.UnitOfCharacter(endChar + 1) <= until)
            ++endChar;
        out.push_back(MakeCluster(startChar, endChar, 0, false));
        from = m_text.UnitOfCharacter(endChar);
    }
}

// Clusters in logical order. Read when first asked for: plain measuring and drawing need none.
const std::vector<ShapedText::Cluster>& ShapedText::Clusters() const
{
    if (m_clustersRead)
        return m_clusters;
    // Set before the work starts; the later steps fill m_clusters directly.
    m_clustersRead = true;
    std::vector<Cluster> shaped;
    for (const Line& line : m_lines)
        for (GSList* r = line.pango->runs; r != nullptr; r = r->next)
            ReadRun(*static_cast<PangoGlyphItem*>(r->data), shaped);
    // Runs come in visual order, so a line of mixed direction has to be put back into logical
    // order before gaps can be found.
    std::sort(shaped.begin(), shaped.end(), [](const Cluster& a, const Cluster& b) { return a.start < b.start; });
    UINT32 next = 0;
    for (const Cluster& c : shaped) {
        // Fills the gap between the previous cluster's end and this one's start, and adds nothing
        // when they touch.
        AddUncovered(next, c.start, m_clusters);
        m_clusters.push_back(c);
        next = c.start + c.length;
    }
    AddUncovered(next, m_text.units(), m_clusters);
    for (const Line& line : m_lines)
        if (line.wrappedSpace > 0) {
            // The last unit of the line's content, which is the white space that Pango gave no
            // width.
            const UINT32 space = line.start + line.contentLength - 1;
            // Finds the first cluster that starts after the space, so the one before it holds the
            // space. With clusters at 0, 3 and 5 and the space at 4, it finds 5 and the width goes
            // to the cluster at 3.
            const auto after = std::upper_bound(m_clusters.begin(), m_clusters.end(), space,
                                                [](UINT32 p, const Cluster& c) { return p < c.start; });
            (after - 1)->width += line.wrappedSpace;
        }
    return m_clusters;
}

namespace {

// The width of a line's glyphs from a byte on (its trailing white space).
double WidthFrom(const PangoLayoutLine* pangoLine, int byte)
{
    // Clusters are compared by byte and not by x, so the sum is also right where trailing white
    // space lies at the left of a right-to-left run.
    double width = 0;
    for (GSList* r = pangoLine->runs; r != nullptr; r = r->next) {
        const auto* run = static_cast<PangoGlyphItem*>(r->data);
        for (int g = 0; g < run->glyphs->num_glyphs; ++g)
            if (run->item->offset + run->glyphs->log_clusters[g] >= byte)
                width += Pixels(run->glyphs->glyphs[g].geometry.width);
    }
    return width;
}

} // namespace

// The advances of white space shaped alone, by character and what shaping reads of the run (font,
// level, script, language, gravity, flags): the wrapped lines of a text mostly end in one space of
// one font, shaped once.
class SpaceAdvances {
public:
    double Of(const PangoAnalysis& analysis, UINT32 codePoint, const char* utf8, int bytes)
    {
        const auto same = [&](const Known& k) {
            return k.codePoint == codePoint && k.font == analysis.font && k.level == analysis.level &&
                   k.script == analysis.script && k.language == analysis.language && k.gravity == analysis.gravity &&
                   k.flags == analysis.flags;
        };
        if (const auto found = std::find_if(m_known.begin(), m_known.end(), same); found != m_known.end())
            return found->advance;
        const GlyphStringOwner alone(pango_glyph_string_new());
        // Shapes with the run's own analysis, so font, script and language are those the space has
        // in its line.
        pango_shape(utf8, bytes, &analysis, alone.get());
        const double advance = Pixels(pango_glyph_string_get_width(alone.get()));
        m_known.push_back(Known{codePoint, analysis.font, analysis.level, analysis.script, analysis.language,
                                analysis.gravity, analysis.flags, advance});
        return advance;
    }

private:
    // Font and language are compared by address and not owned. ReadLines keeps this cache only
    // while it runs, and the layout it reads holds the fonts meanwhile.
    struct Known {
        UINT32 codePoint;
        PangoFont* font;
        guint8 level;
        guint8 script;
        PangoLanguage* language;
        guint8 gravity;
        guint8 flags;
        double advance;
    };
    std::vector<Known> m_known;
};

// Default spacing: the tallest ascent, and the deepest descent plus line gap, of the line's fonts
// (of the format's font for a line without text).
void ShapedText::SpaceByFonts(FontEngine& engine, Line& line) const
{
    double ascent = 0;
    double below = 0;
    // The two maxima are kept apart because they may come from different fonts. With 10 above and
    // 3 below in one font, and 8 above and 5 below in another, the baseline is 10 and the height
    // 15.
    const auto include = [&](PangoFont* font) {
        const FontMetrics& metrics = engine.MetricsOf(font);
        ascent = std::max(ascent, metrics.ascent);
        below = std::max(below, metrics.descent + metrics.lineGap);
    };
    for (GSList* r = line.pango->runs; r != nullptr; r = r->next)
        include(static_cast<PangoGlyphItem*>(r->data)->item->analysis.font);
    // An empty line has no run to name a font, so the layout's own font gives its height. If none
    // can be loaded, both values stay 0.
    if (line.pango->runs == nullptr) {
        const GObjectOwner<PangoFont> font(
            pango_context_load_font(m_context.get(), pango_layout_get_font_description(m_layout.get())));
        if (font)
            include(font.get());
    }
    line.baseline = ascent;
    line.height = ascent + below;
}

ShapedText::Line ShapedText::ReadLine(PangoLayoutIter* iter) const
{
    Line line{};
    // The line belongs to the layout and is only borrowed, so it is valid as long as the layout
    // lives unchanged.
    line.pango = pango_layout_iter_get_line_readonly(iter);
    PangoRectangle logical{};
    pango_layout_line_get_extents(line.pango, nullptr, &logical);
    line.fullWidth = Pixels(logical.width);
    line.start = m_text.UnitOfByte(line.pango->start_index);
    const UINT32 contentEnd = m_text.UnitOfByte(line.pango->start_index + line.pango->length);
    line.contentLength = contentEnd - line.start;
    UINT32 whiteChar = m_text.CharacterOfUnit(contentEnd);
    const UINT32 firstChar = m_text.CharacterOfUnit(line.start);
    // Walks back over white space but not past the line's start, so a line of nothing but spaces
    // counts as wholly trailing. For "ab" and two spaces it stops at character 2 and leaves 2
    // trailing units.
    while (whiteChar > firstChar && g_unichar_isspace(m_text.CodePoint(whiteChar - 1)))
        --whiteChar;
    line.trailingWhitespace = contentEnd - m_text.UnitOfCharacter(whiteChar);
    // Clamped because the two widths are summed in different ways, and rounding must not leave a
    // negative one.
    line.width = std::max(0.0, line.fullWidth - WidthFrom(line.pango, m_text.ByteOfCharacter(whiteChar)));
    return line;
}

// Pango lays out the white space that ends a wrapped line with neither glyph nor width, where
// DirectWrite counts its advance with the trailing white space: the advance of that character shaped
// alone in its run. A tab's advance depends on where it stands, and stays out.
double ShapedText::WrappedSpace(const Line& line, SpaceAdvances& advances) const
{
    if (line.contentLength == 0)
        return 0;
    // The content is not empty here, so stepping back one unit stays on the line.
    const UINT32 character = m_text.CharacterOfUnit(line.start + line.contentLength - 1);
    const UINT32 c = m_text.CodePoint(character);
    if (c == '\t' || !g_unichar_isspace(c))
        return 0;
    const int byte = m_text.ByteOfCharacter(character);
    for (GSList* r = line.pango->runs; r != nullptr; r = r->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(r->data);
        for (int g = 0; g < run.glyphs->num_glyphs; ++g) {
            const PangoGlyphInfo& glyph = run.glyphs->glyphs[g];
            if (run.item->offset + run.glyphs->log_clusters[g] != byte)
                continue;
            // A space that has a glyph or a width is already counted in the line's full width, and
            // adding it again would count it twice.
            if (glyph.glyph != PANGO_GLYPH_EMPTY || glyph.geometry.width != 0)
                return 0;
            return advances.Of(run.item->analysis, c, m_text.utf8().data() + byte,
                               m_text.ByteOfCharacter(character + 1) - byte);
        }
    }
    return 0;
}

void ShapedText::ReadLines(FontEngine& engine)
{
    SpaceAdvances advances;
    PangoLayoutIter* iter = pango_layout_get_iter(m_layout.get());
    do {
        m_lines.push_back(ReadLine(iter));
        // Needs the start and content length that ReadLine has just filled in.
        m_lines.back().wrappedSpace = WrappedSpace(m_lines.back(), advances);
        SpaceByFonts(engine, m_lines.back());
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    // A line's newline sequence lies between its text and the next line.
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        Line& line = m_lines[i];
        // Known only once the next line has been read, hence a second loop. For "ab", CR LF, "cd",
        // the first line starts at 0 with 2 units of content and the next starts at 4: its length
        // is 4, its newline 2 and its trailing white space 2. A wrapped line ends where the next
        // starts and has a newline length of 0.
        const UINT32 end = i + 1 < m_lines.size() ? m_lines[i + 1].start : m_text.units();
        line.length = end - line.start;
        line.newlineLength = line.length - line.contentLength;
        line.trailingWhitespace += line.newlineLength;
    }
}

// Trimming without a sign: the clusters of a line that overflow the box are left out, at a
// character or a word boundary (lines of left-to-right text).
void ShapedText::Trim(const FormatState& format)
{
    // An unbounded box has nothing to overflow.
    if (format.trimming.granularity == DWRITE_TRIMMING_GRANULARITY_NONE || !std::isfinite(m_maxWidth) ||
        format.readingDirection != DWRITE_READING_DIRECTION_LEFT_TO_RIGHT)
        return;
    for (Line& line : m_lines) {
        if (line.width <= m_maxWidth)
            continue;
        // width counts all clusters so far, inked stops at the last one that is not white space,
        // and kept is inked at the last permitted cut. In a box of 38 with "ab cd", letters of 10
        // and a space of 5, width reaches 35 before the d overflows. Trimming by character keeps
        // 35; by word it keeps 20, the width at the break after the space.
        double width = 0;
        double inked = 0;
        double kept = 0;
        for (auto cluster = FirstClusterFrom(line.start);
             cluster != Clusters().end() && cluster->start < line.start + line.contentLength; ++cluster) {
            const Cluster& c = *cluster;
            if (width + c.width > m_maxWidth)
                break;
            width += c.width;
            if (!c.whitespace)
                inked = width;
            if (format.trimming.granularity == DWRITE_TRIMMING_GRANULARITY_CHARACTER || c.canWrapAfter)
                kept = inked;
        }
        // If not even the first unit fits, this is 0. The glyphs stay in the Pango line, and Draw
        // clips them to this width.
        line.width = kept;
        line.fullWidth = kept;
        line.trimmed = true;
    }
}

void ShapedText::Place(const FormatState& format)
{
    const bool rightToLeft = format.readingDirection == DWRITE_READING_DIRECTION_RIGHT_TO_LEFT;
    double total = 0;
    for (Line& line : m_lines) {
        // Uniform spacing replaces what the fonts gave, proportional spacing scales it, and
        // default spacing keeps it.
        if (format.lineSpacingMethod == DWRITE_LINE_SPACING_METHOD_UNIFORM) {
            line.height = format.lineSpacing;
            line.baseline = format.baseline;
        } else if (format.lineSpacingMethod == DWRITE_LINE_SPACING_METHOD_PROPORTIONAL) {
            line.height *= format.lineSpacing;
            line.baseline *= format.baseline;
        }
        total += line.height;
        // In right-to-left reading the trailing white space lies at the line's left. With a full
        // width of 50 and a text width of 44, the text starts at 6.
        line.textStart = rightToLeft ? line.fullWidth - line.width : 0;
    }
    const bool upwards = format.flowDirection == DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP;
    const double height = Room(m_maxHeight, total);
    const double offset = ParagraphOffset(format.paragraphAlignment, height - total);
    // The edge from which lines are stacked. In a box 100 high, two lines of 20 flowing upwards
    // with near alignment start from 100, so their tops are 80 and 60.
    const double first = upwards ? height - offset : offset;
    double y = 0;
    double left = std::numeric_limits<double>::infinity();
    m_metrics = DWRITE_TEXT_METRICS{};
    for (Line& line : m_lines) {
        line.top = upwards ? first - y - line.height : first + y;
        y += line.height;
        const double textLeft =
            AlignedStart(format.textAlignment, rightToLeft, Room(m_maxWidth, line.width) - line.width);
        // Moves the whole line left by its leading white space, so that the visible text lands on
        // the aligned edge.
        line.x = textLeft - line.textStart;
        left = std::min(left, textLeft);
        m_metrics.width = std::max(m_metrics.width, FLOAT(line.width));
        // Pango's width leaves out the space at a wrapped end, so it is added here. A trimmed line
        // has given up its trailing white space.
        const double withWhitespace = line.trimmed ? line.fullWidth : line.fullWidth + line.wrappedSpace;
        m_metrics.widthIncludingTrailingWhitespace =
            std::max(m_metrics.widthIncludingTrailingWhitespace, FLOAT(withWhitespace));
    }
    m_metrics.left = FLOAT(left);
    // When lines stack upwards, the text's top is the top of the last line: 100 - 40 = 60 in a box
    // of 100 with 40 of text.
    m_metrics.top = FLOAT(upwards ? first - total : first);
    m_metrics.height = FLOAT(total);
    m_metrics.layoutWidth = m_maxWidth;
    m_metrics.layoutHeight = m_maxHeight;
    m_metrics.lineCount = static_cast<UINT32>(m_lines.size());
    int deepest = 0;
    int shallowest = INT_MAX;
    for (const Line& line : m_lines)
        for (GSList* r = line.pango->runs; r != nullptr; r = r->next) {
            const int level = static_cast<PangoGlyphItem*>(r->data)->item->analysis.level;
            deepest = std::max(deepest, level);
            shallowest = std::min(shallowest, level);
        }
    // Levels 0 and 1 together give a depth of 2, and a single level gives 1. Text without any run
    // also reports 1.
    m_metrics.maxBidiReorderingDepth = shallowest == INT_MAX ? 1 : static_cast<UINT32>(deepest - shallowest + 1);
}

std::vector<DWRITE_LINE_METRICS> ShapedText::LineMetrics() const
{
    std::vector<DWRITE_LINE_METRICS> lines;
    lines.reserve(m_lines.size());
    for (const Line& line : m_lines)
        lines.push_back(DWRITE_LINE_METRICS{line.length, line.trailingWhitespace, line.newlineLength,
                                            FLOAT(line.height), FLOAT(line.baseline), line.trimmed ? TRUE : FALSE});
    return lines;
}

// A record holds at most 65,535 positions: a longer cluster (a letter under a great many marks) is
// told in several records, at character boundaries, the first with its width and the last with its
// break, so that the records still cover every position.
std::vector<DWRITE_CLUSTER_METRICS> ShapedText::ClusterMetrics() const
{
    constexpr UINT32 longest = std::numeric_limits<UINT16>::max();
    std::vector<DWRITE_CLUSTER_METRICS> clusters;
    clusters.reserve(Clusters().size());
    for (const Cluster& c : Clusters())
        for (UINT32 start = c.start; start < c.start + c.length;) {
            UINT32 end = std::min(c.start + c.length, start + longest);
            // A cut in the middle of a character moves back to its start, so a surrogate pair is
            // not split. The rest goes into the next record.
            if (end < c.start + c.length)
                end = m_text.UnitOfCharacter(m_text.CharacterOfUnit(end));
            DWRITE_CLUSTER_METRICS metrics{};
            metrics.width = start == c.start ? FLOAT(c.width) : 0;
            metrics.length = static_cast<UINT16>(end - start);
            metrics.canWrapLineAfter = end == c.start + c.length && c.canWrapAfter;
            metrics.isWhitespace = c.whitespace;
            metrics.isNewline = c.newline;
            metrics.isSoftHyphen = c.softHyphen;
            metrics.isRightToLeft = c.rightToLeft;
            clusters.push_back(metrics);
            start = end;
        }
    return clusters;
}

DWRITE_OVERHANG_METRICS ShapedText::OverhangMetrics() const
{
    // Starts from an inverted, infinite rectangle, so the first line with ink sets all four sides.
    double left = std::numeric_limits<double>::infinity();
    double top = left;
    double right = -left;
    double bottom = -left;
    for (const Line& line : m_lines) {
        PangoRectangle ink{};
        pango_layout_line_get_extents(line.pango, &ink, nullptr);
        // A line of spaces has no ink, and its empty rectangle must not widen the bounds.
        if (ink.width == 0 || ink.height == 0)
            continue;
        const double x = line.x + Pixels(ink.x);
        const double y = line.top + line.baseline + Pixels(ink.y);
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + Pixels(ink.width));
        bottom = std::max(bottom, y + Pixels(ink.height));
    }
    // True only if no line had ink; the text's origin then stands in for the infinities.
    if (right < left) {
        left = right = m_metrics.left;
        top = bottom = m_metrics.top;
    }
    // Positive values reach outside the box: ink from -2 to 105 in a box 100 wide gives 2 on the
    // left and 5 on the right.
    return DWRITE_OVERHANG_METRICS{FLOAT(-left), FLOAT(-top), FLOAT(right - m_maxWidth), FLOAT(bottom - m_maxHeight)};
}

// The widest run of clusters between two break opportunities, without its trailing white space.
FLOAT ShapedText::MinimumWidth() const
{
    double widest = 0;
    double word = 0;
    double white = 0;
    for (const Cluster& c : Clusters()) {
        if (c.whitespace) {
            // White space is held back and counts only if more text follows before a break. A 10,
            // a space of 5 without a break after it and another 10 make 25; with a break after the
            // space the widest is 10.
            white += c.width;
        } else {
            word += white + c.width;
            white = 0;
        }
        widest = std::max(widest, word);
        if (c.canWrapAfter) {
            word = 0;
            white = 0;
        }
    }
    return FLOAT(widest);
}

std::vector<ShapedText::Cluster>::const_iterator ShapedText::FirstClusterFrom(UINT32 position) const
{
    const std::vector<Cluster>& clusters = Clusters();
    // If the position falls inside a cluster, the result is the cluster after it; past the last
    // start it is the end iterator.
    return std::lower_bound(clusters.begin(), clusters.end(), position,
                            [](const Cluster& c, UINT32 p) { return c.start < p; });
}

void ShapedText::Draw(cairo_t* cr, double x, double y, bool antialiased) const
{
    cairo_save(cr);
    // Cairo's saved state does not include the path, so a path left by the caller would otherwise
    // become part of the clip below. It is gone after this call.
    cairo_new_path(cr);
    cairo_set_antialias(cr, antialiased ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    for (const Line& line : m_lines) {
        // Only a trimmed line's clip needs a state of its own.
        if (line.trimmed) {
            cairo_save(cr);
            // Covers the text that trimming kept, over the line's full height; the line's
            // remaining glyphs fall outside.
            cairo_rectangle(cr, x + line.x + line.textStart, y + line.top, line.width, line.height);
            cairo_clip(cr);
        }
        // Must follow the clip, because cairo_clip clears the path and the current point with it,
        // and DrawLine starts from that point.
        cairo_move_to(cr, x + line.x, y + line.top + line.baseline);
        DrawLine(cr, line.pango, antialiased);
        if (line.trimmed)
            cairo_restore(cr);
    }
    cairo_restore(cr);
}

} // namespace StandIn::DWrite
