// The methods of IDWriteTextFormat, shared by text formats and text layouts (a layout is a format too).
#pragma once

#include "FormatState.h"

#include <dwrite.h>
#include <standin/Object.h>
#include <standin/TextDrawing.h>

namespace StandIn::DWrite {

template <class Base>
class FormatMethods : public Base {
public:
    explicit FormatMethods(FormatState state) : m_format(std::move(state)) {}

    // A layout's per-position getters share these names; they stay visible beside the overrides.
    using Base::GetFontCollection;
    using Base::GetFontFamilyName;
    using Base::GetFontFamilyNameLength;
    using Base::GetFontSize;
    using Base::GetFontStretch;
    using Base::GetFontStyle;
    using Base::GetFontWeight;
    using Base::GetLocaleName;
    using Base::GetLocaleNameLength;

    HRESULT SetTextAlignment(DWRITE_TEXT_ALIGNMENT textAlignment) override;
    HRESULT SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT paragraphAlignment) override;
    HRESULT SetWordWrapping(DWRITE_WORD_WRAPPING wordWrapping) override;
    HRESULT SetReadingDirection(DWRITE_READING_DIRECTION readingDirection) override;
    HRESULT SetFlowDirection(DWRITE_FLOW_DIRECTION flowDirection) override;
    HRESULT SetIncrementalTabStop(FLOAT incrementalTabStop) override;
    HRESULT SetTrimming(const DWRITE_TRIMMING* trimmingOptions, IDWriteInlineObject* trimmingSign) override;
    HRESULT SetLineSpacing(DWRITE_LINE_SPACING_METHOD lineSpacingMethod, FLOAT lineSpacing, FLOAT baseline) override;
    DWRITE_TEXT_ALIGNMENT GetTextAlignment() override;
    DWRITE_PARAGRAPH_ALIGNMENT GetParagraphAlignment() override;
    DWRITE_WORD_WRAPPING GetWordWrapping() override;
    DWRITE_READING_DIRECTION GetReadingDirection() override;
    DWRITE_FLOW_DIRECTION GetFlowDirection() override;
    FLOAT GetIncrementalTabStop() override;
    HRESULT GetTrimming(DWRITE_TRIMMING* trimmingOptions, IDWriteInlineObject** trimmingSign) override;
    HRESULT GetLineSpacing(DWRITE_LINE_SPACING_METHOD* lineSpacingMethod, FLOAT* lineSpacing,
                           FLOAT* baseline) override;
    HRESULT GetFontCollection(IDWriteFontCollection** fontCollection) override;
    UINT32 GetFontFamilyNameLength() override;
    HRESULT GetFontFamilyName(WCHAR* fontFamilyName, UINT32 nameSize) override;
    DWRITE_FONT_WEIGHT GetFontWeight() override;
    DWRITE_FONT_STYLE GetFontStyle() override;
    DWRITE_FONT_STRETCH GetFontStretch() override;
    FLOAT GetFontSize() override;
    UINT32 GetLocaleNameLength() override;
    HRESULT GetLocaleName(WCHAR* localeName, UINT32 nameSize) override;

protected:
    const FormatState& format() const noexcept { return m_format; }

    // Called after a paragraph setting changed (a layout forgets its lines).
    virtual void FormatChanged() {}

private:
    template <class Change>
    HRESULT Update(std::string_view method, bool valid, Change&& change);

    FormatState m_format;
};

// Copies a name with its terminating NUL into a caller's buffer of size characters.
HRESULT CopyName(const std::wstring& name, WCHAR* buffer, UINT32 size);

extern template class FormatMethods<Object<IDWriteTextFormat, ITextDrawingSource>>;
extern template class FormatMethods<Object<IDWriteTextLayout, ITextDrawing>>;

} // namespace StandIn::DWrite
