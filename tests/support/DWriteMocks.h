// GoogleMock doubles of the DirectWrite interfaces the native wrappers call: the factory, text
// formats, text layouts and the objects they hand out (font collections, inline objects, typographies).
#pragma once

#include "CountedObject.h"

#include <dwrite.h>

#include <gmock/gmock.h>

namespace Testing {

class MockFontCollection : public CountedObject<IDWriteFontCollection> {
public:
    MOCK_METHOD(UINT32, GetFontFamilyCount, (), (override));
    MOCK_METHOD(HRESULT, GetFontFamily, (UINT32 index, IDWriteFontFamily** fontFamily), (override));
    MOCK_METHOD(HRESULT, FindFamilyName, (const WCHAR* familyName, UINT32* index, BOOL* exists), (override));
    MOCK_METHOD(HRESULT, GetFontFromFontFace, (IDWriteFontFace * fontFace, IDWriteFont** font), (override));
};

class MockInlineObject : public CountedObject<IDWriteInlineObject> {
public:
    MOCK_METHOD(HRESULT, Draw,
                (void* clientDrawingContext, IDWriteTextRenderer* renderer, FLOAT originX, FLOAT originY,
                 BOOL isSideways, BOOL isRightToLeft, IUnknown* clientDrawingEffect),
                (override));
    MOCK_METHOD(HRESULT, GetMetrics, (DWRITE_INLINE_OBJECT_METRICS * metrics), (override));
    MOCK_METHOD(HRESULT, GetOverhangMetrics, (DWRITE_OVERHANG_METRICS * overhangs), (override));
    MOCK_METHOD(HRESULT, GetBreakConditions,
                (DWRITE_BREAK_CONDITION * breakConditionBefore, DWRITE_BREAK_CONDITION* breakConditionAfter),
                (override));
};

class MockTypography : public CountedObject<IDWriteTypography> {
public:
    MOCK_METHOD(HRESULT, AddFontFeature, (DWRITE_FONT_FEATURE fontFeature), (override));
    MOCK_METHOD(UINT32, GetFontFeatureCount, (), (override));
    MOCK_METHOD(HRESULT, GetFontFeature, (UINT32 fontFeatureIndex, DWRITE_FONT_FEATURE* fontFeature), (override));
};

class MockTextRenderer : public CountedObject<IDWriteTextRenderer> {
public:
    MOCK_METHOD(HRESULT, IsPixelSnappingDisabled, (void* clientDrawingContext, BOOL* isDisabled), (override));
    MOCK_METHOD(HRESULT, GetCurrentTransform, (void* clientDrawingContext, DWRITE_MATRIX* transform), (override));
    MOCK_METHOD(HRESULT, GetPixelsPerDip, (void* clientDrawingContext, FLOAT* pixelsPerDip), (override));
    MOCK_METHOD(HRESULT, DrawGlyphRun,
                (void* clientDrawingContext, FLOAT baselineOriginX, FLOAT baselineOriginY,
                 DWRITE_MEASURING_MODE measuringMode, const DWRITE_GLYPH_RUN* glyphRun,
                 const DWRITE_GLYPH_RUN_DESCRIPTION* glyphRunDescription, IUnknown* clientDrawingEffect),
                (override));
    MOCK_METHOD(HRESULT, DrawUnderline,
                (void* clientDrawingContext, FLOAT baselineOriginX, FLOAT baselineOriginY,
                 const DWRITE_UNDERLINE* underline, IUnknown* clientDrawingEffect),
                (override));
    MOCK_METHOD(HRESULT, DrawStrikethrough,
                (void* clientDrawingContext, FLOAT baselineOriginX, FLOAT baselineOriginY,
                 const DWRITE_STRIKETHROUGH* strikethrough, IUnknown* clientDrawingEffect),
                (override));
    MOCK_METHOD(HRESULT, DrawInlineObject,
                (void* clientDrawingContext, FLOAT originX, FLOAT originY, IDWriteInlineObject* inlineObject,
                 BOOL isSideways, BOOL isRightToLeft, IUnknown* clientDrawingEffect),
                (override));
};

// The methods every text format has, for the format mock and the layout mock.
template <class I>
class MockTextFormatOf : public CountedObject<I> {
public:
    // A layout's per-position getters of the same names stay declared beside these.
    using I::GetFontCollection;
    using I::GetFontFamilyNameLength;
    using I::GetFontFamilyName;
    using I::GetFontWeight;
    using I::GetFontStyle;
    using I::GetFontStretch;
    using I::GetFontSize;
    using I::GetLocaleNameLength;
    using I::GetLocaleName;

