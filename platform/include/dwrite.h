// DirectWrite: the factory, fonts, text formats, text layouts and the renderer callbacks, with their
// published values and method order.
#pragma once

#include "dcommon.h"
#include "unknwn.h"

// Results of DirectWrite beyond the common ones in winerror.h.
inline constexpr HRESULT DWRITE_E_CACHEFORMAT = platform_detail::hresult(0x88985007);
inline constexpr HRESULT DWRITE_E_CACHEVERSION = platform_detail::hresult(0x88985008);
inline constexpr HRESULT DWRITE_E_UNSUPPORTEDOPERATION = platform_detail::hresult(0x88985009);
inline constexpr HRESULT DWRITE_E_TEXTRENDERERINCOMPATIBLE = platform_detail::hresult(0x8898500A);
inline constexpr HRESULT DWRITE_E_FLOWDIRECTIONCONFLICTS = platform_detail::hresult(0x8898500B);
inline constexpr HRESULT DWRITE_E_NOCOLOR = platform_detail::hresult(0x8898500C);
// HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER): a caller's array is too small; the count says how
// many elements it needs.
inline constexpr HRESULT E_NOT_SUFFICIENT_BUFFER = platform_detail::hresult(0x8007007A);

using INT16 = std::int16_t;

struct HMONITOR__;
using HMONITOR = HMONITOR__*;

struct ID2D1SimplifiedGeometrySink;
using IDWriteGeometrySink = ID2D1SimplifiedGeometrySink;

// Interfaces declared for the factory's signatures only; no stand-in object implements them.
struct IDWriteFontFile;
struct IDWriteFontFileLoader;
struct IDWriteFontCollectionLoader;
struct IDWriteGdiInterop;
struct IDWriteTextAnalyzer;
struct IDWriteNumberSubstitution;
struct IDWriteGlyphRunAnalysis;

struct IDWriteFontCollection;
struct IDWriteFontFamily;
struct IDWriteFont;
struct IDWriteFontFace;
struct IDWriteFontList;
struct IDWriteLocalizedStrings;
struct IDWriteRenderingParams;
struct IDWriteTextFormat;
struct IDWriteTextLayout;
struct IDWriteTypography;
struct IDWriteInlineObject;
struct IDWritePixelSnapping;
struct IDWriteTextRenderer;

// Enumerations.

enum DWRITE_FACTORY_TYPE : UINT32 {
    DWRITE_FACTORY_TYPE_SHARED = 0,
    DWRITE_FACTORY_TYPE_ISOLATED = 1,
};

enum DWRITE_FONT_FILE_TYPE : UINT32 {
    DWRITE_FONT_FILE_TYPE_UNKNOWN = 0,
    DWRITE_FONT_FILE_TYPE_CFF = 1,
    DWRITE_FONT_FILE_TYPE_TRUETYPE = 2,
    DWRITE_FONT_FILE_TYPE_TRUETYPE_COLLECTION = 3,
    DWRITE_FONT_FILE_TYPE_TYPE1_PFM = 4,
    DWRITE_FONT_FILE_TYPE_TYPE1_PFB = 5,
    DWRITE_FONT_FILE_TYPE_VECTOR = 6,
    DWRITE_FONT_FILE_TYPE_BITMAP = 7,
};

enum DWRITE_FONT_FACE_TYPE : UINT32 {
    DWRITE_FONT_FACE_TYPE_CFF = 0,
    DWRITE_FONT_FACE_TYPE_TRUETYPE = 1,
    DWRITE_FONT_FACE_TYPE_TRUETYPE_COLLECTION = 2,
    DWRITE_FONT_FACE_TYPE_TYPE1 = 3,
    DWRITE_FONT_FACE_TYPE_VECTOR = 4,
    DWRITE_FONT_FACE_TYPE_BITMAP = 5,
    DWRITE_FONT_FACE_TYPE_UNKNOWN = 6,
    DWRITE_FONT_FACE_TYPE_RAW_CFF = 7,
};

enum DWRITE_FONT_SIMULATIONS : UINT32 {
    DWRITE_FONT_SIMULATIONS_NONE = 0x0000,
    DWRITE_FONT_SIMULATIONS_BOLD = 0x0001,
    DWRITE_FONT_SIMULATIONS_OBLIQUE = 0x0002,
};

enum DWRITE_FONT_WEIGHT : UINT32 {
    DWRITE_FONT_WEIGHT_THIN = 100,
    DWRITE_FONT_WEIGHT_EXTRA_LIGHT = 200,
    DWRITE_FONT_WEIGHT_ULTRA_LIGHT = 200,
    DWRITE_FONT_WEIGHT_LIGHT = 300,
    DWRITE_FONT_WEIGHT_SEMI_LIGHT = 350,
    DWRITE_FONT_WEIGHT_NORMAL = 400,
    DWRITE_FONT_WEIGHT_REGULAR = 400,
    DWRITE_FONT_WEIGHT_MEDIUM = 500,
    DWRITE_FONT_WEIGHT_DEMI_BOLD = 600,
    DWRITE_FONT_WEIGHT_SEMI_BOLD = 600,
    DWRITE_FONT_WEIGHT_BOLD = 700,
    DWRITE_FONT_WEIGHT_EXTRA_BOLD = 800,
    DWRITE_FONT_WEIGHT_ULTRA_BOLD = 800,
    DWRITE_FONT_WEIGHT_BLACK = 900,
    DWRITE_FONT_WEIGHT_HEAVY = 900,
    DWRITE_FONT_WEIGHT_EXTRA_BLACK = 950,
    DWRITE_FONT_WEIGHT_ULTRA_BLACK = 950,
};

enum DWRITE_FONT_STRETCH : UINT32 {
    DWRITE_FONT_STRETCH_UNDEFINED = 0,
    DWRITE_FONT_STRETCH_ULTRA_CONDENSED = 1,
    DWRITE_FONT_STRETCH_EXTRA_CONDENSED = 2,
    DWRITE_FONT_STRETCH_CONDENSED = 3,
    DWRITE_FONT_STRETCH_SEMI_CONDENSED = 4,
    DWRITE_FONT_STRETCH_NORMAL = 5,
    DWRITE_FONT_STRETCH_MEDIUM = 5,
    DWRITE_FONT_STRETCH_SEMI_EXPANDED = 6,
    DWRITE_FONT_STRETCH_EXPANDED = 7,
    DWRITE_FONT_STRETCH_EXTRA_EXPANDED = 8,
    DWRITE_FONT_STRETCH_ULTRA_EXPANDED = 9,
};

