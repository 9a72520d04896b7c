#include "FormatMethods.h"

#include <standin/MethodGuard.h>

#include <cmath>

namespace StandIn::DWrite {

namespace {

bool NonNegative(FLOAT value)
{
    return std::isfinite(value) && value >= 0;
}

} // namespace

HRESULT CopyName(const std::wstring& name, WCHAR* buffer, UINT32 size)
{
    if (buffer == nullptr)
        return E_INVALIDARG;
    if (size <= name.size()) {
        if (size > 0)
            buffer[0] = L'\0';
        return E_NOT_SUFFICIENT_BUFFER;
    }
    name.copy(buffer, name.size());
    buffer[name.size()] = L'\0';
    return S_OK;
}

template <class Base>
template <class Change>
HRESULT FormatMethods<Base>::Update(std::string_view method, bool valid, Change&& change)
{
    return Guarded(method, [&]() -> HRESULT {
        if (!valid)
            return E_INVALIDARG;
        change(m_format);
        FormatChanged();
        return S_OK;
    });
}

template <class Base>
HRESULT FormatMethods<Base>::SetTextAlignment(DWRITE_TEXT_ALIGNMENT textAlignment)
{
    return Update("IDWriteTextFormat::SetTextAlignment", Within(textAlignment, DWRITE_TEXT_ALIGNMENT_JUSTIFIED),
                  [&](FormatState& state) { state.textAlignment = textAlignment; });
}

template <class Base>
HRESULT FormatMethods<Base>::SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT paragraphAlignment)
{
    return Update("IDWriteTextFormat::SetParagraphAlignment",
                  Within(paragraphAlignment, DWRITE_PARAGRAPH_ALIGNMENT_CENTER),
                  [&](FormatState& state) { state.paragraphAlignment = paragraphAlignment; });
}

template <class Base>
HRESULT FormatMethods<Base>::SetWordWrapping(DWRITE_WORD_WRAPPING wordWrapping)
{
    return Update("IDWriteTextFormat::SetWordWrapping", Within(wordWrapping, DWRITE_WORD_WRAPPING_CHARACTER),
                  [&](FormatState& state) { state.wordWrapping = wordWrapping; });
}

template <class Base>
HRESULT FormatMethods<Base>::SetReadingDirection(DWRITE_READING_DIRECTION readingDirection)
{
    return Update("IDWriteTextFormat::SetReadingDirection",
                  Within(readingDirection, DWRITE_READING_DIRECTION_BOTTOM_TO_TOP),
                  [&](FormatState& state) { state.readingDirection = readingDirection; });
}

template <class Base>
HRESULT FormatMethods<Base>::SetFlowDirection(DWRITE_FLOW_DIRECTION flowDirection)
{
    return Update("IDWriteTextFormat::SetFlowDirection", Within(flowDirection, DWRITE_FLOW_DIRECTION_RIGHT_TO_LEFT),
                  [&](FormatState& state) { state.flowDirection = flowDirection; });
}

template <class Base>
HRESULT FormatMethods<Base>::SetIncrementalTabStop(FLOAT incrementalTabStop)
{
    return Update("IDWriteTextFormat::SetIncrementalTabStop", ValidTabStop(incrementalTabStop),
                  [&](FormatState& state) { state.incrementalTabStop = incrementalTabStop; });
}

template <class Base>
HRESULT FormatMethods<Base>::SetTrimming(const DWRITE_TRIMMING* trimmingOptions, IDWriteInlineObject* trimmingSign)
{
    const bool valid =
        trimmingOptions != nullptr && Within(trimmingOptions->granularity, DWRITE_TRIMMING_GRANULARITY_WORD);
    return Update("IDWriteTextFormat::SetTrimming", valid, [&](FormatState& state) {
        state.trimming = *trimmingOptions;
        state.trimmingSign = Reference<IDWriteInlineObject>::Retain(trimmingSign);
    });
}

template <class Base>
HRESULT FormatMethods<Base>::SetLineSpacing(DWRITE_LINE_SPACING_METHOD lineSpacingMethod, FLOAT lineSpacing,
                                            FLOAT baseline)
{
    const bool valid = Within(lineSpacingMethod, DWRITE_LINE_SPACING_METHOD_PROPORTIONAL) && NonNegative(lineSpacing) &&
                       NonNegative(baseline);
    return Update("IDWriteTextFormat::SetLineSpacing", valid, [&](FormatState& state) {
        state.lineSpacingMethod = lineSpacingMethod;
        state.lineSpacing = lineSpacing;
        state.baseline = baseline;
    });
}