    MOCK_METHOD(HRESULT, SetTextAlignment, (DWRITE_TEXT_ALIGNMENT textAlignment), (override));
    MOCK_METHOD(HRESULT, SetParagraphAlignment, (DWRITE_PARAGRAPH_ALIGNMENT paragraphAlignment), (override));
    MOCK_METHOD(HRESULT, SetWordWrapping, (DWRITE_WORD_WRAPPING wordWrapping), (override));
    MOCK_METHOD(HRESULT, SetReadingDirection, (DWRITE_READING_DIRECTION readingDirection), (override));
    MOCK_METHOD(HRESULT, SetFlowDirection, (DWRITE_FLOW_DIRECTION flowDirection), (override));
    MOCK_METHOD(HRESULT, SetIncrementalTabStop, (FLOAT incrementalTabStop), (override));
    MOCK_METHOD(HRESULT, SetTrimming, (const DWRITE_TRIMMING* trimmingOptions, IDWriteInlineObject* trimmingSign),
                (override));
    MOCK_METHOD(HRESULT, SetLineSpacing,
                (DWRITE_LINE_SPACING_METHOD lineSpacingMethod, FLOAT lineSpacing, FLOAT baseline), (override));
    MOCK_METHOD(DWRITE_TEXT_ALIGNMENT, GetTextAlignment, (), (override));
    MOCK_METHOD(DWRITE_PARAGRAPH_ALIGNMENT, GetParagraphAlignment, (), (override));
    MOCK_METHOD(DWRITE_WORD_WRAPPING, GetWordWrapping, (), (override));
    MOCK_METHOD(DWRITE_READING_DIRECTION, GetReadingDirection, (), (override));
    MOCK_METHOD(DWRITE_FLOW_DIRECTION, GetFlowDirection, (), (override));
    MOCK_METHOD(FLOAT, GetIncrementalTabStop, (), (override));
    MOCK_METHOD(HRESULT, GetTrimming, (DWRITE_TRIMMING * trimmingOptions, IDWriteInlineObject** trimmingSign),
                (override));
    MOCK_METHOD(HRESULT, GetLineSpacing,
                (DWRITE_LINE_SPACING_METHOD * lineSpacingMethod, FLOAT* lineSpacing, FLOAT* baseline), (override));
    MOCK_METHOD(HRESULT, GetFontCollection, (IDWriteFontCollection * *fontCollection), (override));
    MOCK_METHOD(UINT32, GetFontFamilyNameLength, (), (override));
    MOCK_METHOD(HRESULT, GetFontFamilyName, (WCHAR * fontFamilyName, UINT32 nameSize), (override));
    MOCK_METHOD(DWRITE_FONT_WEIGHT, GetFontWeight, (), (override));
    MOCK_METHOD(DWRITE_FONT_STYLE, GetFontStyle, (), (override));
    MOCK_METHOD(DWRITE_FONT_STRETCH, GetFontStretch, (), (override));
    MOCK_METHOD(FLOAT, GetFontSize, (), (override));
    MOCK_METHOD(UINT32, GetLocaleNameLength, (), (override));
    MOCK_METHOD(HRESULT, GetLocaleName, (WCHAR * localeName, UINT32 nameSize), (override));
};

using MockTextFormat = MockTextFormatOf<IDWriteTextFormat>;

class MockTextLayout : public MockTextFormatOf<IDWriteTextLayout> {
public:
    // The format's getters and their expectations stay reachable beside the per-position ones.
    using MockTextFormatOf<IDWriteTextLayout>::GetFontCollection;
    using MockTextFormatOf<IDWriteTextLayout>::gmock_GetFontCollection;
    using MockTextFormatOf<IDWriteTextLayout>::GetFontFamilyNameLength;
    using MockTextFormatOf<IDWriteTextLayout>::gmock_GetFontFamilyNameLength;
    using MockTextFormatOf<IDWriteTextLayout>::GetFontFamilyName;
    using MockTextFormatOf<IDWriteTextLayout>::gmock_GetFontFamilyName;
    using MockTextFormatOf<IDWriteTextLayout>::GetFontWeight;
    using MockTextFormatOf<IDWriteTextLayout>::gmock_GetFontWeight;
    using MockTextFormatOf<IDWriteTextLayout>::GetFontStyle;
    using MockTextFormatOf<IDWriteTextLayout>::gmock_GetFontStyle;
    using MockTextFormatOf<IDWriteTextLayout>::GetFontStretch;
    using MockTextFormatOf<IDWriteTextLayout>::gmock_GetFontStretch;
    using MockTextFormatOf<IDWriteTextLayout>::GetFontSize;
    using MockTextFormatOf<IDWriteTextLayout>::gmock_GetFontSize;
    using MockTextFormatOf<IDWriteTextLayout>::GetLocaleNameLength;
    using MockTextFormatOf<IDWriteTextLayout>::gmock_GetLocaleNameLength;
    using MockTextFormatOf<IDWriteTextLayout>::GetLocaleName;
    using MockTextFormatOf<IDWriteTextLayout>::gmock_GetLocaleName;