enum DWRITE_FONT_STYLE : UINT32 {
    DWRITE_FONT_STYLE_NORMAL = 0,
    DWRITE_FONT_STYLE_OBLIQUE = 1,
    DWRITE_FONT_STYLE_ITALIC = 2,
};

enum DWRITE_INFORMATIONAL_STRING_ID : UINT32 {
    DWRITE_INFORMATIONAL_STRING_NONE = 0,
    DWRITE_INFORMATIONAL_STRING_COPYRIGHT_NOTICE = 1,
    DWRITE_INFORMATIONAL_STRING_VERSION_STRINGS = 2,
    DWRITE_INFORMATIONAL_STRING_TRADEMARK = 3,
    DWRITE_INFORMATIONAL_STRING_MANUFACTURER = 4,
    DWRITE_INFORMATIONAL_STRING_DESIGNER = 5,
    DWRITE_INFORMATIONAL_STRING_DESIGNER_URL = 6,
    DWRITE_INFORMATIONAL_STRING_DESCRIPTION = 7,
    DWRITE_INFORMATIONAL_STRING_FONT_VENDOR_URL = 8,
    DWRITE_INFORMATIONAL_STRING_LICENSE_DESCRIPTION = 9,
    DWRITE_INFORMATIONAL_STRING_LICENSE_INFO_URL = 10,
    DWRITE_INFORMATIONAL_STRING_WIN32_FAMILY_NAMES = 11,
    DWRITE_INFORMATIONAL_STRING_WIN32_SUBFAMILY_NAMES = 12,
    DWRITE_INFORMATIONAL_STRING_PREFERRED_FAMILY_NAMES = 13,
    DWRITE_INFORMATIONAL_STRING_PREFERRED_SUBFAMILY_NAMES = 14,
    DWRITE_INFORMATIONAL_STRING_SAMPLE_TEXT = 15,
    DWRITE_INFORMATIONAL_STRING_FULL_NAME = 16,
    DWRITE_INFORMATIONAL_STRING_POSTSCRIPT_NAME = 17,
    DWRITE_INFORMATIONAL_STRING_POSTSCRIPT_CID_NAME = 18,
};

enum DWRITE_PIXEL_GEOMETRY : UINT32 {
    DWRITE_PIXEL_GEOMETRY_FLAT = 0,
    DWRITE_PIXEL_GEOMETRY_RGB = 1,
    DWRITE_PIXEL_GEOMETRY_BGR = 2,
};

enum DWRITE_RENDERING_MODE : UINT32 {
    DWRITE_RENDERING_MODE_DEFAULT = 0,
    DWRITE_RENDERING_MODE_ALIASED = 1,
    DWRITE_RENDERING_MODE_GDI_CLASSIC = 2,
    DWRITE_RENDERING_MODE_GDI_NATURAL = 3,
    DWRITE_RENDERING_MODE_NATURAL = 4,
    DWRITE_RENDERING_MODE_NATURAL_SYMMETRIC = 5,
    DWRITE_RENDERING_MODE_OUTLINE = 6,
    DWRITE_RENDERING_MODE_CLEARTYPE_GDI_CLASSIC = DWRITE_RENDERING_MODE_GDI_CLASSIC,
    DWRITE_RENDERING_MODE_CLEARTYPE_GDI_NATURAL = DWRITE_RENDERING_MODE_GDI_NATURAL,
    DWRITE_RENDERING_MODE_CLEARTYPE_NATURAL = DWRITE_RENDERING_MODE_NATURAL,
    DWRITE_RENDERING_MODE_CLEARTYPE_NATURAL_SYMMETRIC = DWRITE_RENDERING_MODE_NATURAL_SYMMETRIC,
};

enum DWRITE_READING_DIRECTION : UINT32 {
    DWRITE_READING_DIRECTION_LEFT_TO_RIGHT = 0,
    DWRITE_READING_DIRECTION_RIGHT_TO_LEFT = 1,
    DWRITE_READING_DIRECTION_TOP_TO_BOTTOM = 2,
    DWRITE_READING_DIRECTION_BOTTOM_TO_TOP = 3,
};

enum DWRITE_FLOW_DIRECTION : UINT32 {
    DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM = 0,
    DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP = 1,
    DWRITE_FLOW_DIRECTION_LEFT_TO_RIGHT = 2,
    DWRITE_FLOW_DIRECTION_RIGHT_TO_LEFT = 3,
};

enum DWRITE_TEXT_ALIGNMENT : UINT32 {
    DWRITE_TEXT_ALIGNMENT_LEADING = 0,
    DWRITE_TEXT_ALIGNMENT_TRAILING = 1,
    DWRITE_TEXT_ALIGNMENT_CENTER = 2,
    DWRITE_TEXT_ALIGNMENT_JUSTIFIED = 3,
};

enum DWRITE_PARAGRAPH_ALIGNMENT : UINT32 {
    DWRITE_PARAGRAPH_ALIGNMENT_NEAR = 0,
    DWRITE_PARAGRAPH_ALIGNMENT_FAR = 1,
    DWRITE_PARAGRAPH_ALIGNMENT_CENTER = 2,
};

enum DWRITE_WORD_WRAPPING : UINT32 {
    DWRITE_WORD_WRAPPING_WRAP = 0,
    DWRITE_WORD_WRAPPING_NO_WRAP = 1,
    DWRITE_WORD_WRAPPING_EMERGENCY_BREAK = 2,
    DWRITE_WORD_WRAPPING_WHOLE_WORD = 3,
    DWRITE_WORD_WRAPPING_CHARACTER = 4,
};

enum DWRITE_TRIMMING_GRANULARITY : UINT32 {
    DWRITE_TRIMMING_GRANULARITY_NONE = 0,
    DWRITE_TRIMMING_GRANULARITY_CHARACTER = 1,
    DWRITE_TRIMMING_GRANULARITY_WORD = 2,
};

enum DWRITE_LINE_SPACING_METHOD : UINT32 {
    DWRITE_LINE_SPACING_METHOD_DEFAULT = 0,
    DWRITE_LINE_SPACING_METHOD_UNIFORM = 1,
    DWRITE_LINE_SPACING_METHOD_PROPORTIONAL = 2,
};

