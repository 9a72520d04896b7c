// DirectWrite's text layout: one string in a box, shaped once and kept until a setting changes.
#pragma once

#include "FontEngine.h"
#include "FormatMethods.h"
#include "ShapedText.h"
#include "TextRanges.h"
#include "Utf16Text.h"

#include <memory>
#include <string_view>

namespace StandIn::DWrite {

class TextLayout final : public FormatMethods<Object<IDWriteTextLayout, ITextDrawing>> {
public:
    TextLayout(std::shared_ptr<FontEngine> engine, FormatState format, const WCHAR* string, UINT32 length,
               FLOAT maxWidth, FLOAT maxHeight);
    ~TextLayout() override;

    using FormatMethods::GetFontCollection;
    using FormatMethods::GetFontFamilyName;
    using FormatMethods::GetFontFamilyNameLength;
    using FormatMethods::GetFontSize;
    using FormatMethods::GetFontStretch;
    using FormatMethods::GetFontStyle;
    using FormatMethods::GetFontWeight;
    using FormatMethods::GetLocaleName;
    using FormatMethods::GetLocaleNameLength;

    HRESULT SetMaxWidth(FLOAT maxWidth) override;
    HRESULT SetMaxHeight(FLOAT maxHeight) override;
    HRESULT SetFontCollection(IDWriteFontCollection* fontCollection, DWRITE_TEXT_RANGE textRange) override;
    HRESULT SetFontFamilyName(const WCHAR* fontFamilyName, DWRITE_TEXT_RANGE textRange) override;
    HRESULT SetFontWeight(DWRITE_FONT_WEIGHT fontWeight, DWRITE_TEXT_RANGE textRange) override;
    HRESULT SetFontStyle(DWRITE_FONT_STYLE fontStyle, DWRITE_TEXT_RANGE textRange) override;
    HRESULT SetFontStretch(DWRITE_FONT_STRETCH fontStretch, DWRITE_TEXT_RANGE textRange) override;
    HRESULT SetFontSize(FLOAT fontSize, DWRITE_TEXT_RANGE textRange) override;
    HRESULT SetUnderline(BOOL hasUnderline, DWRITE_TEXT_RANGE textRange) override;
    HRESULT SetStrikethrough(BOOL hasStrikethrough, DWRITE_TEXT_RANGE textRange) override;
    HRESULT SetDrawingEffect(IUnknown* drawingEffect, DWRITE_TEXT_RANGE textRange) override;
    HRESULT SetInlineObject(IDWriteInlineObject* inlineObject, DWRITE_TEXT_RANGE textRange) override;
    HRESULT SetTypography(IDWriteTypography* typography, DWRITE_TEXT_RANGE textRange) override;
    HRESULT SetLocaleName(const WCHAR* localeName, DWRITE_TEXT_RANGE textRange) override;
    FLOAT GetMaxWidth() override;
    FLOAT GetMaxHeight() override;
    HRESULT GetFontCollection(UINT32 currentPosition, IDWriteFontCollection** fontCollection,
                              DWRITE_TEXT_RANGE* textRange) override;
    HRESULT GetFontFamilyNameLength(UINT32 currentPosition, UINT32* nameLength, DWRITE_TEXT_RANGE* textRange) override;
    HRESULT GetFontFamilyName(UINT32 currentPosition, WCHAR* fontFamilyName, UINT32 nameSize,
                              DWRITE_TEXT_RANGE* textRange) override;
    HRESULT GetFontWeight(UINT32 currentPosition, DWRITE_FONT_WEIGHT* fontWeight, DWRITE_TEXT_RANGE* textRange) override;
    HRESULT GetFontStyle(UINT32 currentPosition, DWRITE_FONT_STYLE* fontStyle, DWRITE_TEXT_RANGE* textRange) override;
    HRESULT GetFontStretch(UINT32 currentPosition, DWRITE_FONT_STRETCH* fontStretch,
                           DWRITE_TEXT_RANGE* textRange) override;
    HRESULT GetFontSize(UINT32 currentPosition, FLOAT* fontSize, DWRITE_TEXT_RANGE* textRange) override;
    HRESULT GetUnderline(UINT32 currentPosition, BOOL* hasUnderline, DWRITE_TEXT_RANGE* textRange) override;
    HRESULT GetStrikethrough(UINT32 currentPosition, BOOL* hasStrikethrough, DWRITE_TEXT_RANGE* textRange) override;
    HRESULT GetDrawingEffect(UINT32 currentPosition, IUnknown** drawingEffect, DWRITE_TEXT_RANGE* textRange) override;
    HRESULT GetInlineObject(UINT32 currentPosition, IDWriteInlineObject** inlineObject,
                            DWRITE_TEXT_RANGE* textRange) override;
    HRESULT GetTypography(UINT32 currentPosition, IDWriteTypography** typography, DWRITE_TEXT_RANGE* textRange) override;
    HRESULT GetLocaleNameLength(UINT32 currentPosition, UINT32* nameLength, DWRITE_TEXT_RANGE* textRange) override;
    HRESULT GetLocaleName(UINT32 currentPosition, WCHAR* localeName, UINT32 nameSize,
                          DWRITE_TEXT_RANGE* textRange) override;
    HRESULT Draw(void* clientDrawingContext, IDWriteTextRenderer* renderer, FLOAT originX, FLOAT originY) override;
    HRESULT GetLineMetrics(DWRITE_LINE_METRICS* lineMetrics, UINT32 maxLineCount, UINT32* actualLineCount) override;
    HRESULT GetMetrics(DWRITE_TEXT_METRICS* textMetrics) override;
    HRESULT GetOverhangMetrics(DWRITE_OVERHANG_METRICS* overhangs) override;
    HRESULT GetClusterMetrics(DWRITE_CLUSTER_METRICS* clusterMetrics, UINT32 maxClusterCount,
                              UINT32* actualClusterCount) override;
    HRESULT DetermineMinWidth(FLOAT* minWidth) override;
    HRESULT HitTestPoint(FLOAT pointX, FLOAT pointY, BOOL* isTrailingHit, BOOL* isInside,
                         DWRITE_HIT_TEST_METRICS* hitTestMetrics) override;
    HRESULT HitTestTextPosition(UINT32 textPosition, BOOL isTrailingHit, FLOAT* pointX, FLOAT* pointY,
                                DWRITE_HIT_TEST_METRICS* hitTestMetrics) override;
    HRESULT HitTestTextRange(UINT32 textPosition, UINT32 textLength, FLOAT originX, FLOAT originY,
                             DWRITE_HIT_TEST_METRICS* hitTestMetrics, UINT32 maxHitTestMetricsCount,
                             UINT32* actualHitTestMetricsCount) override;

    HRESULT DrawOnCairo(cairo_t* cr, FLOAT originX, FLOAT originY, BOOL antialiased) override;

private:
    void FormatChanged() override;

    // Runs a query on the shaped text, shaping it first if a setting changed since.
    template <class Query>
    HRESULT Measured(std::string_view method, Query&& query);
    template <class T>
    HRESULT SetRange(std::string_view method, RangeMap<T>& map, bool valid, DWRITE_TEXT_RANGE range, const T& value);
    HRESULT SetExtent(std::string_view method, FLOAT& extent, FLOAT value);

    std::shared_ptr<FontEngine> m_engine;
    Utf16Text m_text;
    TextRanges m_ranges;
    FLOAT m_maxWidth;
    FLOAT m_maxHeight;
    std::unique_ptr<ShapedText> m_shaped;
};

} // namespace StandIn::DWrite
