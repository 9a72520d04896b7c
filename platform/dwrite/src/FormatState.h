// What a text format holds: the font it was made with and its paragraph settings.
#pragma once

#include <dwrite.h>
#include <standin/Reference.h>

#include <string>

namespace StandIn::DWrite {

struct FormatState {
    std::wstring family;
    Reference<IDWriteFontCollection> collection;
    DWRITE_FONT_WEIGHT weight = DWRITE_FONT_WEIGHT_NORMAL;
    DWRITE_FONT_STYLE style = DWRITE_FONT_STYLE_NORMAL;
    DWRITE_FONT_STRETCH stretch = DWRITE_FONT_STRETCH_NORMAL;
    FLOAT size = 0;
    std::wstring locale;

    DWRITE_TEXT_ALIGNMENT textAlignment = DWRITE_TEXT_ALIGNMENT_LEADING;
    DWRITE_PARAGRAPH_ALIGNMENT paragraphAlignment = DWRITE_PARAGRAPH_ALIGNMENT_NEAR;
    DWRITE_WORD_WRAPPING wordWrapping = DWRITE_WORD_WRAPPING_WRAP;
    DWRITE_READING_DIRECTION readingDirection = DWRITE_READING_DIRECTION_LEFT_TO_RIGHT;
    DWRITE_FLOW_DIRECTION flowDirection = DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM;
    FLOAT incrementalTabStop = 0;
    DWRITE_TRIMMING trimming{DWRITE_TRIMMING_GRANULARITY_NONE, 0, 0};
    Reference<IDWriteInlineObject> trimmingSign;
    DWRITE_LINE_SPACING_METHOD lineSpacingMethod = DWRITE_LINE_SPACING_METHOD_DEFAULT;
    FLOAT lineSpacing = 0;
    FLOAT baseline = 0;
};

// The largest size FreeType renders. It holds pixels per em in 16 bits and rounds the size, which
// reaches it in Pango's 1/1024 pixel and then cairo's 1/64, to the nearest pixel: the next float up,
// 65,535.4921875, is already 65,536 pixels per em. A size above is refused rather than drawn as nothing.
inline constexpr FLOAT maximumFontSize = 65535.48828125F;

// The largest incremental tab stop: the default one at the largest size. Pango holds a line's
// positions in 1/1024 pixel in an int, 2,097,152 pixels at most; a stop this far leaves the line room
// for its text past it.
inline constexpr FLOAT maximumTabStop = 4 * maximumFontSize;

// The checks of the font part of a new format: a family name and a locale (either may be empty), a
// weight of 1 to 999, a known style, a stretch of 1 to 9 and a positive size up to the maximum.
bool ValidFont(const WCHAR* family, DWRITE_FONT_WEIGHT weight, DWRITE_FONT_STYLE style, DWRITE_FONT_STRETCH stretch,
               FLOAT size, const WCHAR* locale);
bool ValidWeight(DWRITE_FONT_WEIGHT weight);
bool ValidStyle(DWRITE_FONT_STYLE style);
bool ValidStretch(DWRITE_FONT_STRETCH stretch);
bool ValidSize(FLOAT size);
bool ValidTabStop(FLOAT tabStop);
// A box dimension: not negative and not NaN (infinity is an unbounded box).
bool ValidExtent(FLOAT extent);

// Whether an enumeration's value is one of its values up to the last.
template <class E>
bool Within(E value, E last)
{
    return static_cast<UINT32>(value) <= static_cast<UINT32>(last);
}

// Whether every setting is one a format accepts; a caller's own format may report anything.
bool ValidFormat(const FormatState& state);

// Copies every setting of any text format (ours, a layout, a caller's) through its getters.
HRESULT ReadFormat(IDWriteTextFormat* format, FormatState& state);

} // namespace StandIn::DWrite