enum DWRITE_BREAK_CONDITION : UINT32 {
    DWRITE_BREAK_CONDITION_NEUTRAL = 0,
    DWRITE_BREAK_CONDITION_CAN_BREAK = 1,
    DWRITE_BREAK_CONDITION_MAY_NOT_BREAK = 2,
    DWRITE_BREAK_CONDITION_MUST_BREAK = 3,
};

enum DWRITE_NUMBER_SUBSTITUTION_METHOD : UINT32 {
    DWRITE_NUMBER_SUBSTITUTION_METHOD_FROM_CULTURE = 0,
    DWRITE_NUMBER_SUBSTITUTION_METHOD_CONTEXTUAL = 1,
    DWRITE_NUMBER_SUBSTITUTION_METHOD_NONE = 2,
    DWRITE_NUMBER_SUBSTITUTION_METHOD_NATIONAL = 3,
    DWRITE_NUMBER_SUBSTITUTION_METHOD_TRADITIONAL = 4,
};

enum DWRITE_TEXTURE_TYPE : UINT32 {
    DWRITE_TEXTURE_ALIASED_1x1 = 0,
    DWRITE_TEXTURE_CLEARTYPE_3x1 = 1,
};

// An OpenType tag: the four characters with the first in the lowest byte.
constexpr UINT32 DWRITE_MAKE_OPENTYPE_TAG(char a, char b, char c, char d) noexcept
{
    return static_cast<UINT32>(static_cast<BYTE>(d)) << 24 | static_cast<UINT32>(static_cast<BYTE>(c)) << 16 |
           static_cast<UINT32>(static_cast<BYTE>(b)) << 8 | static_cast<UINT32>(static_cast<BYTE>(a));
}

enum DWRITE_FONT_FEATURE_TAG : UINT32 {
    DWRITE_FONT_FEATURE_TAG_ALTERNATIVE_FRACTIONS = DWRITE_MAKE_OPENTYPE_TAG('a', 'f', 'r', 'c'),
    DWRITE_FONT_FEATURE_TAG_CASE_SENSITIVE_FORMS = DWRITE_MAKE_OPENTYPE_TAG('c', 'a', 's', 'e'),
    DWRITE_FONT_FEATURE_TAG_CONTEXTUAL_ALTERNATES = DWRITE_MAKE_OPENTYPE_TAG('c', 'a', 'l', 't'),
    DWRITE_FONT_FEATURE_TAG_CONTEXTUAL_LIGATURES = DWRITE_MAKE_OPENTYPE_TAG('c', 'l', 'i', 'g'),
    DWRITE_FONT_FEATURE_TAG_CAPITAL_SPACING = DWRITE_MAKE_OPENTYPE_TAG('c', 'p', 's', 'p'),
    DWRITE_FONT_FEATURE_TAG_DISCRETIONARY_LIGATURES = DWRITE_MAKE_OPENTYPE_TAG('d', 'l', 'i', 'g'),
    DWRITE_FONT_FEATURE_TAG_FRACTIONS = DWRITE_MAKE_OPENTYPE_TAG('f', 'r', 'a', 'c'),
    DWRITE_FONT_FEATURE_TAG_KERNING = DWRITE_MAKE_OPENTYPE_TAG('k', 'e', 'r', 'n'),
    DWRITE_FONT_FEATURE_TAG_STANDARD_LIGATURES = DWRITE_MAKE_OPENTYPE_TAG('l', 'i', 'g', 'a'),
    DWRITE_FONT_FEATURE_TAG_LINING_FIGURES = DWRITE_MAKE_OPENTYPE_TAG('l', 'n', 'u', 'm'),
    DWRITE_FONT_FEATURE_TAG_OLD_STYLE_FIGURES = DWRITE_MAKE_OPENTYPE_TAG('o', 'n', 'u', 'm'),
    DWRITE_FONT_FEATURE_TAG_PROPORTIONAL_FIGURES = DWRITE_MAKE_OPENTYPE_TAG('p', 'n', 'u', 'm'),
    DWRITE_FONT_FEATURE_TAG_SMALL_CAPITALS = DWRITE_MAKE_OPENTYPE_TAG('s', 'm', 'c', 'p'),
    DWRITE_FONT_FEATURE_TAG_SUBSCRIPT = DWRITE_MAKE_OPENTYPE_TAG('s', 'u', 'b', 's'),
    DWRITE_FONT_FEATURE_TAG_SUPERSCRIPT = DWRITE_MAKE_OPENTYPE_TAG('s', 'u', 'p', 's'),
    DWRITE_FONT_FEATURE_TAG_TABULAR_FIGURES = DWRITE_MAKE_OPENTYPE_TAG('t', 'n', 'u', 'm'),
    DWRITE_FONT_FEATURE_TAG_SLASHED_ZERO = DWRITE_MAKE_OPENTYPE_TAG('z', 'e', 'r', 'o'),
};

// Structures.

struct DWRITE_FONT_METRICS {
    UINT16 designUnitsPerEm;
    UINT16 ascent;
    UINT16 descent;
    INT16 lineGap;
    UINT16 capHeight;
    UINT16 xHeight;
    INT16 underlinePosition;
    UINT16 underlineThickness;
    INT16 strikethroughPosition;
    UINT16 strikethroughThickness;
};

struct DWRITE_GLYPH_METRICS {
    INT32 leftSideBearing;
    UINT32 advanceWidth;
    INT32 rightSideBearing;
    INT32 topSideBearing;
    UINT32 advanceHeight;
    INT32 bottomSideBearing;
    INT32 verticalOriginY;
};

struct DWRITE_GLYPH_OFFSET {
    FLOAT advanceOffset;
    FLOAT ascenderOffset;
};

struct DWRITE_MATRIX {
    FLOAT m11;
    FLOAT m12;
    FLOAT m21;
    FLOAT m22;
    FLOAT dx;
    FLOAT dy;
};

struct DWRITE_TEXT_RANGE {
    UINT32 startPosition;
    UINT32 length;
};

struct DWRITE_FONT_FEATURE {
    DWRITE_FONT_FEATURE_TAG nameTag;
    UINT32 parameter;
};

struct DWRITE_TRIMMING {
    DWRITE_TRIMMING_GRANULARITY granularity;
    UINT32 delimiter;
    UINT32 delimiterCount;
};

struct DWRITE_GLYPH_RUN {
    IDWriteFontFace* fontFace;
    FLOAT fontEmSize;
    UINT32 glyphCount;
    const UINT16* glyphIndices;
    const FLOAT* glyphAdvances;
    const DWRITE_GLYPH_OFFSET* glyphOffsets;
    BOOL isSideways;
    UINT32 bidiLevel;
};

