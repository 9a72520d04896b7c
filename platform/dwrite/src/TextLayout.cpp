#include "TextLayout.h"

#include "FontCollection.h"

#include <standin/MethodGuard.h>

#include <algorithm>
#include <limits>

namespace StandIn::DWrite {

namespace {

constexpr DWRITE_TEXT_RANGE wholeText{0, std::numeric_limits<UINT32>::max()};

// The insufficient-buffer protocol: the count is always written; records only when all of them fit.
template <class T>
HRESULT CopyOut(const std::vector<T>& records, T* out, UINT32 capacity, UINT32* actual)
{
    if (actual == nullptr)
        return E_INVALIDARG;
    *actual = static_cast<UINT32>(records.size());
    if (records.size() > capacity)
        return E_NOT_SUFFICIENT_BUFFER;
    if (!records.empty() && out == nullptr)
        return E_INVALIDARG;
    std::copy(records.begin(), records.end(), out);
    return S_OK;
}

template <class T>
HRESULT GetRange(std::string_view method, const RangeMap<T>& map, UINT32 position, T* out, DWRITE_TEXT_RANGE* range)
{
    return Guarded(method, [&]() -> HRESULT {
        if (out == nullptr)
            return E_INVALIDARG;
        *out = map.Get(position, range);
        return S_OK;
    });
}

// The length of a per-position name (a family, a locale), without its terminator.
HRESULT GetNameLength(std::string_view method, const RangeMap<std::wstring>& map, UINT32 position, UINT32* out,
                      DWRITE_TEXT_RANGE* range)
{
    return Guarded(method, [&]() -> HRESULT {
        if (out == nullptr)
            return E_INVALIDARG;
        *out = static_cast<UINT32>(map.Get(position, range).size());
        return S_OK;
    });
}

// A layout holds no drawing effects, inline objects or typography: each getter answers none over
// the whole text.
template <class T>
HRESULT NoneOver(std::string_view method, T** out, DWRITE_TEXT_RANGE* range)
{
    return Creating(method, out, [&]() -> HRESULT {
        WriteIfGiven(range, wholeText);
        return S_OK;
    });
}

HRESULT NotServed(std::string_view method)
{
    return Guarded(method, [] { return E_NOTIMPL; });
}

} // namespace

TextLayout::TextLayout(std::shared_ptr<FontEngine> engine, FormatState format, const WCHAR* string, UINT32 length,
                       FLOAT maxWidth, FLOAT maxHeight)
    : FormatMethods(std::move(format)), m_engine(std::move(engine)), m_text(string, length), m_ranges(this->format()),
      m_maxWidth(maxWidth), m_maxHeight(maxHeight)
{
}

TextLayout::~TextLayout()
{
    const auto lock = m_engine->Lock();
    m_shaped.reset();
}

void TextLayout::FormatChanged()
{
    const auto lock = m_engine->Lock();
    m_shaped.reset();
}

template <class Query>
HRESULT TextLayout::Measured(std::string_view method, Query&& query)
{
    return Guarded(method, [&]() -> HRESULT {
        const auto lock = m_engine->Lock();
        if (!m_shaped) {
            const LayoutInput input{m_text, format(), m_ranges, m_maxWidth, m_maxHeight};
            if (const HRESULT hr = ShapedText::Shape(*m_engine, input, m_shaped); FAILED(hr))
                return hr;
        }
        return query(static_cast<const ShapedText&>(*m_shaped));
    });
}

template <class T>
HRESULT TextLayout::SetRange(std::string_view method, RangeMap<T>& map, bool valid, DWRITE_TEXT_RANGE range,
                             const T& value)
{
    return Guarded(method, [&]() -> HRESULT {
        if (!valid)
            return E_INVALIDARG;
        const auto lock = m_engine->Lock();
        map.Set(range, value);
        m_shaped.reset();
        return S_OK;
    });
}

HRESULT TextLayout::SetExtent(std::string_view method, FLOAT& extent, FLOAT value)
{
    return Guarded(method, [&]() -> HRESULT {
        if (!ValidExtent(value))
            return E_INVALIDARG;
        const auto lock = m_engine->Lock();
        extent = value;
        m_shaped.reset();
        return S_OK;
    });
}

HRESULT TextLayout::SetMaxWidth(FLOAT maxWidth)
{
    return SetExtent("IDWriteTextLayout::SetMaxWidth", m_maxWidth, maxWidth);
}

HRESULT TextLayout::SetMaxHeight(FLOAT maxHeight)
{
    return SetExtent("IDWriteTextLayout::SetMaxHeight", m_maxHeight, maxHeight);
}

// Every font comes from the one collection of installed fonts; another collection is not modelled.
HRESULT TextLayout::SetFontCollection(IDWriteFontCollection* fontCollection, DWRITE_TEXT_RANGE)
{
    return Guarded("IDWriteTextLayout::SetFontCollection", [&]() -> HRESULT {
        if (fontCollection == nullptr)
            return E_INVALIDARG;
        return dynamic_cast<FontCollection*>(fontCollection) != nullptr ? S_OK : E_NOTIMPL;
    });
}

HRESULT TextLayout::SetFontFamilyName(const WCHAR* fontFamilyName, DWRITE_TEXT_RANGE textRange)
{
    return SetRange("IDWriteTextLayout::SetFontFamilyName", m_ranges.family, fontFamilyName != nullptr, textRange,
                    fontFamilyName != nullptr ? std::wstring(fontFamilyName) : std::wstring());
}

HRESULT TextLayout::SetFontWeight(DWRITE_FONT_WEIGHT fontWeight, DWRITE_TEXT_RANGE textRange)
{
    return SetRange("IDWriteTextLayout::SetFontWeight", m_ranges.weight, ValidWeight(fontWeight), textRange, fontWeight);
}

HRESULT TextLayout::SetFontStyle(DWRITE_FONT_STYLE fontStyle, DWRITE_TEXT_RANGE textRange)
{
    return SetRange("IDWriteTextLayout::SetFontStyle", m_ranges.style, ValidStyle(fontStyle), textRange, fontStyle);
}

HRESULT TextLayout::SetFontStretch(DWRITE_FONT_STRETCH fontStretch, DWRITE_TEXT_RANGE textRange)
{
    return SetRange("IDWriteTextLayout::SetFontStretch", m_ranges.stretch, ValidStretch(fontStretch), textRange,
                    fontStretch);
}

HRESULT TextLayout::SetFontSize(FLOAT fontSize, DWRITE_TEXT_RANGE textRange)
{
    return SetRange("IDWriteTextLayout::SetFontSize", m_ranges.size, ValidSize(fontSize), textRange, fontSize);
}

HRESULT TextLayout::SetUnderline(BOOL hasUnderline, DWRITE_TEXT_RANGE textRange)
{
    return SetRange("IDWriteTextLayout::SetUnderline", m_ranges.underline, true, textRange,
                    hasUnderline != FALSE ? TRUE : FALSE);
}

HRESULT TextLayout::SetStrikethrough(BOOL hasStrikethrough, DWRITE_TEXT_RANGE textRange)
{
    return SetRange("IDWriteTextLayout::SetStrikethrough", m_ranges.strikethrough, true, textRange,
                    hasStrikethrough != FALSE ? TRUE : FALSE);
}

HRESULT TextLayout::SetDrawingEffect(IUnknown*, DWRITE_TEXT_RANGE)
{
    return NotServed("IDWriteTextLayout::SetDrawingEffect");
}

HRESULT TextLayout::SetInlineObject(IDWriteInlineObject*, DWRITE_TEXT_RANGE)
{
    return NotServed("IDWriteTextLayout::SetInlineObject");
}

HRESULT TextLayout::SetTypography(IDWriteTypography*, DWRITE_TEXT_RANGE)
{
    return NotServed("IDWriteTextLayout::SetTypography");
}

HRESULT TextLayout::SetLocaleName(const WCHAR* localeName, DWRITE_TEXT_RANGE textRange)
{
    return SetRange("IDWriteTextLayout::SetLocaleName", m_ranges.locale, localeName != nullptr, textRange,
                    localeName != nullptr ? std::wstring(localeName) : std::wstring());
}

FLOAT TextLayout::GetMaxWidth()
{
    return m_maxWidth;
}

FLOAT TextLayout::GetMaxHeight()
{
    return m_maxHeight;
}

HRESULT TextLayout::GetFontCollection(UINT32, IDWriteFontCollection** fontCollection, DWRITE_TEXT_RANGE* textRange)
{
    return Creating("IDWriteTextLayout::GetFontCollection", fontCollection, [&]() -> HRESULT {
        WriteIfGiven(textRange, wholeText);
        *fontCollection = Reference<IDWriteFontCollection>(format().collection).Detach();
        return S_OK;
    });
}

HRESULT TextLayout::GetFontFamilyNameLength(UINT32 currentPosition, UINT32* nameLength, DWRITE_TEXT_RANGE* textRange)
{
    return GetNameLength("IDWriteTextLayout::GetFontFamilyNameLength", m_ranges.family, currentPosition, nameLength,
                         textRange);
}

HRESULT TextLayout::GetFontFamilyName(UINT32 currentPosition, WCHAR* fontFamilyName, UINT32 nameSize,
                                      DWRITE_TEXT_RANGE* textRange)
{
    return Guarded("IDWriteTextLayout::GetFontFamilyName", [&] {
        return CopyName(m_ranges.family.Get(currentPosition, textRange), fontFamilyName, nameSize);
    });
}

HRESULT TextLayout::GetFontWeight(UINT32 currentPosition, DWRITE_FONT_WEIGHT* fontWeight, DWRITE_TEXT_RANGE* textRange)
{
    return GetRange("IDWriteTextLayout::GetFontWeight", m_ranges.weight, currentPosition, fontWeight, textRange);
}

HRESULT TextLayout::GetFontStyle(UINT32 currentPosition, DWRITE_FONT_STYLE* fontStyle, DWRITE_TEXT_RANGE* textRange)
{
    return GetRange("IDWriteTextLayout::GetFontStyle", m_ranges.style, currentPosition, fontStyle, textRange);
}

HRESULT TextLayout::GetFontStretch(UINT32 currentPosition, DWRITE_FONT_STRETCH* fontStretch,
                                   DWRITE_TEXT_RANGE* textRange)
{
    return GetRange("IDWriteTextLayout::GetFontStretch", m_ranges.stretch, currentPosition, fontStretch, textRange);
}

HRESULT TextLayout::GetFontSize(UINT32 currentPosition, FLOAT* fontSize, DWRITE_TEXT_RANGE* textRange)
{
    return GetRange("IDWriteTextLayout::GetFontSize", m_ranges.size, currentPosition, fontSize, textRange);
}

HRESULT TextLayout::GetUnderline(UINT32 currentPosition, BOOL* hasUnderline, DWRITE_TEXT_RANGE* textRange)
{
    return GetRange("IDWriteTextLayout::GetUnderline", m_ranges.underline, currentPosition, hasUnderline, textRange);
}

HRESULT TextLayout::GetStrikethrough(UINT32 currentPosition, BOOL* hasStrikethrough, DWRITE_TEXT_RANGE* textRange)
{
    return GetRange("IDWriteTextLayout::GetStrikethrough", m_ranges.strikethrough, currentPosition, hasStrikethrough,
                    textRange);
}

HRESULT TextLayout::GetDrawingEffect(UINT32, IUnknown** drawingEffect, DWRITE_TEXT_RANGE* textRange)
{
    return NoneOver("IDWriteTextLayout::GetDrawingEffect", drawingEffect, textRange);
}

HRESULT TextLayout::GetInlineObject(UINT32, IDWriteInlineObject** inlineObject, DWRITE_TEXT_RANGE* textRange)
{
    return NoneOver("IDWriteTextLayout::GetInlineObject", inlineObject, textRange);
}

HRESULT TextLayout::GetTypography(UINT32, IDWriteTypography** typography, DWRITE_TEXT_RANGE* textRange)
{
    return NoneOver("IDWriteTextLayout::GetTypography", typography, textRange);
}

HRESULT TextLayout::GetLocaleNameLength(UINT32 currentPosition, UINT32* nameLength, DWRITE_TEXT_RANGE* textRange)
{
    return GetNameLength("IDWriteTextLayout::GetLocaleNameLength", m_ranges.locale, currentPosition, nameLength,
                         textRange);
}

HRESULT TextLayout::GetLocaleName(UINT32 currentPosition, WCHAR* localeName, UINT32 nameSize,
                                  DWRITE_TEXT_RANGE* textRange)
{
    return Guarded("IDWriteTextLayout::GetLocaleName", [&] {
        return CopyName(m_ranges.locale.Get(currentPosition, textRange), localeName, nameSize);
    });
}

// A caller's renderer would need font faces for its glyph runs, which are not modelled.
HRESULT TextLayout::Draw(void*, IDWriteTextRenderer*, FLOAT, FLOAT)
{
    return NotServed("IDWriteTextLayout::Draw");
}

HRESULT TextLayout::GetLineMetrics(DWRITE_LINE_METRICS* lineMetrics, UINT32 maxLineCount, UINT32* actualLineCount)
{
    return Measured("IDWriteTextLayout::GetLineMetrics", [&](const ShapedText& shaped) {
        return CopyOut(shaped.LineMetrics(), lineMetrics, maxLineCount, actualLineCount);
    });
}

HRESULT TextLayout::GetMetrics(DWRITE_TEXT_METRICS* textMetrics)
{
    return Measured("IDWriteTextLayout::GetMetrics", [&](const ShapedText& shaped) {
        return Answer(textMetrics, shaped.Metrics());
    });
}

HRESULT TextLayout::GetOverhangMetrics(DWRITE_OVERHANG_METRICS* overhangs)
{
    return Measured("IDWriteTextLayout::GetOverhangMetrics", [&](const ShapedText& shaped) {
        return Answer(overhangs, shaped.OverhangMetrics());
    });
}

HRESULT TextLayout::GetClusterMetrics(DWRITE_CLUSTER_METRICS* clusterMetrics, UINT32 maxClusterCount,
                                      UINT32* actualClusterCount)
{
    return Measured("IDWriteTextLayout::GetClusterMetrics", [&](const ShapedText& shaped) {
        return CopyOut(shaped.ClusterMetrics(), clusterMetrics, maxClusterCount, actualClusterCount);
    });
}

HRESULT TextLayout::DetermineMinWidth(FLOAT* minWidth)
{
    return Measured("IDWriteTextLayout::DetermineMinWidth",
                    [&](const ShapedText& shaped) { return Answer(minWidth, shaped.MinimumWidth()); });
}

HRESULT TextLayout::HitTestPoint(FLOAT pointX, FLOAT pointY, BOOL* isTrailingHit, BOOL* isInside,
                                 DWRITE_HIT_TEST_METRICS* hitTestMetrics)
{
    return Measured("IDWriteTextLayout::HitTestPoint", [&](const ShapedText& shaped) -> HRESULT {
        if (AnyNull(isTrailingHit, isInside, hitTestMetrics))
            return E_INVALIDARG;
        shaped.HitTestPoint(pointX, pointY, *isTrailingHit, *isInside, *hitTestMetrics);
        return S_OK;
    });
}

HRESULT TextLayout::HitTestTextPosition(UINT32 textPosition, BOOL isTrailingHit, FLOAT* pointX, FLOAT* pointY,
                                        DWRITE_HIT_TEST_METRICS* hitTestMetrics)
{
    return Measured("IDWriteTextLayout::HitTestTextPosition", [&](const ShapedText& shaped) -> HRESULT {
        if (AnyNull(pointX, pointY, hitTestMetrics))
            return E_INVALIDARG;
        shaped.HitTestTextPosition(textPosition, isTrailingHit, *pointX, *pointY, *hitTestMetrics);
        return S_OK;
    });
}

HRESULT TextLayout::HitTestTextRange(UINT32 textPosition, UINT32 textLength, FLOAT originX, FLOAT originY,
                                     DWRITE_HIT_TEST_METRICS* hitTestMetrics, UINT32 maxHitTestMetricsCount,
                                     UINT32* actualHitTestMetricsCount)
{
    return Measured("IDWriteTextLayout::HitTestTextRange", [&](const ShapedText& shaped) {
        return CopyOut(shaped.HitTestTextRange(textPosition, textLength, originX, originY), hitTestMetrics,
                       maxHitTestMetricsCount, actualHitTestMetricsCount);
    });
}

HRESULT TextLayout::DrawOnCairo(cairo_t* cr, FLOAT originX, FLOAT originY, BOOL antialiased)
{
    return Measured("ITextDrawing::DrawOnCairo", [&](const ShapedText& shaped) -> HRESULT {
        if (cr == nullptr)
            return E_INVALIDARG;
        shaped.Draw(cr, originX, originY, antialiased != FALSE);
        return S_OK;
    });
}

} // namespace StandIn::DWrite
