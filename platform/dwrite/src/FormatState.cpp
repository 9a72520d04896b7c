#include "FormatState.h"

#include <cmath>
#include <vector>

namespace StandIn::DWrite {

bool ValidWeight(DWRITE_FONT_WEIGHT weight)
{
    return weight >= 1 && weight <= 999;
}

bool ValidStyle(DWRITE_FONT_STYLE style)
{
    return style <= DWRITE_FONT_STYLE_ITALIC;
}

bool ValidStretch(DWRITE_FONT_STRETCH stretch)
{
    return stretch >= DWRITE_FONT_STRETCH_ULTRA_CONDENSED && stretch <= DWRITE_FONT_STRETCH_ULTRA_EXPANDED;
}

bool ValidSize(FLOAT size)
{
    return size > 0 && size <= maximumFontSize; // false for NaN and infinity too
}

bool ValidTabStop(FLOAT tabStop)
{
    return tabStop > 0 && tabStop <= maximumTabStop;
}

bool ValidExtent(FLOAT extent)
{
    return !std::isnan(extent) && extent >= 0;
}

bool ValidFont(const WCHAR* family, DWRITE_FONT_WEIGHT weight, DWRITE_FONT_STYLE style, DWRITE_FONT_STRETCH stretch,
               FLOAT size, const WCHAR* locale)
{
    return family != nullptr && locale != nullptr && ValidWeight(weight) && ValidStyle(style) &&
           ValidStretch(stretch) && ValidSize(size);
}

bool ValidFormat(const FormatState& state)
{
    return ValidWeight(state.weight) && ValidStyle(state.style) && ValidStretch(state.stretch) &&
           ValidSize(state.size) && Within(state.textAlignment, DWRITE_TEXT_ALIGNMENT_JUSTIFIED) &&
           Within(state.paragraphAlignment, DWRITE_PARAGRAPH_ALIGNMENT_CENTER) &&
           Within(state.wordWrapping, DWRITE_WORD_WRAPPING_CHARACTER) &&
           Within(state.readingDirection, DWRITE_READING_DIRECTION_BOTTOM_TO_TOP) &&
           Within(state.flowDirection, DWRITE_FLOW_DIRECTION_RIGHT_TO_LEFT) &&
           Within(state.trimming.granularity, DWRITE_TRIMMING_GRANULARITY_WORD) &&
           Within(state.lineSpacingMethod, DWRITE_LINE_SPACING_METHOD_PROPORTIONAL) &&
           ValidTabStop(state.incrementalTabStop);
}

namespace {

template <class Length, class Name>
HRESULT ReadName(Length&& length, Name&& name, std::wstring& out)
{
    std::vector<WCHAR> buffer(static_cast<std::size_t>(length()) + 1);
    const HRESULT hr = name(buffer.data(), static_cast<UINT32>(buffer.size()));
    if (SUCCEEDED(hr))
        out.assign(buffer.data());
    return hr;
}

} // namespace

HRESULT ReadFormat(IDWriteTextFormat* format, FormatState& state)
{
    HRESULT hr = ReadName([&] { return format->GetFontFamilyNameLength(); },
                          [&](WCHAR* name, UINT32 size) { return format->GetFontFamilyName(name, size); }, state.family);
    if (SUCCEEDED(hr))
        hr = ReadName([&] { return format->GetLocaleNameLength(); },
                      [&](WCHAR* name, UINT32 size) { return format->GetLocaleName(name, size); }, state.locale);
    if (SUCCEEDED(hr))
        hr = format->GetFontCollection(state.collection.Receive());
    if (SUCCEEDED(hr))
        hr = format->GetTrimming(&state.trimming, state.trimmingSign.Receive());
    if (SUCCEEDED(hr))
        hr = format->GetLineSpacing(&state.lineSpacingMethod, &state.lineSpacing, &state.baseline);
    if (FAILED(hr))
        return hr;
    state.weight = format->GetFontWeight();
    state.style = format->GetFontStyle();
    state.stretch = format->GetFontStretch();
    state.size = format->GetFontSize();
    state.textAlignment = format->GetTextAlignment();
    state.paragraphAlignment = format->GetParagraphAlignment();
    state.wordWrapping = format->GetWordWrapping();
    state.readingDirection = format->GetReadingDirection();
    state.flowDirection = format->GetFlowDirection();
    state.incrementalTabStop = format->GetIncrementalTabStop();
    return S_OK;
}

} // namespace StandIn::DWrite