struct DWRITE_GLYPH_RUN_DESCRIPTION {
    const WCHAR* localeName;
    const WCHAR* string;
    UINT32 stringLength;
    const UINT16* clusterMap;
    UINT32 textPosition;
};

struct DWRITE_UNDERLINE {
    FLOAT width;
    FLOAT thickness;
    FLOAT offset;
    FLOAT runHeight;
    DWRITE_READING_DIRECTION readingDirection;
    DWRITE_FLOW_DIRECTION flowDirection;
    const WCHAR* localeName;
    DWRITE_MEASURING_MODE measuringMode;
};

struct DWRITE_STRIKETHROUGH {
    FLOAT width;
    FLOAT thickness;
    FLOAT offset;
    DWRITE_READING_DIRECTION readingDirection;
    DWRITE_FLOW_DIRECTION flowDirection;
    const WCHAR* localeName;
    DWRITE_MEASURING_MODE measuringMode;
};

struct DWRITE_LINE_METRICS {
    UINT32 length;
    UINT32 trailingWhitespaceLength;
    UINT32 newlineLength;
    FLOAT height;
    FLOAT baseline;
    BOOL isTrimmed;
};

struct DWRITE_CLUSTER_METRICS {
    FLOAT width;
    UINT16 length;
    UINT16 canWrapLineAfter : 1;
    UINT16 isWhitespace : 1;
    UINT16 isNewline : 1;
    UINT16 isSoftHyphen : 1;
    UINT16 isRightToLeft : 1;
    UINT16 padding : 11;
};

struct DWRITE_TEXT_METRICS {
    FLOAT left;
    FLOAT top;
    FLOAT width;
    FLOAT widthIncludingTrailingWhitespace;
    FLOAT height;
    FLOAT layoutWidth;
    FLOAT layoutHeight;
    UINT32 maxBidiReorderingDepth;
    UINT32 lineCount;
};

struct DWRITE_INLINE_OBJECT_METRICS {
    FLOAT width;
    FLOAT height;
    FLOAT baseline;
    BOOL supportsSideways;
};

struct DWRITE_OVERHANG_METRICS {
    FLOAT left;
    FLOAT top;
    FLOAT right;
    FLOAT bottom;
};

struct DWRITE_HIT_TEST_METRICS {
    UINT32 textPosition;
    UINT32 length;
    FLOAT left;
    FLOAT top;
    FLOAT width;
    FLOAT height;
    UINT32 bidiLevel;
    BOOL isText;
    BOOL isTrimmed;
};

// Interface identifiers.

inline constexpr IID IID_IDWriteFactory{0xb859ee5a, 0xd838, 0x4b5b, {0xa2, 0xe8, 0x1a, 0xdc, 0x7d, 0x93, 0xdb, 0x48}};
inline constexpr IID IID_IDWriteFontCollection{0xa84cee02, 0x3eea, 0x4eee, {0xa8, 0x27, 0x87, 0xc1, 0xa0, 0x2a, 0x0f, 0xcc}};
inline constexpr IID IID_IDWriteFontList{0x1a0d8438, 0x1d97, 0x4ec1, {0xae, 0xf9, 0xa2, 0xfb, 0x86, 0xed, 0x6a, 0xcb}};
inline constexpr IID IID_IDWriteFontFamily{0xda20d8ef, 0x812a, 0x4c43, {0x98, 0x02, 0x62, 0xec, 0x4a, 0xbd, 0x7a, 0xdd}};
inline constexpr IID IID_IDWriteFont{0xacd16696, 0x8c14, 0x4f5d, {0x87, 0x7e, 0xfe, 0x3f, 0xc1, 0xd3, 0x27, 0x37}};
inline constexpr IID IID_IDWriteFontFace{0x5f49804d, 0x7024, 0x4d43, {0xbf, 0xa9, 0xd2, 0x59, 0x84, 0xf5, 0x38, 0x49}};
inline constexpr IID IID_IDWriteLocalizedStrings{0x08256209, 0x099a, 0x4b34, {0xb8, 0x6d, 0xc2, 0x2b, 0x11, 0x0e, 0x77, 0x71}};
inline constexpr IID IID_IDWriteRenderingParams{0x2f0da53a, 0x2add, 0x47cd, {0x82, 0xee, 0xd9, 0xec, 0x34, 0x68, 0x8e, 0x75}};
inline constexpr IID IID_IDWriteTextFormat{0x9c906818, 0x31d7, 0x4fd3, {0xa1, 0x51, 0x7c, 0x5e, 0x22, 0x5d, 0xb5, 0x5a}};
inline constexpr IID IID_IDWriteTextLayout{0x53737037, 0x6d14, 0x410b, {0x9b, 0xfe, 0x0b, 0x18, 0x2b, 0xb7, 0x09, 0x61}};
inline constexpr IID IID_IDWriteTypography{0x55f1112b, 0x1dc2, 0x4b3c, {0x95, 0x41, 0xf4, 0x68, 0x94, 0xed, 0x85, 0xb6}};
inline constexpr IID IID_IDWriteInlineObject{0x8339fde3, 0x106f, 0x47ab, {0x83, 0x73, 0x1c, 0x62, 0x95, 0xeb, 0x10, 0xb3}};
inline constexpr IID IID_IDWritePixelSnapping{0xeaf3a2da, 0xecf4, 0x4d24, {0xb6, 0x44, 0xb3, 0x4f, 0x68, 0x42, 0x02, 0x4b}};
inline constexpr IID IID_IDWriteTextRenderer{0xef8a8135, 0x5cc6, 0x45fe, {0x88, 0x25, 0xc5, 0xa0, 0x72, 0x4e, 0xb8, 0x19}};

// Interfaces, each with its methods in the published order.

struct IDWriteRenderingParams : IUnknown {
    virtual FLOAT GetGamma() = 0;
    virtual FLOAT GetEnhancedContrast() = 0;
    virtual FLOAT GetClearTypeLevel() = 0;
    virtual DWRITE_PIXEL_GEOMETRY GetPixelGeometry() = 0;
    virtual DWRITE_RENDERING_MODE GetRenderingMode() = 0;

protected:
    ~IDWriteRenderingParams() = default;
};
template <> struct InterfaceTraits<IDWriteRenderingParams> : InterfaceTraitsOf<IUnknown, IID_IDWriteRenderingParams> {};