template <class Base>
DWRITE_TEXT_ALIGNMENT FormatMethods<Base>::GetTextAlignment()
{
    return m_format.textAlignment;
}

template <class Base>
DWRITE_PARAGRAPH_ALIGNMENT FormatMethods<Base>::GetParagraphAlignment()
{
    return m_format.paragraphAlignment;
}

template <class Base>
DWRITE_WORD_WRAPPING FormatMethods<Base>::GetWordWrapping()
{
    return m_format.wordWrapping;
}

template <class Base>
DWRITE_READING_DIRECTION FormatMethods<Base>::GetReadingDirection()
{
    return m_format.readingDirection;
}

template <class Base>
DWRITE_FLOW_DIRECTION FormatMethods<Base>::GetFlowDirection()
{
    return m_format.flowDirection;
}

template <class Base>
FLOAT FormatMethods<Base>::GetIncrementalTabStop()
{
    return m_format.incrementalTabStop;
}

template <class Base>
HRESULT FormatMethods<Base>::GetTrimming(DWRITE_TRIMMING* trimmingOptions, IDWriteInlineObject** trimmingSign)
{
    return Guarded("IDWriteTextFormat::GetTrimming", [&]() -> HRESULT {
        if (AnyNull(trimmingOptions, trimmingSign))
            return E_INVALIDARG;
        *trimmingOptions = m_format.trimming;
        *trimmingSign = Reference<IDWriteInlineObject>(m_format.trimmingSign).Detach();
        return S_OK;
    });
}

template <class Base>
HRESULT FormatMethods<Base>::GetLineSpacing(DWRITE_LINE_SPACING_METHOD* lineSpacingMethod, FLOAT* lineSpacing,
                                            FLOAT* baseline)
{
    return Guarded("IDWriteTextFormat::GetLineSpacing", [&]() -> HRESULT {
        if (AnyNull(lineSpacingMethod, lineSpacing, baseline))
            return E_INVALIDARG;
        *lineSpacingMethod = m_format.lineSpacingMethod;
        *lineSpacing = m_format.lineSpacing;
        *baseline = m_format.baseline;
        return S_OK;
    });
}

template <class Base>
HRESULT FormatMethods<Base>::GetFontCollection(IDWriteFontCollection** fontCollection)
{
    return Creating("IDWriteTextFormat::GetFontCollection", fontCollection, [&]() -> HRESULT {
        *fontCollection = Reference<IDWriteFontCollection>(m_format.collection).Detach();
        return S_OK;
    });
}

template <class Base>
UINT32 FormatMethods<Base>::GetFontFamilyNameLength()
{
    return static_cast<UINT32>(m_format.family.size());
}

template <class Base>
HRESULT FormatMethods<Base>::GetFontFamilyName(WCHAR* fontFamilyName, UINT32 nameSize)
{
    return Guarded("IDWriteTextFormat::GetFontFamilyName",
                   [&] { return CopyName(m_format.family, fontFamilyName, nameSize); });
}

template <class Base>
DWRITE_FONT_WEIGHT FormatMethods<Base>::GetFontWeight()
{
    return m_format.weight;
}

template <class Base>
DWRITE_FONT_STYLE FormatMethods<Base>::GetFontStyle()
{
    return m_format.style;
}

template <class Base>
DWRITE_FONT_STRETCH FormatMethods<Base>::GetFontStretch()
{
    return m_format.stretch;
}

template <class Base>
FLOAT FormatMethods<Base>::GetFontSize()
{
    return m_format.size;
}

template <class Base>
UINT32 FormatMethods<Base>::GetLocaleNameLength()
{
    return static_cast<UINT32>(m_format.locale.size());
}

template <class Base>
HRESULT FormatMethods<Base>::GetLocaleName(WCHAR* localeName, UINT32 nameSize)
{
    return Guarded("IDWriteTextFormat::GetLocaleName", [&] { return CopyName(m_format.locale, localeName, nameSize); });
}

template class FormatMethods<Object<IDWriteTextFormat, ITextDrawingSource>>;
template class FormatMethods<Object<IDWriteTextLayout, ITextDrawing>>;

} // namespace StandIn::DWrite