    MOCK_METHOD(HRESULT, SetMaxWidth, (FLOAT maxWidth), (override));
    MOCK_METHOD(HRESULT, SetMaxHeight, (FLOAT maxHeight), (override));
    MOCK_METHOD(HRESULT, SetFontCollection, (IDWriteFontCollection * fontCollection, DWRITE_TEXT_RANGE textRange),
                (override));
    MOCK_METHOD(HRESULT, SetFontFamilyName, (const WCHAR* fontFamilyName, DWRITE_TEXT_RANGE textRange), (override));
    MOCK_METHOD(HRESULT, SetFontWeight, (DWRITE_FONT_WEIGHT fontWeight, DWRITE_TEXT_RANGE textRange), (override));
    MOCK_METHOD(HRESULT, SetFontStyle, (DWRITE_FONT_STYLE fontStyle, DWRITE_TEXT_RANGE textRange), (override));
    MOCK_METHOD(HRESULT, SetFontStretch, (DWRITE_FONT_STRETCH fontStretch, DWRITE_TEXT_RANGE textRange), (override));
    MOCK_METHOD(HRESULT, SetFontSize, (FLOAT fontSize, DWRITE_TEXT_RANGE textRange), (override));
    MOCK_METHOD(HRESULT, SetUnderline, (BOOL hasUnderline, DWRITE_TEXT_RANGE textRange), (override));
    MOCK_METHOD(HRESULT, SetStrikethrough, (BOOL hasStrikethrough, DWRITE_TEXT_RANGE textRange), (override));
    MOCK_METHOD(HRESULT, SetDrawingEffect, (IUnknown * drawingEffect, DWRITE_TEXT_RANGE textRange), (override));
    MOCK_METHOD(HRESULT, SetInlineObject, (IDWriteInlineObject * inlineObject, DWRITE_TEXT_RANGE textRange),
                (override));
    MOCK_METHOD(HRESULT, SetTypography, (IDWriteTypography * typography, DWRITE_TEXT_RANGE textRange), (override));
    MOCK_METHOD(HRESULT, SetLocaleName, (const WCHAR* localeName, DWRITE_TEXT_RANGE textRange), (override));
    MOCK_METHOD(FLOAT, GetMaxWidth, (), (override));
    MOCK_METHOD(FLOAT, GetMaxHeight, (), (override));
    MOCK_METHOD(HRESULT, GetFontCollection,
                (UINT32 currentPosition, IDWriteFontCollection** fontCollection, DWRITE_TEXT_RANGE* textRange),
                (override));
    MOCK_METHOD(HRESULT, GetFontFamilyNameLength,
                (UINT32 currentPosition, UINT32* nameLength, DWRITE_TEXT_RANGE* textRange), (override));
    MOCK_METHOD(HRESULT, GetFontFamilyName,
                (UINT32 currentPosition, WCHAR* fontFamilyName, UINT32 nameSize, DWRITE_TEXT_RANGE* textRange),
                (override));
    MOCK_METHOD(HRESULT, GetFontWeight,
                (UINT32 currentPosition, DWRITE_FONT_WEIGHT* fontWeight, DWRITE_TEXT_RANGE* textRange), (override));
    MOCK_METHOD(HRESULT, GetFontStyle,
                (UINT32 currentPosition, DWRITE_FONT_STYLE* fontStyle, DWRITE_TEXT_RANGE* textRange), (override));
    MOCK_METHOD(HRESULT, GetFontStretch,
                (UINT32 currentPosition, DWRITE_FONT_STRETCH* fontStretch, DWRITE_TEXT_RANGE* textRange), (override));
    MOCK_METHOD(HRESULT, GetFontSize, (UINT32 currentPosition, FLOAT* fontSize, DWRITE_TEXT_RANGE* textRange),
                (override));
    MOCK_METHOD(HRESULT, GetUnderline, (UINT32 currentPosition, BOOL* hasUnderline, DWRITE_TEXT_RANGE* textRange),
                (override));
    MOCK_METHOD(HRESULT, GetStrikethrough,
                (UINT32 currentPosition, BOOL* hasStrikethrough, DWRITE_TEXT_RANGE* textRange), (override));
    MOCK_METHOD(HRESULT, GetDrawingEffect,
                (UINT32 currentPosition, IUnknown** drawingEffect, DWRITE_TEXT_RANGE* textRange), (override));
    MOCK_METHOD(HRESULT, GetInlineObject,
                (UINT32 currentPosition, IDWriteInlineObject** inlineObject, DWRITE_TEXT_RANGE* textRange), (override));
    MOCK_METHOD(HRESULT, GetTypography,
                (UINT32 currentPosition, IDWriteTypography** typography, DWRITE_TEXT_RANGE* textRange), (override));
    MOCK_METHOD(HRESULT, GetLocaleNameLength,
                (UINT32 currentPosition, UINT32* nameLength, DWRITE_TEXT_RANGE* textRange), (override));
    MOCK_METHOD(HRESULT, GetLocaleName,
                (UINT32 currentPosition, WCHAR* localeName, UINT32 nameSize, DWRITE_TEXT_RANGE* textRange), (override));
    MOCK_METHOD(HRESULT, Draw,
                (void* clientDrawingContext, IDWriteTextRenderer* renderer, FLOAT originX, FLOAT originY), (override));
    MOCK_METHOD(HRESULT, GetLineMetrics,
                (DWRITE_LINE_METRICS * lineMetrics, UINT32 maxLineCount, UINT32* actualLineCount), (override));
    MOCK_METHOD(HRESULT, GetMetrics, (DWRITE_TEXT_METRICS * textMetrics), (override));
    MOCK_METHOD(HRESULT, GetOverhangMetrics, (DWRITE_OVERHANG_METRICS * overhangs), (override));
    MOCK_METHOD(HRESULT, GetClusterMetrics,
                (DWRITE_CLUSTER_METRICS * clusterMetrics, UINT32 maxClusterCount, UINT32* actualClusterCount),
                (override));
    MOCK_METHOD(HRESULT, DetermineMinWidth, (FLOAT * minWidth), (override));
    MOCK_METHOD(HRESULT, HitTestPoint,
                (FLOAT pointX, FLOAT pointY, BOOL* isTrailingHit, BOOL* isInside,
                 DWRITE_HIT_TEST_METRICS* hitTestMetrics),
                (override));
    MOCK_METHOD(HRESULT, HitTestTextPosition,
                (UINT32 textPosition, BOOL isTrailingHit, FLOAT* pointX, FLOAT* pointY,
                 DWRITE_HIT_TEST_METRICS* hitTestMetrics),
                (override));
    MOCK_METHOD(HRESULT, HitTestTextRange,
                (UINT32 textPosition, UINT32 textLength, FLOAT originX, FLOAT originY,
                 DWRITE_HIT_TEST_METRICS* hitTestMetrics, UINT32 maxHitTestMetricsCount,
                 UINT32* actualHitTestMetricsCount),
                (override));
};

class MockDWriteFactory : public CountedObject<IDWriteFactory> {
public:
    MOCK_METHOD(HRESULT, GetSystemFontCollection, (IDWriteFontCollection * *fontCollection, BOOL checkForUpdates),
                (override));
    MOCK_METHOD(HRESULT, CreateCustomFontCollection,
                (IDWriteFontCollectionLoader * collectionLoader, const void* collectionKey, UINT32 collectionKeySize,
                 IDWriteFontCollection** fontCollection),
                (override));
    MOCK_METHOD(HRESULT, RegisterFontCollectionLoader, (IDWriteFontCollectionLoader * fontCollectionLoader),
                (override));
    MOCK_METHOD(HRESULT, UnregisterFontCollectionLoader, (IDWriteFontCollectionLoader * fontCollectionLoader),
                (override));
    MOCK_METHOD(HRESULT, CreateFontFileReference,
                (const WCHAR* filePath, const FILETIME* lastWriteTime, IDWriteFontFile** fontFile), (override));
    MOCK_METHOD(HRESULT, CreateCustomFontFileReference,
                (const void* fontFileReferenceKey, UINT32 fontFileReferenceKeySize,
                 IDWriteFontFileLoader* fontFileLoader, IDWriteFontFile** fontFile),
                (override));
    MOCK_METHOD(HRESULT, CreateFontFace,
                (DWRITE_FONT_FACE_TYPE fontFaceType, UINT32 numberOfFiles, IDWriteFontFile* const* fontFiles,
                 UINT32 faceIndex, DWRITE_FONT_SIMULATIONS fontFaceSimulationFlags, IDWriteFontFace** fontFace),
                (override));
    MOCK_METHOD(HRESULT, CreateRenderingParams, (IDWriteRenderingParams * *renderingParams), (override));
    MOCK_METHOD(HRESULT, CreateMonitorRenderingParams, (HMONITOR monitor, IDWriteRenderingParams** renderingParams),
                (override));
    MOCK_METHOD(HRESULT, CreateCustomRenderingParams,
                (FLOAT gamma, FLOAT enhancedContrast, FLOAT clearTypeLevel, DWRITE_PIXEL_GEOMETRY pixelGeometry,
                 DWRITE_RENDERING_MODE renderingMode, IDWriteRenderingParams** renderingParams),
                (override));
    MOCK_METHOD(HRESULT, RegisterFontFileLoader, (IDWriteFontFileLoader * fontFileLoader), (override));
    MOCK_METHOD(HRESULT, UnregisterFontFileLoader, (IDWriteFontFileLoader * fontFileLoader), (override));
    MOCK_METHOD(HRESULT, CreateTextFormat,
                (const WCHAR* fontFamilyName, IDWriteFontCollection* fontCollection, DWRITE_FONT_WEIGHT fontWeight,
                 DWRITE_FONT_STYLE fontStyle, DWRITE_FONT_STRETCH fontStretch, FLOAT fontSize, const WCHAR* localeName,
                 IDWriteTextFormat** textFormat),
                (override));
    MOCK_METHOD(HRESULT, CreateTypography, (IDWriteTypography * *typography), (override));
    MOCK_METHOD(HRESULT, GetGdiInterop, (IDWriteGdiInterop * *gdiInterop), (override));
    MOCK_METHOD(HRESULT, CreateTextLayout,
                (const WCHAR* string, UINT32 stringLength, IDWriteTextFormat* textFormat, FLOAT maxWidth,
                 FLOAT maxHeight, IDWriteTextLayout** textLayout),
                (override));
    MOCK_METHOD(HRESULT, CreateGdiCompatibleTextLayout,
                (const WCHAR* string, UINT32 stringLength, IDWriteTextFormat* textFormat, FLOAT layoutWidth,
                 FLOAT layoutHeight, FLOAT pixelsPerDip, const DWRITE_MATRIX* transform, BOOL useGdiNatural,
                 IDWriteTextLayout** textLayout),
                (override));
    MOCK_METHOD(HRESULT, CreateEllipsisTrimmingSign,
                (IDWriteTextFormat * textFormat, IDWriteInlineObject** trimmingSign), (override));
    MOCK_METHOD(HRESULT, CreateTextAnalyzer, (IDWriteTextAnalyzer * *textAnalyzer), (override));
    MOCK_METHOD(HRESULT, CreateNumberSubstitution,
                (DWRITE_NUMBER_SUBSTITUTION_METHOD substitutionMethod, const WCHAR* localeName, BOOL ignoreUserOverride,
                 IDWriteNumberSubstitution** numberSubstitution),
                (override));
    MOCK_METHOD(HRESULT, CreateGlyphRunAnalysis,
                (const DWRITE_GLYPH_RUN* glyphRun, FLOAT pixelsPerDip, const DWRITE_MATRIX* transform,
                 DWRITE_RENDERING_MODE renderingMode, DWRITE_MEASURING_MODE measuringMode, FLOAT baselineOriginX,
                 FLOAT baselineOriginY, IDWriteGlyphRunAnalysis** glyphRunAnalysis),
                (override));
};

} // namespace Testing