struct IDWriteFontFace : IUnknown {
    virtual DWRITE_FONT_FACE_TYPE GetType() = 0;
    virtual HRESULT GetFiles(UINT32* numberOfFiles, IDWriteFontFile** fontFiles) = 0;
    virtual UINT32 GetIndex() = 0;
    virtual DWRITE_FONT_SIMULATIONS GetSimulations() = 0;
    virtual BOOL IsSymbolFont() = 0;
    virtual void GetMetrics(DWRITE_FONT_METRICS* fontFaceMetrics) = 0;
    virtual UINT16 GetGlyphCount() = 0;
    virtual HRESULT GetDesignGlyphMetrics(const UINT16* glyphIndices, UINT32 glyphCount,
                                          DWRITE_GLYPH_METRICS* glyphMetrics, BOOL isSideways = FALSE) = 0;
    virtual HRESULT GetGlyphIndices(const UINT32* codePoints, UINT32 codePointCount, UINT16* glyphIndices) = 0;
    virtual HRESULT TryGetFontTable(UINT32 openTypeTableTag, const void** tableData, UINT32* tableSize,
                                    void** tableContext, BOOL* exists) = 0;
    virtual void ReleaseFontTable(void* tableContext) = 0;
    virtual HRESULT GetGlyphRunOutline(FLOAT emSize, const UINT16* glyphIndices, const FLOAT* glyphAdvances,
                                       const DWRITE_GLYPH_OFFSET* glyphOffsets, UINT32 glyphCount, BOOL isSideways,
                                       BOOL isRightToLeft, IDWriteGeometrySink* geometrySink) = 0;
    virtual HRESULT GetRecommendedRenderingMode(FLOAT emSize, FLOAT pixelsPerDip, DWRITE_MEASURING_MODE measuringMode,
                                                IDWriteRenderingParams* renderingParams,
                                                DWRITE_RENDERING_MODE* renderingMode) = 0;
    virtual HRESULT GetGdiCompatibleMetrics(FLOAT emSize, FLOAT pixelsPerDip, const DWRITE_MATRIX* transform,
                                            DWRITE_FONT_METRICS* fontFaceMetrics) = 0;
    virtual HRESULT GetGdiCompatibleGlyphMetrics(FLOAT emSize, FLOAT pixelsPerDip, const DWRITE_MATRIX* transform,
                                                 BOOL useGdiNatural, const UINT16* glyphIndices, UINT32 glyphCount,
                                                 DWRITE_GLYPH_METRICS* glyphMetrics, BOOL isSideways = FALSE) = 0;

protected:
    ~IDWriteFontFace() = default;
};
template <> struct InterfaceTraits<IDWriteFontFace> : InterfaceTraitsOf<IUnknown, IID_IDWriteFontFace> {};

struct IDWriteLocalizedStrings : IUnknown {
    virtual UINT32 GetCount() = 0;
    virtual HRESULT FindLocaleName(const WCHAR* localeName, UINT32* index, BOOL* exists) = 0;
    virtual HRESULT GetLocaleNameLength(UINT32 index, UINT32* length) = 0;
    virtual HRESULT GetLocaleName(UINT32 index, WCHAR* localeName, UINT32 size) = 0;
    virtual HRESULT GetStringLength(UINT32 index, UINT32* length) = 0;
    virtual HRESULT GetString(UINT32 index, WCHAR* stringBuffer, UINT32 size) = 0;

protected:
    ~IDWriteLocalizedStrings() = default;
};
template <> struct InterfaceTraits<IDWriteLocalizedStrings> : InterfaceTraitsOf<IUnknown, IID_IDWriteLocalizedStrings> {};

struct IDWriteFontCollection : IUnknown {
    virtual UINT32 GetFontFamilyCount() = 0;
    virtual HRESULT GetFontFamily(UINT32 index, IDWriteFontFamily** fontFamily) = 0;
    virtual HRESULT FindFamilyName(const WCHAR* familyName, UINT32* index, BOOL* exists) = 0;
    virtual HRESULT GetFontFromFontFace(IDWriteFontFace* fontFace, IDWriteFont** font) = 0;

protected:
    ~IDWriteFontCollection() = default;
};
template <> struct InterfaceTraits<IDWriteFontCollection> : InterfaceTraitsOf<IUnknown, IID_IDWriteFontCollection> {};

struct IDWriteFontList : IUnknown {
    virtual HRESULT GetFontCollection(IDWriteFontCollection** fontCollection) = 0;
    virtual UINT32 GetFontCount() = 0;
    virtual HRESULT GetFont(UINT32 index, IDWriteFont** font) = 0;

protected:
    ~IDWriteFontList() = default;
};
template <> struct InterfaceTraits<IDWriteFontList> : InterfaceTraitsOf<IUnknown, IID_IDWriteFontList> {};

struct IDWriteFontFamily : IDWriteFontList {
    virtual HRESULT GetFamilyNames(IDWriteLocalizedStrings** names) = 0;
    virtual HRESULT GetFirstMatchingFont(DWRITE_FONT_WEIGHT weight, DWRITE_FONT_STRETCH stretch,
                                         DWRITE_FONT_STYLE style, IDWriteFont** matchingFont) = 0;
    virtual HRESULT GetMatchingFonts(DWRITE_FONT_WEIGHT weight, DWRITE_FONT_STRETCH stretch, DWRITE_FONT_STYLE style,
                                     IDWriteFontList** matchingFonts) = 0;

protected:
    ~IDWriteFontFamily() = default;
};
template <> struct InterfaceTraits<IDWriteFontFamily> : InterfaceTraitsOf<IDWriteFontList, IID_IDWriteFontFamily> {};

struct IDWriteFont : IUnknown {
    virtual HRESULT GetFontFamily(IDWriteFontFamily** fontFamily) = 0;
    virtual DWRITE_FONT_WEIGHT GetWeight() = 0;
    virtual DWRITE_FONT_STRETCH GetStretch() = 0;
    virtual DWRITE_FONT_STYLE GetStyle() = 0;
    virtual BOOL IsSymbolFont() = 0;
    virtual HRESULT GetFaceNames(IDWriteLocalizedStrings** names) = 0;
    virtual HRESULT GetInformationalStrings(DWRITE_INFORMATIONAL_STRING_ID informationalStringID,
                                            IDWriteLocalizedStrings** informationalStrings, BOOL* exists) = 0;
    virtual DWRITE_FONT_SIMULATIONS GetSimulations() = 0;
    virtual void GetMetrics(DWRITE_FONT_METRICS* fontMetrics) = 0;
    virtual HRESULT HasCharacter(UINT32 unicodeValue, BOOL* exists) = 0;
    virtual HRESULT CreateFontFace(IDWriteFontFace** fontFace) = 0;

protected:
    ~IDWriteFont() = default;
};
template <> struct InterfaceTraits<IDWriteFont> : InterfaceTraitsOf<IUnknown, IID_IDWriteFont> {};

