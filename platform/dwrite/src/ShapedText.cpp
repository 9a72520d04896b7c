#include "ShapedText.h"

#include "LineDrawing.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>

namespace StandIn::DWrite {

namespace {

constexpr double unitsPerPixel = PANGO_SCALE;

double Pixels(int pangoUnits)
{
    return pangoUnits / unitsPerPixel;
}

constexpr std::array<PangoStyle, 3> pangoStyles{PANGO_STYLE_NORMAL, PANGO_STYLE_OBLIQUE, PANGO_STYLE_ITALIC};

PangoStretch PangoStretchOf(DWRITE_FONT_STRETCH stretch)
{
    return static_cast<PangoStretch>(stretch - DWRITE_FONT_STRETCH_ULTRA_CONDENSED + PANGO_STRETCH_ULTRA_CONDENSED);
}

// Sizes are absolute device-independent pixels, never points at some resolution.
FontDescriptionOwner Describe(const FormatState& format)
{
    FontDescriptionOwner description(pango_font_description_new());
    pango_font_description_set_family(description.get(), ToUtf8(format.family).c_str());
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(format.weight));
    pango_font_description_set_style(description.get(), pangoStyles[format.style]);
    pango_font_description_set_stretch(description.get(), PangoStretchOf(format.stretch));
    pango_font_description_set_absolute_size(description.get(), format.size * unitsPerPixel);
    return description;
}

// Adds one attribute for each run whose value differs from the format's, over the run's bytes.
template <class T, class Make>
void AddRuns(PangoAttrList* list, const RangeMap<T>& map, const T& standard, const Utf16Text& text, Make&& make)
{
    const auto& runs = map.runs();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const UINT32 end = i + 1 < runs.size() ? runs[i + 1].start : text.units();
        if (runs[i].value == standard || runs[i].start >= text.units())
            continue;
        PangoAttribute* attribute = make(runs[i].value);
        attribute->start_index = static_cast<guint>(text.ByteOfUnit(runs[i].start));
        attribute->end_index = static_cast<guint>(text.ByteOfUnit(std::min(end, text.units())));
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
    AddRuns(l, ranges.family, format.family, text,
            [](const std::wstring& family) { return pango_attr_family_new(ToUtf8(family).c_str()); });
    AddRuns(l, ranges.size, format.size, text,
            [](FLOAT size) { return pango_attr_size_new_absolute(static_cast<int>(size * unitsPerPixel)); });
    AddRuns(l, ranges.weight, format.weight, text,
            [](DWRITE_FONT_WEIGHT weight) { return pango_attr_weight_new(static_cast<PangoWeight>(weight)); });
    AddRuns(l, ranges.style, format.style, text,
            [](DWRITE_FONT_STYLE style) { return pango_attr_style_new(pangoStyles[style]); });
    AddRuns(l, ranges.stretch, format.stretch, text,
            [](DWRITE_FONT_STRETCH stretch) { return pango_attr_stretch_new(PangoStretchOf(stretch)); });
    AddRuns(l, ranges.underline, BOOL{FALSE}, text,
            [](BOOL) { return pango_attr_underline_new(PANGO_UNDERLINE_SINGLE); });
    AddRuns(l, ranges.strikethrough, BOOL{FALSE}, text, [](BOOL) { return pango_attr_strikethrough_new(TRUE); });
    AddRuns(l, ranges.locale, format.locale, text, [](const std::wstring& locale) {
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
    const double width = std::ceil(double(maxWidth) * unitsPerPixel);
    if (format.wordWrapping == DWRITE_WORD_WRAPPING_NO_WRAP || !(width < INT_MAX))
        return;
    const bool justified = format.textAlignment == DWRITE_TEXT_ALIGNMENT_JUSTIFIED;
    PangoRectangle natural{};
    pango_layout_get_extents(layout, nullptr, &natural);
    if (natural.width <= width && !justified)
        return;
    pango_layout_set_width(layout, static_cast<int>(width));
    pango_layout_set_wrap(layout, pangoWrapping[format.wordWrapping]);
    pango_layout_set_justify(layout, justified);
}

void SetTabs(PangoLayout* layout, FLOAT tabStop)
{
    TabArrayOwner tabs(pango_tab_array_new(1, FALSE));
    pango_tab_array_set_tab(tabs.get(), 0, PANGO_TAB_LEFT, static_cast<gint>(std::lround(tabStop * unitsPerPixel)));
    pango_layout_set_tabs(layout, tabs.get());
}

bool Horizontal(DWRITE_READING_DIRECTION direction)
{
    return direction <= DWRITE_READING_DIRECTION_RIGHT_TO_LEFT;
}

bool Vertical(DWRITE_FLOW_DIRECTION direction)
{
    return direction <= DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP;
}

HRESULT CheckDirections(const FormatState& format)
{
    if (Horizontal(format.readingDirection) != Vertical(format.flowDirection))
        return DWRITE_E_FLOWDIRECTIONCONFLICTS;
    return Horizontal(format.readingDirection) ? S_OK : E_NOTIMPL;
}

// Where the text of a line (its width without trailing white space) starts in a box's slack.
double AlignedStart(DWRITE_TEXT_ALIGNMENT alignment, bool rightToLeft, double slack)
{
    switch (alignment) {
    case DWRITE_TEXT_ALIGNMENT_CENTER:
        return slack / 2;
    case DWRITE_TEXT_ALIGNMENT_TRAILING:
        return rightToLeft ? 0 : slack;
    default:
        return rightToLeft ? slack : 0;
    }
}

double ParagraphOffset(DWRITE_PARAGRAPH_ALIGNMENT alignment, double slack)
{
    constexpr std::array<double, 3> share{0.0, 1.0, 0.5};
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
    if (const HRESULT hr = CheckDirections(input.format); FAILED(hr))
        return hr;
    const FormatState& format = input.format;
    GObjectOwner<PangoContext> context = engine.Context(
        format.readingDirection == DWRITE_READING_DIRECTION_RIGHT_TO_LEFT ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR,
        ToUtf8(format.locale));
    GObjectOwner<PangoLayout> layout(pango_layout_new(context.get()));
    pango_layout_set_auto_dir(layout.get(), FALSE);
    const FontDescriptionOwner description = Describe(format);
    pango_layout_set_font_description(layout.get(), description.get());
    SetTabs(layout.get(), format.incrementalTabStop);
    const AttributeListOwner attributes = Attributes(input);
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_text(layout.get(), input.text.utf8().data(), static_cast<int>(input.text.utf8().size()));
    SetBox(layout.get(), format, input.maxWidth);
    shaped.reset(new ShapedText(input.text, std::move(context), std::move(layout), input.maxWidth, input.maxHeight));
    shaped->Measure(engine, format);
    return S_OK;
}

void ShapedText::Measure(FontEngine& engine, const FormatState& format)
{
    ReadLines(engine);
    Trim(format);
    Place(format);
}

ShapedText::Cluster ShapedText::MakeCluster(const PangoLogAttr* attributes, UINT32 startChar, UINT32 endChar,
                                            double width, bool rightToLeft) const
{
    const UINT32 first = m_text.CodePoint(startChar);
    const bool newline = IsNewline(first);
    const UINT32 start = m_text.UnitOfCharacter(startChar);
    return Cluster{start,
                   m_text.UnitOfCharacter(endChar) - start,
                   width,
                   endChar >= m_text.characters() || attributes[endChar].is_line_break || newline,
                   attributes[startChar].is_white != 0 || newline,
                   newline,
                   first == 0x00AD,
                   rightToLeft};
}

// The shaped clusters of one run: the glyphs of one cluster are neighbours, in either direction.
void ShapedText::ReadRun(const PangoLogAttr* attributes, const PangoGlyphItem& run, std::vector<Cluster>& out) const
{
    const PangoGlyphString* glyphs = run.glyphs;
    std::vector<std::pair<int, double>> starts;
    for (int g = 0; g < glyphs->num_glyphs; ++g) {
        const int byte = run.item->offset + glyphs->log_clusters[g];
        const double width = Pixels(glyphs->glyphs[g].geometry.width);
        if (!starts.empty() && starts.back().first == byte)
            starts.back().second += width;
        else
            starts.emplace_back(byte, width);
    }
    std::sort(starts.begin(), starts.end());
    const bool rightToLeft = (run.item->analysis.level % 2) != 0;
    const UINT32 runEnd = m_text.CharacterOfByte(run.item->offset + run.item->length);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const UINT32 endChar = i + 1 < starts.size() ? m_text.CharacterOfByte(starts[i + 1].first) : runEnd;
        out.push_back(MakeCluster(attributes, m_text.CharacterOfByte(starts[i].first), endChar, starts[i].second,
                                  rightToLeft));
    }
}

// Positions that no run covers (the newline sequences between lines) become clusters without
// width; CR LF is one.
void ShapedText::AddUncovered(const PangoLogAttr* attributes, UINT32 from, UINT32 until, std::vector<Cluster>& out) const
{
    while (from < until) {
        const UINT32 startChar = m_text.CharacterOfUnit(from);
        UINT32 endChar = startChar + 1;
        if (m_text.CodePoint(startChar) == '\r' && endChar < m_text.characters() && m_text.CodePoint(endChar) == '\n' &&
            m_text.UnitOfCharacter(endChar + 1) <= until)
            ++endChar;
        out.push_back(MakeCluster(attributes, startChar, endChar, 0, false));
        from = m_text.UnitOfCharacter(endChar);
    }
}

// Clusters in logical order. Read when first asked for: plain measuring and drawing need none.
const std::vector<ShapedText::Cluster>& ShapedText::Clusters() const
{
    if (m_clustersRead)
        return m_clusters;
    m_clustersRead = true;
    int attributeCount = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(m_layout.get(), &attributeCount);
    std::vector<Cluster> shaped;
    for (const Line& line : m_lines)
        for (GSList* r = line.pango->runs; r != nullptr; r = r->next)
            ReadRun(attributes, *static_cast<PangoGlyphItem*>(r->data), shaped);
    std::sort(shaped.begin(), shaped.end(), [](const Cluster& a, const Cluster& b) { return a.start < b.start; });
    UINT32 next = 0;
    for (const Cluster& c : shaped) {
        AddUncovered(attributes, next, c.start, m_clusters);
        m_clusters.push_back(c);
        next = c.start + c.length;
    }
    AddUncovered(attributes, next, m_text.units(), m_clusters);
    return m_clusters;
}

namespace {

// The width of a line's glyphs from a byte on (its trailing white space).
double WidthFrom(const PangoLayoutLine* line, int byte)
{
    double width = 0;
    for (GSList* r = line->runs; r != nullptr; r = r->next) {
        const auto* run = static_cast<PangoGlyphItem*>(r->data);
        for (int g = 0; g < run->glyphs->num_glyphs; ++g)
            if (run->item->offset + run->glyphs->log_clusters[g] >= byte)
                width += Pixels(run->glyphs->glyphs[g].geometry.width);
    }
    return width;
}

} // namespace

// Default spacing: the tallest ascent, and the deepest descent plus line gap, of the line's fonts
// (of the format's font for a line without text).
void ShapedText::SpaceByFonts(FontEngine& engine, Line& line) const
{
    double ascent = 0;
    double below = 0;
    const auto include = [&](PangoFont* font) {
        const FontMetrics& metrics = engine.MetricsOf(font);
        ascent = std::max(ascent, metrics.ascent);
        below = std::max(below, metrics.descent + metrics.lineGap);
    };
    for (GSList* r = line.pango->runs; r != nullptr; r = r->next)
        include(static_cast<PangoGlyphItem*>(r->data)->item->analysis.font);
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
    line.pango = pango_layout_iter_get_line_readonly(iter);
    PangoRectangle inLayout{};
    pango_layout_iter_get_line_extents(iter, nullptr, &inLayout);
    PangoRectangle logical{};
    pango_layout_line_get_extents(line.pango, nullptr, &logical);
    line.pangoX = Pixels(inLayout.x);
    line.fullWidth = Pixels(logical.width);
    line.start = m_text.UnitOfByte(line.pango->start_index);
    const UINT32 contentEnd = m_text.UnitOfByte(line.pango->start_index + line.pango->length);
    line.contentLength = contentEnd - line.start;
    UINT32 whiteChar = m_text.CharacterOfUnit(contentEnd);
    const UINT32 firstChar = m_text.CharacterOfUnit(line.start);
    while (whiteChar > firstChar && g_unichar_isspace(m_text.CodePoint(whiteChar - 1)))
        --whiteChar;
    line.trailingWhitespace = contentEnd - m_text.UnitOfCharacter(whiteChar);
    line.width = std::max(0.0, line.fullWidth - WidthFrom(line.pango, m_text.ByteOfCharacter(whiteChar)));
    return line;
}

void ShapedText::ReadLines(FontEngine& engine)
{
    PangoLayoutIter* iter = pango_layout_get_iter(m_layout.get());
    do {
        m_lines.push_back(ReadLine(iter));
        SpaceByFonts(engine, m_lines.back());
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    // A line's newline sequence lies between its text and the next line.
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        Line& line = m_lines[i];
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
    if (format.trimming.granularity == DWRITE_TRIMMING_GRANULARITY_NONE || !std::isfinite(m_maxWidth) ||
        format.readingDirection != DWRITE_READING_DIRECTION_LEFT_TO_RIGHT)
        return;
    for (Line& line : m_lines) {
        if (line.width <= m_maxWidth)
            continue;
        double width = 0;
        double inked = 0;
        double kept = 0;
        for (const Cluster& c : Clusters()) {
            if (c.start < line.start || c.start >= line.start + line.contentLength)
                continue;
            if (width + c.width > m_maxWidth)
                break;
            width += c.width;
            if (!c.whitespace)
                inked = width;
            if (format.trimming.granularity == DWRITE_TRIMMING_GRANULARITY_CHARACTER || c.canWrapAfter)
                kept = inked;
        }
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
        if (format.lineSpacingMethod == DWRITE_LINE_SPACING_METHOD_UNIFORM) {
            line.height = format.lineSpacing;
            line.baseline = format.baseline;
        } else if (format.lineSpacingMethod == DWRITE_LINE_SPACING_METHOD_PROPORTIONAL) {
            line.height *= format.lineSpacing;
            line.baseline *= format.baseline;
        }
        total += line.height;
        line.textStart = rightToLeft ? line.fullWidth - line.width : 0;
    }
    const bool upwards = format.flowDirection == DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP;
    const double offset = ParagraphOffset(format.paragraphAlignment, double(m_maxHeight) - total);
    const double first = upwards ? double(m_maxHeight) - offset : offset;
    double y = 0;
    double left = std::numeric_limits<double>::infinity();
    m_metrics = DWRITE_TEXT_METRICS{};
    for (Line& line : m_lines) {
        line.top = upwards ? first - y - line.height : first + y;
        y += line.height;
        const double textLeft = AlignedStart(format.textAlignment, rightToLeft, double(m_maxWidth) - line.width);
        line.x = textLeft - line.textStart;
        left = std::min(left, textLeft);
        m_metrics.width = std::max(m_metrics.width, FLOAT(line.width));
        m_metrics.widthIncludingTrailingWhitespace =
            std::max(m_metrics.widthIncludingTrailingWhitespace, FLOAT(line.fullWidth));
    }
    m_metrics.left = FLOAT(left);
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

std::vector<DWRITE_CLUSTER_METRICS> ShapedText::ClusterMetrics() const
{
    std::vector<DWRITE_CLUSTER_METRICS> clusters;
    clusters.reserve(Clusters().size());
    for (const Cluster& c : Clusters()) {
        DWRITE_CLUSTER_METRICS metrics{};
        metrics.width = FLOAT(c.width);
        metrics.length = static_cast<UINT16>(c.length);
        metrics.canWrapLineAfter = c.canWrapAfter;
        metrics.isWhitespace = c.whitespace;
        metrics.isNewline = c.newline;
        metrics.isSoftHyphen = c.softHyphen;
        metrics.isRightToLeft = c.rightToLeft;
        clusters.push_back(metrics);
    }
    return clusters;
}

DWRITE_OVERHANG_METRICS ShapedText::OverhangMetrics() const
{
    double left = std::numeric_limits<double>::infinity();
    double top = left;
    double right = -left;
    double bottom = -left;
    for (const Line& line : m_lines) {
        PangoRectangle ink{};
        pango_layout_line_get_extents(line.pango, &ink, nullptr);
        if (ink.width == 0 || ink.height == 0)
            continue;
        const double x = line.x + Pixels(ink.x);
        const double y = line.top + line.baseline + Pixels(ink.y);
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + Pixels(ink.width));
        bottom = std::max(bottom, y + Pixels(ink.height));
    }
    if (right < left) {
        left = right = m_metrics.left;
        top = bottom = m_metrics.top;
    }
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

const ShapedText::Line& ShapedText::LineAt(UINT32 position) const
{
    for (const Line& line : m_lines)
        if (position < line.start + line.length)
            return line;
    return m_lines.back();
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

// The bidi level of the run that holds a byte of the line; positions no run holds (newlines) are at
// the paragraph's level.
UINT32 ShapedText::LevelOfByte(const Line& line, int byte) const
{
    for (GSList* r = line.pango->runs; r != nullptr; r = r->next) {
        const PangoItem* item = static_cast<PangoGlyphItem*>(r->data)->item;
        if (byte >= item->offset && byte < item->offset + item->length)
            return static_cast<UINT32>(item->analysis.level);
    }
    return pango_context_get_base_dir(m_context.get()) == PANGO_DIRECTION_RTL ? 1u : 0u;
}

// The text positions that a box of a line, [left, right) in Pango units from the line's start, covers
// of the range [from, to): from the character at one inner edge to the one at the other. Boxes hold
// one run each, so the positions between are contiguous.
std::pair<UINT32, UINT32> ShapedText::PositionsIn(const Line& line, int left, int right, UINT32 from, UINT32 to) const
{
    if (right - left < 2)
        return {from, to};
    int first = 0;
    int last = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(line.pango, left + 1, &first, &trailing);
    pango_layout_line_x_to_index(line.pango, right - 1, &last, &trailing);
    const UINT32 start = m_text.UnitOfByte(std::min(first, last));
    const UINT32 end = m_text.UnitOfCharacter(m_text.CharacterOfByte(std::max(first, last)) + 1);
    return {std::clamp(start, from, to), std::clamp(end, from, to)};
}

// The bidi level of the run under a point of the line, x in Pango units from the line's start.
UINT32 ShapedText::LevelAt(const Line& line, int x) const
{
    int index = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(line.pango, x, &index, &trailing);
    return LevelOfByte(line, index);
}

double ShapedText::XOf(const Line& line, UINT32 position, bool trailing) const
{
    int x = 0;
    pango_layout_line_index_to_x(line.pango, m_text.ByteOfUnit(position), trailing, &x);
    return line.x + Pixels(x);
}

DWRITE_HIT_TEST_METRICS ShapedText::HitOf(const Line& line, UINT32 position) const
{
    const Cluster* c = ClusterAt(position);
    const UINT32 start = c != nullptr ? c->start : std::min(position, m_text.units());
    const UINT32 length = c != nullptr ? c->length : 0;
    const double leading = XOf(line, start, false);
    const double trailing = c != nullptr && !c->newline ? XOf(line, start, true) : leading;
    return DWRITE_HIT_TEST_METRICS{start,
                                   length,
                                   FLOAT(std::min(leading, trailing)),
                                   FLOAT(line.top),
                                   FLOAT(std::fabs(trailing - leading)),
                                   FLOAT(line.height),
                                   LevelOfByte(line, m_text.ByteOfUnit(start)),
                                   TRUE,
                                   line.trimmed ? TRUE : FALSE};
}

void ShapedText::HitTestTextPosition(UINT32 position, BOOL isTrailingHit, FLOAT& x, FLOAT& y,
                                     DWRITE_HIT_TEST_METRICS& hit) const
{
    const Line& line = LineAt(position);
    hit = HitOf(line, position);
    const Cluster* c = ClusterAt(position);
    const bool trailing = isTrailingHit != FALSE && c != nullptr && !c->newline;
    x = FLOAT(XOf(line, hit.textPosition, trailing));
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
    int index = 0;
    int trailing = 0;
    const auto lineX = static_cast<int>(std::lround((double(x) - found->x) * unitsPerPixel));
    const bool insideX = pango_layout_line_x_to_index(found->pango, lineX, &index, &trailing);
    UINT32 position = m_text.UnitOfByte(index);
    // Past the end of a line's text the hit is the trailing edge of its last cluster.
    if (position >= found->start + found->contentLength && found->contentLength > 0 && !insideX) {
        position = found->start + found->contentLength - 1;
        trailing = 1;
    }
    hit = HitOf(*found, position);
    isTrailingHit = trailing > 0 ? TRUE : FALSE;
    isInside = insideX && insideY ? TRUE : FALSE;
}

std::vector<DWRITE_HIT_TEST_METRICS> ShapedText::HitTestTextRange(UINT32 position, UINT32 length, FLOAT originX,
                                                                  FLOAT originY) const
{
    std::vector<DWRITE_HIT_TEST_METRICS> hits;
    const UINT64 end = UINT64{position} + length;
    for (const Line& line : m_lines) {
        const UINT64 lineEnd = UINT64{line.start} + line.length;
        const bool last = &line == &m_lines.back();
        if (end <= line.start && !(length == 0 && position == line.start))
            continue;
        if (position >= lineEnd && !(last && length == 0 && position <= m_text.units()))
            continue;
        const UINT32 from = std::max(position, line.start);
        const UINT32 to = static_cast<UINT32>(std::min(end, lineEnd));
        const UINT32 contentEnd = line.start + line.contentLength;
        int* ranges = nullptr;
        int count = 0;
        if (std::min(to, contentEnd) > from)
            pango_layout_line_get_x_ranges(line.pango, m_text.ByteOfUnit(from),
                                           m_text.ByteOfUnit(std::min(to, contentEnd)), &ranges, &count);
        const int shift = int(std::lround(line.pangoX * unitsPerPixel));
        for (int i = 0; i < count; ++i) {
            const double left = line.x + Pixels(ranges[2 * i]) - line.pangoX;
            const double right = line.x + Pixels(ranges[2 * i + 1]) - line.pangoX;
            const int boxLeft = ranges[2 * i] - shift;
            const int boxRight = ranges[2 * i + 1] - shift;
            const auto [first, past] = PositionsIn(line, boxLeft, boxRight, from, to);
            hits.push_back(DWRITE_HIT_TEST_METRICS{first, past - first, FLOAT(left + originX),
                                                   FLOAT(line.top + originY), FLOAT(right - left), FLOAT(line.height),
                                                   LevelAt(line, (boxLeft + boxRight) / 2), TRUE,
                                                   line.trimmed ? TRUE : FALSE});
        }
        g_free(ranges);
        if (count == 0) {
            const UINT32 at = std::min(from, contentEnd);
            const double x = XOf(line, at, false);
            hits.push_back(DWRITE_HIT_TEST_METRICS{from, to - from, FLOAT(x + originX), FLOAT(line.top + originY), 0,
                                                   FLOAT(line.height), LevelOfByte(line, m_text.ByteOfUnit(at)), TRUE,
                                                   line.trimmed ? TRUE : FALSE});
        }
    }
    return hits;
}

void ShapedText::Draw(cairo_t* cr, double x, double y, bool antialiased) const
{
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_antialias(cr, antialiased ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    for (const Line& line : m_lines) {
        // Only a trimmed line's clip needs a state of its own.
        if (line.trimmed) {
            cairo_save(cr);
            cairo_rectangle(cr, x + line.x + line.textStart, y + line.top, line.width, line.height);
            cairo_clip(cr);
        }
        cairo_move_to(cr, x + line.x, y + line.top + line.baseline);
        DrawLine(cr, line.pango, antialiased);
        if (line.trimmed)
            cairo_restore(cr);
    }
    cairo_restore(cr);
}

} // namespace StandIn::DWrite
