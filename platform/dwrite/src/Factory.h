// The text stand-in's factory.
#pragma once

#include "FontCollection.h"
#include "FontEngine.h"

#include <dwrite.h>
#include <standin/Object.h>
#include <standin/Reference.h>

#include <memory>
#include <mutex>

namespace StandIn::DWrite {

// DirectWrite's factory. A shared factory is one object per process, made on first request and kept
// while callers hold it; an isolated factory is new for each request.
//
// The stand-in's choices:
// - Text is shaped by Pango and HarfBuzz with fonts that fontconfig finds; a family it lacks falls
//   back to fontconfig's choice while the format still reports the requested name.
// - Measuring is DirectWrite's natural mode: unhinted outlines, fractional advances, sizes as absolute
//   device-independent pixels, and a line as high as its fonts' ascent, descent and line gap (from
//   the horizontal header, or the typographic metrics when the font asks for them), the baseline at
//   the ascent.
// - Each factory has its own Pango font map, made when text is first formatted; every object it
//   makes takes the factory's lock around Pango, so isolated factories on different threads work in
//   parallel and the users of the shared factory take turns.
// - Sizes run up to 65,535.49 DIP, the largest FreeType renders (65,535 pixels per em); a larger one
//   is refused with E_INVALIDARG, and so is an incremental tab stop past the default one at that size.
// - The fonts measured and the locale contexts made are kept for reuse, the last 32 and 8 used; after
//   1,000 new ones text is laid out with a new Pango font map, since Pango's keeps what it matched.
// - A layout is shaped once, on its first measure or draw, and again only after a setting changes.
// - Vertical reading directions are not modelled (layout queries answer E_NOTIMPL); reading and flow
//   directions that are not perpendicular answer DWRITE_E_FLOWDIRECTIONCONFLICTS.
// - Trimming leaves out the clusters of a left-to-right line that overflow the box, at the character
//   or word boundary; a trimming sign is kept by the format but not drawn.
// - Custom collections, font files, font faces and families, typography, inline objects, drawing
//   effects, rendering parameters, GDI interop, analysers and drawing through a caller's text
//   renderer answer E_NOTIMPL.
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
    // What the font map keeps for reuse; nothing before text is first formatted.
    CacheSizes Cached();

private:
    // The installed fonts, read when first asked for; the same collection every time after.
    Reference<FontCollection> SystemCollection();
    // The font map, made when text is first formatted: a factory that never sees text never loads
    // fontconfig.
    std::shared_ptr<FontEngine> Engine();

    DWRITE_FACTORY_TYPE m_type;
    std::mutex m_lock;
    std::shared_ptr<FontEngine> m_engine;
    Reference<FontCollection> m_collection;
};

} // namespace StandIn::DWrite