struct IDWriteTextFormat : IUnknown {
    virtual HRESULT SetTextAlignment(DWRITE_TEXT_ALIGNMENT textAlignment) = 0;
    virtual HRESULT SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT paragraphAlignment) = 0;
    virtual HRESULT SetWordWrapping(DWRITE_WORD_WRAPPING wordWrapping) = 0;
    virtual HRESULT SetReadingDirection(DWRITE_READING_DIRECTION readingDirection) = 0;
    virtual HRESULT SetFlowDirection(DWRITE_FLOW_DIRECTION flowDirection) = 0;
    virtual HRESULT SetIncrementalTabStop(FLOAT incrementalTabStop) = 0;
    virtual HRESULT SetTrimming(const DWRITE_TRIMMING* trimmingOptions, IDWriteInlineObject* trimmingSign) = 0;
    virtual HRESULT SetLineSpacing(DWRITE_LINE_SPACING_METHOD lineSpacingMethod, FLOAT lineSpacing,
                                   FLOAT baseline) = 0;
    virtual DWRITE_TEXT_ALIGNMENT GetTextAlignment() = 0;
    virtual DWRITE_PARAGRAPH_ALIGNMENT GetParagraphAlignment() = 0;
    virtual DWRITE_WORD_WRAPPING GetWordWrapping() = 0;
    virtual DWRITE_READING_DIRECTION GetReadingDirection() = 0;
    virtual DWRITE_FLOW_DIRECTION GetFlowDirection() = 0;
    virtual FLOAT GetIncrementalTabStop() = 0;
    virtual HRESULT GetTrimming(DWRITE_TRIMMING* trimmingOptions, IDWriteInlineObject** trimmingSign) = 0;
    virtual HRESULT GetLineSpacing(DWRITE_LINE_SPACING_METHOD* lineSpacingMethod, FLOAT* lineSpacing,
                                   FLOAT* baseline) = 0;
    virtual HRESULT GetFontCollection(IDWriteFontCollection** fontCollection) = 0;
    virtual UINT32 GetFontFamilyNameLength() = 0;
    virtual HRESULT GetFontFamilyName(WCHAR* fontFamilyName, UINT32 nameSize) = 0;
    virtual DWRITE_FONT_WEIGHT GetFontWeight() = 0;
    virtual DWRITE_FONT_STYLE GetFontStyle() = 0;
    virtual DWRITE_FONT_STRETCH GetFontStretch() = 0;
    virtual FLOAT GetFontSize() = 0;
    virtual UINT32 GetLocaleNameLength() = 0;
    virtual HRESULT GetLocaleName(WCHAR* localeName, UINT32 nameSize) = 0;

protected:
    ~IDWriteTextFormat() = default;
};
template <> struct InterfaceTraits<IDWriteTextFormat> : InterfaceTraitsOf<IUnknown, IID_IDWriteTextFormat> {};

struct IDWriteTypography : IUnknown {
    virtual HRESULT AddFontFeature(DWRITE_FONT_FEATURE fontFeature) = 0;
    virtual UINT32 GetFontFeatureCount() = 0;
    virtual HRESULT GetFontFeature(UINT32 fontFeatureIndex, DWRITE_FONT_FEATURE* fontFeature) = 0;

protected:
    ~IDWriteTypography() = default;
};
template <> struct InterfaceTraits<IDWriteTypography> : InterfaceTraitsOf<IUnknown, IID_IDWriteTypography> {};

struct IDWriteInlineObject : IUnknown {
    virtual HRESULT Draw(void* clientDrawingContext, IDWriteTextRenderer* renderer, FLOAT originX, FLOAT originY,
                         BOOL isSideways, BOOL isRightToLeft, IUnknown* clientDrawingEffect) = 0;
    virtual HRESULT GetMetrics(DWRITE_INLINE_OBJECT_METRICS* metrics) = 0;
    virtual HRESULT GetOverhangMetrics(DWRITE_OVERHANG_METRICS* overhangs) = 0;
    virtual HRESULT GetBreakConditions(DWRITE_BREAK_CONDITION* breakConditionBefore,
                                       DWRITE_BREAK_CONDITION* breakConditionAfter) = 0;

protected:
    ~IDWriteInlineObject() = default;
};
template <> struct InterfaceTraits<IDWriteInlineObject> : InterfaceTraitsOf<IUnknown, IID_IDWriteInlineObject> {};

struct IDWritePixelSnapping : IUnknown {
    virtual HRESULT IsPixelSnappingDisabled(void* clientDrawingContext, BOOL* isDisabled) = 0;
    virtual HRESULT GetCurrentTransform(void* clientDrawingContext, DWRITE_MATRIX* transform) = 0;
    virtual HRESULT GetPixelsPerDip(void* clientDrawingContext, FLOAT* pixelsPerDip) = 0;

protected:
    ~IDWritePixelSnapping() = default;
};
template <> struct InterfaceTraits<IDWritePixelSnapping> : InterfaceTraitsOf<IUnknown, IID_IDWritePixelSnapping> {};

struct IDWriteTextRenderer : IDWritePixelSnapping {
    virtual HRESULT DrawGlyphRun(void* clientDrawingContext, FLOAT baselineOriginX, FLOAT baselineOriginY,
                                 DWRITE_MEASURING_MODE measuringMode, const DWRITE_GLYPH_RUN* glyphRun,
                                 const DWRITE_GLYPH_RUN_DESCRIPTION* glyphRunDescription,
                                 IUnknown* clientDrawingEffect) = 0;
    virtual HRESULT DrawUnderline(void* clientDrawingContext, FLOAT baselineOriginX, FLOAT baselineOriginY,
                                  const DWRITE_UNDERLINE* underline, IUnknown* clientDrawingEffect) = 0;
    virtual HRESULT DrawStrikethrough(void* clientDrawingContext, FLOAT baselineOriginX, FLOAT baselineOriginY,
                                      const DWRITE_STRIKETHROUGH* strikethrough, IUnknown* clientDrawingEffect) = 0;
    virtual HRESULT DrawInlineObject(void* clientDrawingContext, FLOAT originX, FLOAT originY,
                                     IDWriteInlineObject* inlineObject, BOOL isSideways, BOOL isRightToLeft,
                                     IUnknown* clientDrawingEffect) = 0;

protected:
    ~IDWriteTextRenderer() = default;
};
template <> struct InterfaceTraits<IDWriteTextRenderer> : InterfaceTraitsOf<IDWritePixelSnapping, IID_IDWriteTextRenderer> {};

