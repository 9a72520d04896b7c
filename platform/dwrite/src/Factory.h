// The text stand-in's factory.
#pragma once

#include <dwrite.h>
#include <standin/Object.h>

namespace StandIn::DWrite {

// DirectWrite's factory. A shared factory is one object per process, made on first request and kept
// while callers hold it; an isolated factory is new for each request.
class Factory : public Object<IDWriteFactory> {
public:
    explicit Factory(DWRITE_FACTORY_TYPE type) noexcept;

    HRESULT GetSystemFontCollection(IDWriteFontCollection** fontCollection, BOOL checkForUpdates) override;
    HRESULT CreateCustomFontCollection(IDWriteFontCollectionLoader* collectionLoader, const void* collectionKey,
                                       UINT32 collectionKeySize, IDWriteFontCollection** fontCollection) override;
    HRESULT RegisterFontCollectionLoader(IDWriteFontCollectionLoader* fontCollectionLoader) override;
    HRESULT UnregisterFontCollectionLoader(IDWriteFontCollectionLoader* fontCollectionLoader) override;
    HRESULT CreateFontFileReference(const WCHAR* filePath, const FILETIME* lastWriteTime,
                                    IDWriteFontFile** fontFile) override;
    HRESULT CreateCustomFontFileReference(const void* fontFileReferenceKey, UINT32 fontFileReferenceKeySize,
                                          IDWriteFontFileLoader* fontFileLoader, IDWriteFontFile** fontFile) override;
    HRESULT CreateFontFace(DWRITE_FONT_FACE_TYPE fontFaceType, UINT32 numberOfFiles, IDWriteFontFile* const* fontFiles,
                           UINT32 faceIndex, DWRITE_FONT_SIMULATIONS fontFaceSimulationFlags,
                           IDWriteFontFace** fontFace) override;
    HRESULT CreateRenderingParams(IDWriteRenderingParams** renderingParams) override;
    HRESULT CreateMonitorRenderingParams(HMONITOR monitor, IDWriteRenderingParams** renderingParams) override;
    HRESULT CreateCustomRenderingParams(FLOAT gamma, FLOAT enhancedContrast, FLOAT clearTypeLevel,
                                        DWRITE_PIXEL_GEOMETRY pixelGeometry, DWRITE_RENDERING_MODE renderingMode,
                                        IDWriteRenderingParams** renderingParams) override;
    HRESULT RegisterFontFileLoader(IDWriteFontFileLoader* fontFileLoader) override;
    HRESULT UnregisterFontFileLoader(IDWriteFontFileLoader* fontFileLoader) override;
    HRESULT CreateTextFormat(const WCHAR* fontFamilyName, IDWriteFontCollection* fontCollection,
                             DWRITE_FONT_WEIGHT fontWeight, DWRITE_FONT_STYLE fontStyle,
                             DWRITE_FONT_STRETCH fontStretch, FLOAT fontSize, const WCHAR* localeName,
                             IDWriteTextFormat** textFormat) override;
    HRESULT CreateTypography(IDWriteTypography** typography) override;
    HRESULT GetGdiInterop(IDWriteGdiInterop** gdiInterop) override;
    HRESULT CreateTextLayout(const WCHAR* string, UINT32 stringLength, IDWriteTextFormat* textFormat, FLOAT maxWidth,
                             FLOAT maxHeight, IDWriteTextLayout** textLayout) override;
    HRESULT CreateGdiCompatibleTextLayout(const WCHAR* string, UINT32 stringLength, IDWriteTextFormat* textFormat,
                                          FLOAT layoutWidth, FLOAT layoutHeight, FLOAT pixelsPerDip,
                                          const DWRITE_MATRIX* transform, BOOL useGdiNatural,
                                          IDWriteTextLayout** textLayout) override;
    HRESULT CreateEllipsisTrimmingSign(IDWriteTextFormat* textFormat, IDWriteInlineObject** trimmingSign) override;
    HRESULT CreateTextAnalyzer(IDWriteTextAnalyzer** textAnalyzer) override;
    HRESULT CreateNumberSubstitution(DWRITE_NUMBER_SUBSTITUTION_METHOD substitutionMethod, const WCHAR* localeName,
                                     BOOL ignoreUserOverride, IDWriteNumberSubstitution** numberSubstitution) override;
    HRESULT CreateGlyphRunAnalysis(const DWRITE_GLYPH_RUN* glyphRun, FLOAT pixelsPerDip,
                                   const DWRITE_MATRIX* transform, DWRITE_RENDERING_MODE renderingMode,
                                   DWRITE_MEASURING_MODE measuringMode, FLOAT baselineOriginX, FLOAT baselineOriginY,
                                   IDWriteGlyphRunAnalysis** glyphRunAnalysis) override;

    DWRITE_FACTORY_TYPE type() const noexcept { return m_type; }

private:
    DWRITE_FACTORY_TYPE m_type;
};

} // namespace StandIn::DWrite