struct IDWriteTextLayout : IDWriteTextFormat {
    // The format's whole-text getters stay callable beside the per-position ones of the same names.
    using IDWriteTextFormat::GetFontCollection;
    using IDWriteTextFormat::GetFontFamilyNameLength;
    using IDWriteTextFormat::GetFontFamilyName;
    using IDWriteTextFormat::GetFontWeight;
    using IDWriteTextFormat::GetFontStyle;
    using IDWriteTextFormat::GetFontStretch;
    using IDWriteTextFormat::GetFontSize;
    using IDWriteTextFormat::GetLocaleNameLength;
    using IDWriteTextFormat::GetLocaleName;

    virtual HRESULT SetMaxWidth(FLOAT maxWidth) = 0;
    virtual HRESULT SetMaxHeight(FLOAT maxHeight) = 0;
    virtual HRESULT SetFontCollection(IDWriteFontCollection* fontCollection, DWRITE_TEXT_RANGE textRange) = 0;
    virtual HRESULT SetFontFamilyName(const WCHAR* fontFamilyName, DWRITE_TEXT_RANGE textRange) = 0;
    virtual HRESULT SetFontWeight(DWRITE_FONT_WEIGHT fontWeight, DWRITE_TEXT_RANGE textRange) = 0;
    virtual HRESULT SetFontStyle(DWRITE_FONT_STYLE fontStyle, DWRITE_TEXT_RANGE textRange) = 0;
    virtual HRESULT SetFontStretch(DWRITE_FONT_STRETCH fontStretch, DWRITE_TEXT_RANGE textRange) = 0;
    virtual HRESULT SetFontSize(FLOAT fontSize, DWRITE_TEXT_RANGE textRange) = 0;
    virtual HRESULT SetUnderline(BOOL hasUnderline, DWRITE_TEXT_RANGE textRange) = 0;
    virtual HRESULT SetStrikethrough(BOOL hasStrikethrough, DWRITE_TEXT_RANGE textRange) = 0;
    virtual HRESULT SetDrawingEffect(IUnknown* drawingEffect, DWRITE_TEXT_RANGE textRange) = 0;
    virtual HRESULT SetInlineObject(IDWriteInlineObject* inlineObject, DWRITE_TEXT_RANGE textRange) = 0;
    virtual HRESULT SetTypography(IDWriteTypography* typography, DWRITE_TEXT_RANGE textRange) = 0;
    virtual HRESULT SetLocaleName(const WCHAR* localeName, DWRITE_TEXT_RANGE textRange) = 0;
    virtual FLOAT GetMaxWidth() = 0;
    virtual FLOAT GetMaxHeight() = 0;
    virtual HRESULT GetFontCollection(UINT32 currentPosition, IDWriteFontCollection** fontCollection,
                                      DWRITE_TEXT_RANGE* textRange = nullptr) = 0;
    virtual HRESULT GetFontFamilyNameLength(UINT32 currentPosition, UINT32* nameLength,
                                            DWRITE_TEXT_RANGE* textRange = nullptr) = 0;
    virtual HRESULT GetFontFamilyName(UINT32 currentPosition, WCHAR* fontFamilyName, UINT32 nameSize,
                                      DWRITE_TEXT_RANGE* textRange = nullptr) = 0;
    virtual HRESULT GetFontWeight(UINT32 currentPosition, DWRITE_FONT_WEIGHT* fontWeight,
                                  DWRITE_TEXT_RANGE* textRange = nullptr) = 0;
    virtual HRESULT GetFontStyle(UINT32 currentPosition, DWRITE_FONT_STYLE* fontStyle,
                                 DWRITE_TEXT_RANGE* textRange = nullptr) = 0;
    virtual HRESULT GetFontStretch(UINT32 currentPosition, DWRITE_FONT_STRETCH* fontStretch,
                                   DWRITE_TEXT_RANGE* textRange = nullptr) = 0;
    virtual HRESULT GetFontSize(UINT32 currentPosition, FLOAT* fontSize, DWRITE_TEXT_RANGE* textRange = nullptr) = 0;
    virtual HRESULT GetUnderline(UINT32 currentPosition, BOOL* hasUnderline,
                                 DWRITE_TEXT_RANGE* textRange = nullptr) = 0;
    virtual HRESULT GetStrikethrough(UINT32 currentPosition, BOOL* hasStrikethrough,
                                     DWRITE_TEXT_RANGE* textRange = nullptr) = 0;
    virtual HRESULT GetDrawingEffect(UINT32 currentPosition, IUnknown** drawingEffect,
                                     DWRITE_TEXT_RANGE* textRange = nullptr) = 0;
    virtual HRESULT GetInlineObject(UINT32 currentPosition, IDWriteInlineObject** inlineObject,
                                    DWRITE_TEXT_RANGE* textRange = nullptr) = 0;
    virtual HRESULT GetTypography(UINT32 currentPosition, IDWriteTypography** typography,
                                  DWRITE_TEXT_RANGE* textRange = nullptr) = 0;
    virtual HRESULT GetLocaleNameLength(UINT32 currentPosition, UINT32* nameLength,
                                        DWRITE_TEXT_RANGE* textRange = nullptr) = 0;
    virtual HRESULT GetLocaleName(UINT32 currentPosition, WCHAR* localeName, UINT32 nameSize,
                                  DWRITE_TEXT_RANGE* textRange = nullptr) = 0;
    virtual HRESULT Draw(void* clientDrawingContext, IDWriteTextRenderer* renderer, FLOAT originX,
                         FLOAT originY) = 0;
    virtual HRESULT GetLineMetrics(DWRITE_LINE_METRICS* lineMetrics, UINT32 maxLineCount,
                                   UINT32* actualLineCount) = 0;
    virtual HRESULT GetMetrics(DWRITE_TEXT_METRICS* textMetrics) = 0;
    virtual HRESULT GetOverhangMetrics(DWRITE_OVERHANG_METRICS* overhangs) = 0;
    virtual HRESULT GetClusterMetrics(DWRITE_CLUSTER_METRICS* clusterMetrics, UINT32 maxClusterCount,
                                      UINT32* actualClusterCount) = 0;
    virtual HRESULT DetermineMinWidth(FLOAT* minWidth) = 0;
    virtual HRESULT HitTestPoint(FLOAT pointX, FLOAT pointY, BOOL* isTrailingHit, BOOL* isInside,
                                 DWRITE_HIT_TEST_METRICS* hitTestMetrics) = 0;
    virtual HRESULT HitTestTextPosition(UINT32 textPosition, BOOL isTrailingHit, FLOAT* pointX, FLOAT* pointY,
                                        DWRITE_HIT_TEST_METRICS* hitTestMetrics) = 0;
    virtual HRESULT HitTestTextRange(UINT32 textPosition, UINT32 textLength, FLOAT originX, FLOAT originY,
                                     DWRITE_HIT_TEST_METRICS* hitTestMetrics, UINT32 maxHitTestMetricsCount,
                                     UINT32* actualHitTestMetricsCount) = 0;

protected:
    ~IDWriteTextLayout() = default;
};
template <> struct InterfaceTraits<IDWriteTextLayout> : InterfaceTraitsOf<IDWriteTextFormat, IID_IDWriteTextLayout> {};

struct IDWriteFactory : IUnknown {
    virtual HRESULT GetSystemFontCollection(IDWriteFontCollection** fontCollection, BOOL checkForUpdates = FALSE) = 0;
    virtual HRESULT CreateCustomFontCollection(IDWriteFontCollectionLoader* collectionLoader, const void* collectionKey,
                                               UINT32 collectionKeySize, IDWriteFontCollection** fontCollection) = 0;
    virtual HRESULT RegisterFontCollectionLoader(IDWriteFontCollectionLoader* fontCollectionLoader) = 0;
    virtual HRESULT UnregisterFontCollectionLoader(IDWriteFontCollectionLoader* fontCollectionLoader) = 0;
    virtual HRESULT CreateFontFileReference(const WCHAR* filePath, const FILETIME* lastWriteTime,
                                            IDWriteFontFile** fontFile) = 0;
    virtual HRESULT CreateCustomFontFileReference(const void* fontFileReferenceKey, UINT32 fontFileReferenceKeySize,
                                                  IDWriteFontFileLoader* fontFileLoader,
                                                  IDWriteFontFile** fontFile) = 0;
    virtual HRESULT CreateFontFace(DWRITE_FONT_FACE_TYPE fontFaceType, UINT32 numberOfFiles,
                                   IDWriteFontFile* const* fontFiles, UINT32 faceIndex,
                                   DWRITE_FONT_SIMULATIONS fontFaceSimulationFlags, IDWriteFontFace** fontFace) = 0;
    virtual HRESULT CreateRenderingParams(IDWriteRenderingParams** renderingParams) = 0;
    virtual HRESULT CreateMonitorRenderingParams(HMONITOR monitor, IDWriteRenderingParams** renderingParams) = 0;
    virtual HRESULT CreateCustomRenderingParams(FLOAT gamma, FLOAT enhancedContrast, FLOAT clearTypeLevel,
                                                DWRITE_PIXEL_GEOMETRY pixelGeometry,
                                                DWRITE_RENDERING_MODE renderingMode,
                                                IDWriteRenderingParams** renderingParams) = 0;
    virtual HRESULT RegisterFontFileLoader(IDWriteFontFileLoader* fontFileLoader) = 0;
    virtual HRESULT UnregisterFontFileLoader(IDWriteFontFileLoader* fontFileLoader) = 0;
    virtual HRESULT CreateTextFormat(const WCHAR* fontFamilyName, IDWriteFontCollection* fontCollection,
                                     DWRITE_FONT_WEIGHT fontWeight, DWRITE_FONT_STYLE fontStyle,
                                     DWRITE_FONT_STRETCH fontStretch, FLOAT fontSize, const WCHAR* localeName,
                                     IDWriteTextFormat** textFormat) = 0;
    virtual HRESULT CreateTypography(IDWriteTypography** typography) = 0;
    virtual HRESULT GetGdiInterop(IDWriteGdiInterop** gdiInterop) = 0;
    virtual HRESULT CreateTextLayout(const WCHAR* string, UINT32 stringLength, IDWriteTextFormat* textFormat,
                                     FLOAT maxWidth, FLOAT maxHeight, IDWriteTextLayout** textLayout) = 0;
    virtual HRESULT CreateGdiCompatibleTextLayout(const WCHAR* string, UINT32 stringLength,
                                                  IDWriteTextFormat* textFormat, FLOAT layoutWidth,
                                                  FLOAT layoutHeight, FLOAT pixelsPerDip,
                                                  const DWRITE_MATRIX* transform, BOOL useGdiNatural,
                                                  IDWriteTextLayout** textLayout) = 0;
    virtual HRESULT CreateEllipsisTrimmingSign(IDWriteTextFormat* textFormat, IDWriteInlineObject** trimmingSign) = 0;
    virtual HRESULT CreateTextAnalyzer(IDWriteTextAnalyzer** textAnalyzer) = 0;
    virtual HRESULT CreateNumberSubstitution(DWRITE_NUMBER_SUBSTITUTION_METHOD substitutionMethod,
                                             const WCHAR* localeName, BOOL ignoreUserOverride,
                                             IDWriteNumberSubstitution** numberSubstitution) = 0;
    virtual HRESULT CreateGlyphRunAnalysis(const DWRITE_GLYPH_RUN* glyphRun, FLOAT pixelsPerDip,
                                           const DWRITE_MATRIX* transform, DWRITE_RENDERING_MODE renderingMode,
                                           DWRITE_MEASURING_MODE measuringMode, FLOAT baselineOriginX,
                                           FLOAT baselineOriginY, IDWriteGlyphRunAnalysis** glyphRunAnalysis) = 0;

protected:
    ~IDWriteFactory() = default;
};
template <> struct InterfaceTraits<IDWriteFactory> : InterfaceTraitsOf<IUnknown, IID_IDWriteFactory> {};

// Creates a factory: a shared factory is one object per process, an isolated one is new each time.
// E_INVALIDARG for an unknown type, E_NOINTERFACE for an interface the factory does not implement.
PLATFORM_API HRESULT DWriteCreateFactory(DWRITE_FACTORY_TYPE factoryType, REFIID iid, IUnknown** factory);
