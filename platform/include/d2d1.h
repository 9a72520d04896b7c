// Direct2D 1.0: the factory, render targets, resources and geometries.
#pragma once

#include "dcommon.h"
#include "unknwn.h"

#include <cfloat>
#include <cmath>
#include <type_traits>

struct IWICBitmapSource;
struct IWICBitmap;

// DirectWrite types that drawing names (declared in dwrite.h).
struct IDWriteTextFormat;
struct IDWriteTextLayout;
struct IDWriteRenderingParams;
struct DWRITE_GLYPH_RUN;

using D2D1_POINT_2U = D2D_POINT_2U;
using D2D1_POINT_2F = D2D_POINT_2F;
using D2D1_RECT_F = D2D_RECT_F;
using D2D1_RECT_U = D2D_RECT_U;
using D2D1_SIZE_F = D2D_SIZE_F;
using D2D1_SIZE_U = D2D_SIZE_U;
using D2D1_COLOR_F = D2D_COLOR_F;
using D2D1_MATRIX_3X2_F = D2D_MATRIX_3X2_F;
using D2D1_TAG = UINT64;

inline constexpr FLOAT D2D1_DEFAULT_FLATTENING_TOLERANCE = 0.25f;

// ---------------------------------------------------------------------------------------------
// Enumerations

enum D2D1_GAMMA : UINT32 {
    D2D1_GAMMA_2_2 = 0,
    D2D1_GAMMA_1_0 = 1,
};

enum D2D1_OPACITY_MASK_CONTENT : UINT32 {
    D2D1_OPACITY_MASK_CONTENT_GRAPHICS = 0,
    D2D1_OPACITY_MASK_CONTENT_TEXT_NATURAL = 1,
    D2D1_OPACITY_MASK_CONTENT_TEXT_GDI_COMPATIBLE = 2,
};

enum D2D1_EXTEND_MODE : UINT32 {
    D2D1_EXTEND_MODE_CLAMP = 0,
    D2D1_EXTEND_MODE_WRAP = 1,
    D2D1_EXTEND_MODE_MIRROR = 2,
};

enum D2D1_ANTIALIAS_MODE : UINT32 {
    D2D1_ANTIALIAS_MODE_PER_PRIMITIVE = 0,
    D2D1_ANTIALIAS_MODE_ALIASED = 1,
};

enum D2D1_TEXT_ANTIALIAS_MODE : UINT32 {
    D2D1_TEXT_ANTIALIAS_MODE_DEFAULT = 0,
    D2D1_TEXT_ANTIALIAS_MODE_CLEARTYPE = 1,
    D2D1_TEXT_ANTIALIAS_MODE_GRAYSCALE = 2,
    D2D1_TEXT_ANTIALIAS_MODE_ALIASED = 3,
};

enum D2D1_BITMAP_INTERPOLATION_MODE : UINT32 {
    D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR = 0,
    D2D1_BITMAP_INTERPOLATION_MODE_LINEAR = 1,
};

// Flags.
enum D2D1_DRAW_TEXT_OPTIONS : UINT32 {
    D2D1_DRAW_TEXT_OPTIONS_NO_SNAP = 0x00000001,
    D2D1_DRAW_TEXT_OPTIONS_CLIP = 0x00000002,
    D2D1_DRAW_TEXT_OPTIONS_ENABLE_COLOR_FONT = 0x00000004,
    D2D1_DRAW_TEXT_OPTIONS_DISABLE_COLOR_BITMAP_SNAPPING = 0x00000008,
    D2D1_DRAW_TEXT_OPTIONS_NONE = 0x00000000,
};

enum D2D1_ARC_SIZE : UINT32 {
    D2D1_ARC_SIZE_SMALL = 0,
    D2D1_ARC_SIZE_LARGE = 1,
};

enum D2D1_CAP_STYLE : UINT32 {
    D2D1_CAP_STYLE_FLAT = 0,
    D2D1_CAP_STYLE_SQUARE = 1,
    D2D1_CAP_STYLE_ROUND = 2,
    D2D1_CAP_STYLE_TRIANGLE = 3,
};

enum D2D1_DASH_STYLE : UINT32 {
    D2D1_DASH_STYLE_SOLID = 0,
    D2D1_DASH_STYLE_DASH = 1,
    D2D1_DASH_STYLE_DOT = 2,
    D2D1_DASH_STYLE_DASH_DOT = 3,
    D2D1_DASH_STYLE_DASH_DOT_DOT = 4,
    D2D1_DASH_STYLE_CUSTOM = 5,
};

enum D2D1_LINE_JOIN : UINT32 {
    D2D1_LINE_JOIN_MITER = 0,
    D2D1_LINE_JOIN_BEVEL = 1,
    D2D1_LINE_JOIN_ROUND = 2,
    D2D1_LINE_JOIN_MITER_OR_BEVEL = 3,
};

enum D2D1_COMBINE_MODE : UINT32 {
    D2D1_COMBINE_MODE_UNION = 0,
    D2D1_COMBINE_MODE_INTERSECT = 1,
    D2D1_COMBINE_MODE_XOR = 2,
    D2D1_COMBINE_MODE_EXCLUDE = 3,
};

enum D2D1_GEOMETRY_RELATION : UINT32 {
    D2D1_GEOMETRY_RELATION_UNKNOWN = 0,
    D2D1_GEOMETRY_RELATION_DISJOINT = 1,
    D2D1_GEOMETRY_RELATION_IS_CONTAINED = 2,
    D2D1_GEOMETRY_RELATION_CONTAINS = 3,
    D2D1_GEOMETRY_RELATION_OVERLAP = 4,
};

enum D2D1_GEOMETRY_SIMPLIFICATION_OPTION : UINT32 {
    D2D1_GEOMETRY_SIMPLIFICATION_OPTION_CUBICS_AND_LINES = 0,
    D2D1_GEOMETRY_SIMPLIFICATION_OPTION_LINES = 1,
};

enum D2D1_FIGURE_BEGIN : UINT32 {
    D2D1_FIGURE_BEGIN_FILLED = 0,
    D2D1_FIGURE_BEGIN_HOLLOW = 1,
};

enum D2D1_FIGURE_END : UINT32 {
    D2D1_FIGURE_END_OPEN = 0,
    D2D1_FIGURE_END_CLOSED = 1,
};

// Flags.
enum D2D1_PATH_SEGMENT : UINT32 {
    D2D1_PATH_SEGMENT_NONE = 0x00000000,
    D2D1_PATH_SEGMENT_FORCE_UNSTROKED = 0x00000001,
    D2D1_PATH_SEGMENT_FORCE_ROUND_LINE_JOIN = 0x00000002,
};

enum D2D1_SWEEP_DIRECTION : UINT32 {
    D2D1_SWEEP_DIRECTION_COUNTER_CLOCKWISE = 0,
    D2D1_SWEEP_DIRECTION_CLOCKWISE = 1,
};

enum D2D1_FILL_MODE : UINT32 {
    D2D1_FILL_MODE_ALTERNATE = 0,
    D2D1_FILL_MODE_WINDING = 1,
};

// Flags.
enum D2D1_LAYER_OPTIONS : UINT32 {
    D2D1_LAYER_OPTIONS_NONE = 0x00000000,
    D2D1_LAYER_OPTIONS_INITIALIZE_FOR_CLEARTYPE = 0x00000001,
};

// Flags.
enum D2D1_WINDOW_STATE : UINT32 {
    D2D1_WINDOW_STATE_NONE = 0x0000000,
    D2D1_WINDOW_STATE_OCCLUDED = 0x0000001,
};

enum D2D1_RENDER_TARGET_TYPE : UINT32 {
    D2D1_RENDER_TARGET_TYPE_DEFAULT = 0,
    D2D1_RENDER_TARGET_TYPE_SOFTWARE = 1,
    D2D1_RENDER_TARGET_TYPE_HARDWARE = 2,
};

enum D2D1_FEATURE_LEVEL : UINT32 {
    D2D1_FEATURE_LEVEL_DEFAULT = 0,
    D2D1_FEATURE_LEVEL_9 = 0x9100,
    D2D1_FEATURE_LEVEL_10 = 0xa000,
};

// Flags.
enum D2D1_RENDER_TARGET_USAGE : UINT32 {
    D2D1_RENDER_TARGET_USAGE_NONE = 0x00000000,
    D2D1_RENDER_TARGET_USAGE_FORCE_BITMAP_REMOTING = 0x00000001,
    D2D1_RENDER_TARGET_USAGE_GDI_COMPATIBLE = 0x00000002,
};

// Flags.
enum D2D1_PRESENT_OPTIONS : UINT32 {
    D2D1_PRESENT_OPTIONS_NONE = 0x00000000,
    D2D1_PRESENT_OPTIONS_RETAIN_CONTENTS = 0x00000001,
    D2D1_PRESENT_OPTIONS_IMMEDIATELY = 0x00000002,
};

// Flags.
enum D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS : UINT32 {
    D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE = 0x00000000,
    D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_GDI_COMPATIBLE = 0x00000001,
};

enum D2D1_DC_INITIALIZE_MODE : UINT32 {
    D2D1_DC_INITIALIZE_MODE_COPY = 0,
    D2D1_DC_INITIALIZE_MODE_CLEAR = 1,
};

enum D2D1_DEBUG_LEVEL : UINT32 {
    D2D1_DEBUG_LEVEL_NONE = 0,
    D2D1_DEBUG_LEVEL_ERROR = 1,
    D2D1_DEBUG_LEVEL_WARNING = 2,
    D2D1_DEBUG_LEVEL_INFORMATION = 3,
};

enum D2D1_FACTORY_TYPE : UINT32 {
    D2D1_FACTORY_TYPE_SINGLE_THREADED = 0,
    D2D1_FACTORY_TYPE_MULTI_THREADED = 1,
};

// The bitwise operators of the flag enumerations.
namespace d2d1_detail {
template <class E>
concept FlagEnum = std::is_same_v<E, D2D1_DRAW_TEXT_OPTIONS> || std::is_same_v<E, D2D1_PATH_SEGMENT> ||
                   std::is_same_v<E, D2D1_LAYER_OPTIONS> || std::is_same_v<E, D2D1_WINDOW_STATE> ||
                   std::is_same_v<E, D2D1_RENDER_TARGET_USAGE> || std::is_same_v<E, D2D1_PRESENT_OPTIONS> ||
                   std::is_same_v<E, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS>;
}
template <d2d1_detail::FlagEnum E>
constexpr E operator|(E a, E b) noexcept { return static_cast<E>(static_cast<UINT32>(a) | static_cast<UINT32>(b)); }
template <d2d1_detail::FlagEnum E>
constexpr E operator&(E a, E b) noexcept { return static_cast<E>(static_cast<UINT32>(a) & static_cast<UINT32>(b)); }
template <d2d1_detail::FlagEnum E>
constexpr E& operator|=(E& a, E b) noexcept { return a = a | b; }

// ---------------------------------------------------------------------------------------------
// Structures

struct D2D1_BITMAP_PROPERTIES {
    D2D1_PIXEL_FORMAT pixelFormat;
    FLOAT dpiX;
    FLOAT dpiY;
};

struct D2D1_GRADIENT_STOP {
    FLOAT position;
    D2D1_COLOR_F color;
};

struct D2D1_BRUSH_PROPERTIES {
    FLOAT opacity;
    D2D1_MATRIX_3X2_F transform;
};

struct D2D1_BITMAP_BRUSH_PROPERTIES {
    D2D1_EXTEND_MODE extendModeX;
    D2D1_EXTEND_MODE extendModeY;
    D2D1_BITMAP_INTERPOLATION_MODE interpolationMode;
};

struct D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES {
    D2D1_POINT_2F startPoint;
    D2D1_POINT_2F endPoint;
};

struct D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES {
    D2D1_POINT_2F center;
    D2D1_POINT_2F gradientOriginOffset;
    FLOAT radiusX;
    FLOAT radiusY;
};

struct D2D1_BEZIER_SEGMENT {
    D2D1_POINT_2F point1;
    D2D1_POINT_2F point2;
    D2D1_POINT_2F point3;
};

struct D2D1_TRIANGLE {
    D2D1_POINT_2F point1;
    D2D1_POINT_2F point2;
    D2D1_POINT_2F point3;
};

struct D2D1_ARC_SEGMENT {
    D2D1_POINT_2F point;
    D2D1_SIZE_F size;
    FLOAT rotationAngle;
    D2D1_SWEEP_DIRECTION sweepDirection;
    D2D1_ARC_SIZE arcSize;
};

struct D2D1_QUADRATIC_BEZIER_SEGMENT {
    D2D1_POINT_2F point1;
    D2D1_POINT_2F point2;
};

struct D2D1_ELLIPSE {
    D2D1_POINT_2F point;
    FLOAT radiusX;
    FLOAT radiusY;
};

struct D2D1_ROUNDED_RECT {
    D2D1_RECT_F rect;
    FLOAT radiusX;
    FLOAT radiusY;
};

struct D2D1_STROKE_STYLE_PROPERTIES {
    D2D1_CAP_STYLE startCap;
    D2D1_CAP_STYLE endCap;
    D2D1_CAP_STYLE dashCap;
    D2D1_LINE_JOIN lineJoin;
    FLOAT miterLimit;
    D2D1_DASH_STYLE dashStyle;
    FLOAT dashOffset;
};

struct ID2D1Geometry;
struct ID2D1Brush;

struct D2D1_LAYER_PARAMETERS {
    D2D1_RECT_F contentBounds;
    ID2D1Geometry* geometricMask;
    D2D1_ANTIALIAS_MODE maskAntialiasMode;
    D2D1_MATRIX_3X2_F maskTransform;
    FLOAT opacity;
    ID2D1Brush* opacityBrush;
    D2D1_LAYER_OPTIONS layerOptions;
};

struct D2D1_RENDER_TARGET_PROPERTIES {
    D2D1_RENDER_TARGET_TYPE type;
    D2D1_PIXEL_FORMAT pixelFormat;
    FLOAT dpiX;
    FLOAT dpiY;
    D2D1_RENDER_TARGET_USAGE usage;
    D2D1_FEATURE_LEVEL minLevel;
};

struct D2D1_HWND_RENDER_TARGET_PROPERTIES {
    HWND hwnd;
    D2D1_SIZE_U pixelSize;
    D2D1_PRESENT_OPTIONS presentOptions;
};

struct D2D1_DRAWING_STATE_DESCRIPTION {
    D2D1_ANTIALIAS_MODE antialiasMode;
    D2D1_TEXT_ANTIALIAS_MODE textAntialiasMode;
    D2D1_TAG tag1;
    D2D1_TAG tag2;
    D2D1_MATRIX_3X2_F transform;
};

struct D2D1_FACTORY_OPTIONS {
    D2D1_DEBUG_LEVEL debugLevel;
};

// ---------------------------------------------------------------------------------------------
// Interface identifiers

namespace d2d1_detail {
// Most Direct2D interfaces share the tail 12e2-11dc-9fed-001143a055f9.
constexpr IID common(std::uint32_t first) noexcept
{
    return IID{first, 0x12e2, 0x11dc, {0x9f, 0xed, 0x00, 0x11, 0x43, 0xa0, 0x55, 0xf9}};
}
} // namespace d2d1_detail

inline constexpr IID IID_ID2D1Resource = d2d1_detail::common(0x2cd90691);
inline constexpr IID IID_ID2D1Bitmap{0xa2296057, 0xea42, 0x4099, {0x98, 0x3b, 0x53, 0x9f, 0xb6, 0x50, 0x54, 0x26}};
inline constexpr IID IID_ID2D1GradientStopCollection = d2d1_detail::common(0x2cd906a7);
inline constexpr IID IID_ID2D1Brush = d2d1_detail::common(0x2cd906a8);
inline constexpr IID IID_ID2D1BitmapBrush = d2d1_detail::common(0x2cd906aa);
inline constexpr IID IID_ID2D1SolidColorBrush = d2d1_detail::common(0x2cd906a9);
inline constexpr IID IID_ID2D1LinearGradientBrush = d2d1_detail::common(0x2cd906ab);
inline constexpr IID IID_ID2D1RadialGradientBrush = d2d1_detail::common(0x2cd906ac);
inline constexpr IID IID_ID2D1StrokeStyle = d2d1_detail::common(0x2cd9069d);
inline constexpr IID IID_ID2D1Geometry = d2d1_detail::common(0x2cd906a1);
inline constexpr IID IID_ID2D1RectangleGeometry = d2d1_detail::common(0x2cd906a2);
inline constexpr IID IID_ID2D1RoundedRectangleGeometry = d2d1_detail::common(0x2cd906a3);
inline constexpr IID IID_ID2D1EllipseGeometry = d2d1_detail::common(0x2cd906a4);
inline constexpr IID IID_ID2D1GeometryGroup = d2d1_detail::common(0x2cd906a6);
inline constexpr IID IID_ID2D1TransformedGeometry = d2d1_detail::common(0x2cd906bb);
inline constexpr IID IID_ID2D1SimplifiedGeometrySink = d2d1_detail::common(0x2cd9069e);
inline constexpr IID IID_ID2D1GeometrySink = d2d1_detail::common(0x2cd9069f);
inline constexpr IID IID_ID2D1TessellationSink = d2d1_detail::common(0x2cd906c1);
inline constexpr IID IID_ID2D1PathGeometry = d2d1_detail::common(0x2cd906a5);
inline constexpr IID IID_ID2D1Mesh = d2d1_detail::common(0x2cd906c2);
inline constexpr IID IID_ID2D1Layer = d2d1_detail::common(0x2cd9069b);
inline constexpr IID IID_ID2D1DrawingStateBlock{
    0x28506e39, 0xebf6, 0x46a1, {0xbb, 0x47, 0xfd, 0x85, 0x56, 0x5a, 0xb9, 0x57}};
inline constexpr IID IID_ID2D1RenderTarget = d2d1_detail::common(0x2cd90694);
inline constexpr IID IID_ID2D1BitmapRenderTarget = d2d1_detail::common(0x2cd90695);
inline constexpr IID IID_ID2D1HwndRenderTarget = d2d1_detail::common(0x2cd90698);
inline constexpr IID IID_ID2D1DCRenderTarget{0x1c51bc64, 0xde61, 0x46fd, {0x98, 0x99, 0x63, 0xa5, 0xd8, 0xf0, 0x39, 0x50}};
inline constexpr IID IID_ID2D1Factory{0x06152247, 0x6f50, 0x465a, {0x92, 0x45, 0x11, 0x8b, 0xfd, 0x3b, 0x60, 0x07}};
inline constexpr IID IID_IDXGISurface{0xcafcb56c, 0x6ac3, 0x4889, {0xbf, 0x47, 0x9e, 0x23, 0xbb, 0xd2, 0x60, 0xec}};

// ---------------------------------------------------------------------------------------------
// Interfaces, each method in its published order

struct ID2D1Factory;
struct ID2D1RenderTarget;

// A DXGI surface: named by the DXGI render target only; its methods are not modelled.
struct IDXGISurface : IUnknown {
protected:
    ~IDXGISurface() = default;
};
template <> struct InterfaceTraits<IDXGISurface> : InterfaceTraitsOf<IUnknown, IID_IDXGISurface> {};

struct ID2D1Resource : IUnknown {
    virtual void GetFactory(ID2D1Factory** factory) const = 0;

protected:
    ~ID2D1Resource() = default;
};
template <> struct InterfaceTraits<ID2D1Resource> : InterfaceTraitsOf<IUnknown, IID_ID2D1Resource> {};

struct ID2D1Bitmap : ID2D1Resource {
    virtual D2D1_SIZE_F GetSize() const = 0;
    virtual D2D1_SIZE_U GetPixelSize() const = 0;
    virtual D2D1_PIXEL_FORMAT GetPixelFormat() const = 0;
    virtual void GetDpi(FLOAT* dpiX, FLOAT* dpiY) const = 0;
    virtual HRESULT CopyFromBitmap(const D2D1_POINT_2U* destPoint, ID2D1Bitmap* bitmap, const D2D1_RECT_U* srcRect) = 0;
    virtual HRESULT CopyFromRenderTarget(const D2D1_POINT_2U* destPoint, ID2D1RenderTarget* renderTarget,
                                         const D2D1_RECT_U* srcRect) = 0;
    virtual HRESULT CopyFromMemory(const D2D1_RECT_U* dstRect, const void* srcData, UINT32 pitch) = 0;

protected:
    ~ID2D1Bitmap() = default;
};
template <> struct InterfaceTraits<ID2D1Bitmap> : InterfaceTraitsOf<ID2D1Resource, IID_ID2D1Bitmap> {};

struct ID2D1GradientStopCollection : ID2D1Resource {
    virtual UINT32 GetGradientStopCount() const = 0;
    virtual void GetGradientStops(D2D1_GRADIENT_STOP* gradientStops, UINT32 gradientStopsCount) const = 0;
    virtual D2D1_GAMMA GetColorInterpolationGamma() const = 0;
    virtual D2D1_EXTEND_MODE GetExtendMode() const = 0;

protected:
    ~ID2D1GradientStopCollection() = default;
};
template <>
struct InterfaceTraits<ID2D1GradientStopCollection> : InterfaceTraitsOf<ID2D1Resource, IID_ID2D1GradientStopCollection> {};

struct ID2D1Brush : ID2D1Resource {
    virtual void SetOpacity(FLOAT opacity) = 0;
    virtual void SetTransform(const D2D1_MATRIX_3X2_F* transform) = 0;
    virtual FLOAT GetOpacity() const = 0;
    virtual void GetTransform(D2D1_MATRIX_3X2_F* transform) const = 0;

protected:
    ~ID2D1Brush() = default;
};
template <> struct InterfaceTraits<ID2D1Brush> : InterfaceTraitsOf<ID2D1Resource, IID_ID2D1Brush> {};

struct ID2D1BitmapBrush : ID2D1Brush {
    virtual void SetExtendModeX(D2D1_EXTEND_MODE extendModeX) = 0;
    virtual void SetExtendModeY(D2D1_EXTEND_MODE extendModeY) = 0;
    virtual void SetInterpolationMode(D2D1_BITMAP_INTERPOLATION_MODE interpolationMode) = 0;
    virtual void SetBitmap(ID2D1Bitmap* bitmap) = 0;
    virtual D2D1_EXTEND_MODE GetExtendModeX() const = 0;
    virtual D2D1_EXTEND_MODE GetExtendModeY() const = 0;
    virtual D2D1_BITMAP_INTERPOLATION_MODE GetInterpolationMode() const = 0;
    virtual void GetBitmap(ID2D1Bitmap** bitmap) const = 0;

protected:
    ~ID2D1BitmapBrush() = default;
};
template <> struct InterfaceTraits<ID2D1BitmapBrush> : InterfaceTraitsOf<ID2D1Brush, IID_ID2D1BitmapBrush> {};

struct ID2D1SolidColorBrush : ID2D1Brush {
    virtual void SetColor(const D2D1_COLOR_F* color) = 0;
    virtual D2D1_COLOR_F GetColor() const = 0;

protected:
    ~ID2D1SolidColorBrush() = default;
};
template <> struct InterfaceTraits<ID2D1SolidColorBrush> : InterfaceTraitsOf<ID2D1Brush, IID_ID2D1SolidColorBrush> {};

struct ID2D1LinearGradientBrush : ID2D1Brush {
    virtual void SetStartPoint(D2D1_POINT_2F startPoint) = 0;
    virtual void SetEndPoint(D2D1_POINT_2F endPoint) = 0;
    virtual D2D1_POINT_2F GetStartPoint() const = 0;
    virtual D2D1_POINT_2F GetEndPoint() const = 0;
    virtual void GetGradientStopCollection(ID2D1GradientStopCollection** gradientStopCollection) const = 0;

protected:
    ~ID2D1LinearGradientBrush() = default;
};
template <>
struct InterfaceTraits<ID2D1LinearGradientBrush> : InterfaceTraitsOf<ID2D1Brush, IID_ID2D1LinearGradientBrush> {};

struct ID2D1RadialGradientBrush : ID2D1Brush {
    virtual void SetCenter(D2D1_POINT_2F center) = 0;
    virtual void SetGradientOriginOffset(D2D1_POINT_2F gradientOriginOffset) = 0;
    virtual void SetRadiusX(FLOAT radiusX) = 0;
    virtual void SetRadiusY(FLOAT radiusY) = 0;
    virtual D2D1_POINT_2F GetCenter() const = 0;
    virtual D2D1_POINT_2F GetGradientOriginOffset() const = 0;
    virtual FLOAT GetRadiusX() const = 0;
    virtual FLOAT GetRadiusY() const = 0;
    virtual void GetGradientStopCollection(ID2D1GradientStopCollection** gradientStopCollection) const = 0;

protected:
    ~ID2D1RadialGradientBrush() = default;
};
template <>
struct InterfaceTraits<ID2D1RadialGradientBrush> : InterfaceTraitsOf<ID2D1Brush, IID_ID2D1RadialGradientBrush> {};

struct ID2D1StrokeStyle : ID2D1Resource {
    virtual D2D1_CAP_STYLE GetStartCap() const = 0;
    virtual D2D1_CAP_STYLE GetEndCap() const = 0;
    virtual D2D1_CAP_STYLE GetDashCap() const = 0;
    virtual FLOAT GetMiterLimit() const = 0;
    virtual D2D1_LINE_JOIN GetLineJoin() const = 0;
    virtual FLOAT GetDashOffset() const = 0;
    virtual D2D1_DASH_STYLE GetDashStyle() const = 0;
    virtual UINT32 GetDashesCount() const = 0;
    virtual void GetDashes(FLOAT* dashes, UINT32 dashesCount) const = 0;

protected:
    ~ID2D1StrokeStyle() = default;
};
template <> struct InterfaceTraits<ID2D1StrokeStyle> : InterfaceTraitsOf<ID2D1Resource, IID_ID2D1StrokeStyle> {};

struct ID2D1SimplifiedGeometrySink : IUnknown {
    virtual void SetFillMode(D2D1_FILL_MODE fillMode) = 0;
    virtual void SetSegmentFlags(D2D1_PATH_SEGMENT vertexFlags) = 0;
    virtual void BeginFigure(D2D1_POINT_2F startPoint, D2D1_FIGURE_BEGIN figureBegin) = 0;
    virtual void AddLines(const D2D1_POINT_2F* points, UINT32 pointsCount) = 0;
    virtual void AddBeziers(const D2D1_BEZIER_SEGMENT* beziers, UINT32 beziersCount) = 0;
    virtual void EndFigure(D2D1_FIGURE_END figureEnd) = 0;
    virtual HRESULT Close() = 0;

protected:
    ~ID2D1SimplifiedGeometrySink() = default;
};
template <>
struct InterfaceTraits<ID2D1SimplifiedGeometrySink> : InterfaceTraitsOf<IUnknown, IID_ID2D1SimplifiedGeometrySink> {};

struct ID2D1GeometrySink : ID2D1SimplifiedGeometrySink {
    virtual void AddLine(D2D1_POINT_2F point) = 0;
    virtual void AddBezier(const D2D1_BEZIER_SEGMENT* bezier) = 0;
    virtual void AddQuadraticBezier(const D2D1_QUADRATIC_BEZIER_SEGMENT* bezier) = 0;
    virtual void AddQuadraticBeziers(const D2D1_QUADRATIC_BEZIER_SEGMENT* beziers, UINT32 beziersCount) = 0;
    virtual void AddArc(const D2D1_ARC_SEGMENT* arc) = 0;

protected:
    ~ID2D1GeometrySink() = default;
};
template <>
struct InterfaceTraits<ID2D1GeometrySink> : InterfaceTraitsOf<ID2D1SimplifiedGeometrySink, IID_ID2D1GeometrySink> {};

struct ID2D1TessellationSink : IUnknown {
    virtual void AddTriangles(const D2D1_TRIANGLE* triangles, UINT32 trianglesCount) = 0;
    virtual HRESULT Close() = 0;

protected:
    ~ID2D1TessellationSink() = default;
};
template <> struct InterfaceTraits<ID2D1TessellationSink> : InterfaceTraitsOf<IUnknown, IID_ID2D1TessellationSink> {};

struct ID2D1Geometry : ID2D1Resource {
    virtual HRESULT GetBounds(const D2D1_MATRIX_3X2_F* worldTransform, D2D1_RECT_F* bounds) const = 0;
    virtual HRESULT GetWidenedBounds(FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle,
                                     const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                                     D2D1_RECT_F* bounds) const = 0;
    virtual HRESULT StrokeContainsPoint(D2D1_POINT_2F point, FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle,
                                        const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                                        BOOL* contains) const = 0;
    virtual HRESULT FillContainsPoint(D2D1_POINT_2F point, const D2D1_MATRIX_3X2_F* worldTransform,
                                      FLOAT flatteningTolerance, BOOL* contains) const = 0;
    virtual HRESULT CompareWithGeometry(ID2D1Geometry* inputGeometry, const D2D1_MATRIX_3X2_F* inputGeometryTransform,
                                        FLOAT flatteningTolerance, D2D1_GEOMETRY_RELATION* relation) const = 0;
    virtual HRESULT Simplify(D2D1_GEOMETRY_SIMPLIFICATION_OPTION simplificationOption,
                             const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                             ID2D1SimplifiedGeometrySink* geometrySink) const = 0;
    virtual HRESULT Tessellate(const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                               ID2D1TessellationSink* tessellationSink) const = 0;
    virtual HRESULT CombineWithGeometry(ID2D1Geometry* inputGeometry, D2D1_COMBINE_MODE combineMode,
                                        const D2D1_MATRIX_3X2_F* inputGeometryTransform, FLOAT flatteningTolerance,
                                        ID2D1SimplifiedGeometrySink* geometrySink) const = 0;
    virtual HRESULT Outline(const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                            ID2D1SimplifiedGeometrySink* geometrySink) const = 0;
    virtual HRESULT ComputeArea(const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                                FLOAT* area) const = 0;
    virtual HRESULT ComputeLength(const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                                  FLOAT* length) const = 0;
    virtual HRESULT ComputePointAtLength(FLOAT length, const D2D1_MATRIX_3X2_F* worldTransform,
                                         FLOAT flatteningTolerance, D2D1_POINT_2F* point,
                                         D2D1_POINT_2F* unitTangentVector) const = 0;
    virtual HRESULT Widen(FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle, const D2D1_MATRIX_3X2_F* worldTransform,
                          FLOAT flatteningTolerance, ID2D1SimplifiedGeometrySink* geometrySink) const = 0;

protected:
    ~ID2D1Geometry() = default;
};
template <> struct InterfaceTraits<ID2D1Geometry> : InterfaceTraitsOf<ID2D1Resource, IID_ID2D1Geometry> {};

struct ID2D1RectangleGeometry : ID2D1Geometry {
    virtual void GetRect(D2D1_RECT_F* rect) const = 0;

protected:
    ~ID2D1RectangleGeometry() = default;
};
template <>
struct InterfaceTraits<ID2D1RectangleGeometry> : InterfaceTraitsOf<ID2D1Geometry, IID_ID2D1RectangleGeometry> {};

struct ID2D1RoundedRectangleGeometry : ID2D1Geometry {
    virtual void GetRoundedRect(D2D1_ROUNDED_RECT* roundedRect) const = 0;

protected:
    ~ID2D1RoundedRectangleGeometry() = default;
};
template <>
struct InterfaceTraits<ID2D1RoundedRectangleGeometry>
    : InterfaceTraitsOf<ID2D1Geometry, IID_ID2D1RoundedRectangleGeometry> {};

struct ID2D1EllipseGeometry : ID2D1Geometry {
    virtual void GetEllipse(D2D1_ELLIPSE* ellipse) const = 0;

protected:
    ~ID2D1EllipseGeometry() = default;
};
template <> struct InterfaceTraits<ID2D1EllipseGeometry> : InterfaceTraitsOf<ID2D1Geometry, IID_ID2D1EllipseGeometry> {};

struct ID2D1GeometryGroup : ID2D1Geometry {
    virtual D2D1_FILL_MODE GetFillMode() const = 0;
    virtual UINT32 GetSourceGeometryCount() const = 0;
    virtual void GetSourceGeometries(ID2D1Geometry** geometries, UINT32 geometriesCount) const = 0;

protected:
    ~ID2D1GeometryGroup() = default;
};
template <> struct InterfaceTraits<ID2D1GeometryGroup> : InterfaceTraitsOf<ID2D1Geometry, IID_ID2D1GeometryGroup> {};

struct ID2D1TransformedGeometry : ID2D1Geometry {
    virtual void GetSourceGeometry(ID2D1Geometry** sourceGeometry) const = 0;
    virtual void GetTransform(D2D1_MATRIX_3X2_F* transform) const = 0;

protected:
    ~ID2D1TransformedGeometry() = default;
};
template <>
struct InterfaceTraits<ID2D1TransformedGeometry> : InterfaceTraitsOf<ID2D1Geometry, IID_ID2D1TransformedGeometry> {};

struct ID2D1PathGeometry : ID2D1Geometry {
    virtual HRESULT Open(ID2D1GeometrySink** geometrySink) = 0;
    virtual HRESULT Stream(ID2D1GeometrySink* geometrySink) const = 0;
    virtual HRESULT GetSegmentCount(UINT32* count) const = 0;
    virtual HRESULT GetFigureCount(UINT32* count) const = 0;

protected:
    ~ID2D1PathGeometry() = default;
};
template <> struct InterfaceTraits<ID2D1PathGeometry> : InterfaceTraitsOf<ID2D1Geometry, IID_ID2D1PathGeometry> {};

struct ID2D1Mesh : ID2D1Resource {
    virtual HRESULT Open(ID2D1TessellationSink** tessellationSink) = 0;

protected:
    ~ID2D1Mesh() = default;
};
template <> struct InterfaceTraits<ID2D1Mesh> : InterfaceTraitsOf<ID2D1Resource, IID_ID2D1Mesh> {};

struct ID2D1Layer : ID2D1Resource {
    virtual D2D1_SIZE_F GetSize() const = 0;

protected:
    ~ID2D1Layer() = default;
};
template <> struct InterfaceTraits<ID2D1Layer> : InterfaceTraitsOf<ID2D1Resource, IID_ID2D1Layer> {};

struct ID2D1DrawingStateBlock : ID2D1Resource {
    virtual void GetDescription(D2D1_DRAWING_STATE_DESCRIPTION* stateDescription) const = 0;
    virtual void SetDescription(const D2D1_DRAWING_STATE_DESCRIPTION* stateDescription) = 0;
    virtual void SetTextRenderingParams(IDWriteRenderingParams* textRenderingParams = nullptr) = 0;
    virtual void GetTextRenderingParams(IDWriteRenderingParams** textRenderingParams) const = 0;

protected:
    ~ID2D1DrawingStateBlock() = default;
};
template <>
struct InterfaceTraits<ID2D1DrawingStateBlock> : InterfaceTraitsOf<ID2D1Resource, IID_ID2D1DrawingStateBlock> {};

struct ID2D1BitmapRenderTarget;

struct ID2D1RenderTarget : ID2D1Resource {
    virtual HRESULT CreateBitmap(D2D1_SIZE_U size, const void* srcData, UINT32 pitch,
                                 const D2D1_BITMAP_PROPERTIES* bitmapProperties, ID2D1Bitmap** bitmap) = 0;
    virtual HRESULT CreateBitmapFromWicBitmap(IWICBitmapSource* wicBitmapSource,
                                              const D2D1_BITMAP_PROPERTIES* bitmapProperties,
                                              ID2D1Bitmap** bitmap) = 0;
    virtual HRESULT CreateSharedBitmap(REFIID riid, void* data, const D2D1_BITMAP_PROPERTIES* bitmapProperties,
                                       ID2D1Bitmap** bitmap) = 0;
    virtual HRESULT CreateBitmapBrush(ID2D1Bitmap* bitmap, const D2D1_BITMAP_BRUSH_PROPERTIES* bitmapBrushProperties,
                                      const D2D1_BRUSH_PROPERTIES* brushProperties,
                                      ID2D1BitmapBrush** bitmapBrush) = 0;
    virtual HRESULT CreateSolidColorBrush(const D2D1_COLOR_F* color, const D2D1_BRUSH_PROPERTIES* brushProperties,
                                          ID2D1SolidColorBrush** solidColorBrush) = 0;
    virtual HRESULT CreateGradientStopCollection(const D2D1_GRADIENT_STOP* gradientStops, UINT32 gradientStopsCount,
                                                 D2D1_GAMMA colorInterpolationGamma, D2D1_EXTEND_MODE extendMode,
                                                 ID2D1GradientStopCollection** gradientStopCollection) = 0;
    virtual HRESULT CreateLinearGradientBrush(const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES* linearGradientBrushProperties,
                                              const D2D1_BRUSH_PROPERTIES* brushProperties,
                                              ID2D1GradientStopCollection* gradientStopCollection,
                                              ID2D1LinearGradientBrush** linearGradientBrush) = 0;
    virtual HRESULT CreateRadialGradientBrush(const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES* radialGradientBrushProperties,
                                              const D2D1_BRUSH_PROPERTIES* brushProperties,
                                              ID2D1GradientStopCollection* gradientStopCollection,
                                              ID2D1RadialGradientBrush** radialGradientBrush) = 0;
    virtual HRESULT CreateCompatibleRenderTarget(const D2D1_SIZE_F* desiredSize, const D2D1_SIZE_U* desiredPixelSize,
                                                 const D2D1_PIXEL_FORMAT* desiredFormat,
                                                 D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS options,
                                                 ID2D1BitmapRenderTarget** bitmapRenderTarget) = 0;
    virtual HRESULT CreateLayer(const D2D1_SIZE_F* size, ID2D1Layer** layer) = 0;
    virtual HRESULT CreateMesh(ID2D1Mesh** mesh) = 0;
    virtual void DrawLine(D2D1_POINT_2F point0, D2D1_POINT_2F point1, ID2D1Brush* brush, FLOAT strokeWidth = 1.0f,
                          ID2D1StrokeStyle* strokeStyle = nullptr) = 0;
    virtual void DrawRectangle(const D2D1_RECT_F* rect, ID2D1Brush* brush, FLOAT strokeWidth = 1.0f,
                               ID2D1StrokeStyle* strokeStyle = nullptr) = 0;
    virtual void FillRectangle(const D2D1_RECT_F* rect, ID2D1Brush* brush) = 0;
    virtual void DrawRoundedRectangle(const D2D1_ROUNDED_RECT* roundedRect, ID2D1Brush* brush,
                                      FLOAT strokeWidth = 1.0f, ID2D1StrokeStyle* strokeStyle = nullptr) = 0;
    virtual void FillRoundedRectangle(const D2D1_ROUNDED_RECT* roundedRect, ID2D1Brush* brush) = 0;
    virtual void DrawEllipse(const D2D1_ELLIPSE* ellipse, ID2D1Brush* brush, FLOAT strokeWidth = 1.0f,
                             ID2D1StrokeStyle* strokeStyle = nullptr) = 0;
    virtual void FillEllipse(const D2D1_ELLIPSE* ellipse, ID2D1Brush* brush) = 0;
    virtual void DrawGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush, FLOAT strokeWidth = 1.0f,
                              ID2D1StrokeStyle* strokeStyle = nullptr) = 0;
    virtual void FillGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush, ID2D1Brush* opacityBrush = nullptr) = 0;
    virtual void FillMesh(ID2D1Mesh* mesh, ID2D1Brush* brush) = 0;
    virtual void FillOpacityMask(ID2D1Bitmap* opacityMask, ID2D1Brush* brush, D2D1_OPACITY_MASK_CONTENT content,
                                 const D2D1_RECT_F* destinationRectangle = nullptr,
                                 const D2D1_RECT_F* sourceRectangle = nullptr) = 0;
    virtual void DrawBitmap(ID2D1Bitmap* bitmap, const D2D1_RECT_F* destinationRectangle = nullptr,
                            FLOAT opacity = 1.0f,
                            D2D1_BITMAP_INTERPOLATION_MODE interpolationMode = D2D1_BITMAP_INTERPOLATION_MODE_LINEAR,
                            const D2D1_RECT_F* sourceRectangle = nullptr) = 0;
    virtual void DrawText(const WCHAR* string, UINT32 stringLength, IDWriteTextFormat* textFormat,
                          const D2D1_RECT_F* layoutRect, ID2D1Brush* defaultForegroundBrush,
                          D2D1_DRAW_TEXT_OPTIONS options = D2D1_DRAW_TEXT_OPTIONS_NONE,
                          DWRITE_MEASURING_MODE measuringMode = DWRITE_MEASURING_MODE_NATURAL) = 0;
    virtual void DrawTextLayout(D2D1_POINT_2F origin, IDWriteTextLayout* textLayout, ID2D1Brush* defaultForegroundBrush,
                                D2D1_DRAW_TEXT_OPTIONS options = D2D1_DRAW_TEXT_OPTIONS_NONE) = 0;
    virtual void DrawGlyphRun(D2D1_POINT_2F baselineOrigin, const DWRITE_GLYPH_RUN* glyphRun,
                              ID2D1Brush* foregroundBrush,
                              DWRITE_MEASURING_MODE measuringMode = DWRITE_MEASURING_MODE_NATURAL) = 0;
    virtual void SetTransform(const D2D1_MATRIX_3X2_F* transform) = 0;
    virtual void GetTransform(D2D1_MATRIX_3X2_F* transform) const = 0;
    virtual void SetAntialiasMode(D2D1_ANTIALIAS_MODE antialiasMode) = 0;
    virtual D2D1_ANTIALIAS_MODE GetAntialiasMode() const = 0;
    virtual void SetTextAntialiasMode(D2D1_TEXT_ANTIALIAS_MODE textAntialiasMode) = 0;
    virtual D2D1_TEXT_ANTIALIAS_MODE GetTextAntialiasMode() const = 0;
    virtual void SetTextRenderingParams(IDWriteRenderingParams* textRenderingParams = nullptr) = 0;
    virtual void GetTextRenderingParams(IDWriteRenderingParams** textRenderingParams) const = 0;
    virtual void SetTags(D2D1_TAG tag1, D2D1_TAG tag2) = 0;
    virtual void GetTags(D2D1_TAG* tag1 = nullptr, D2D1_TAG* tag2 = nullptr) const = 0;
    virtual void PushLayer(const D2D1_LAYER_PARAMETERS* layerParameters, ID2D1Layer* layer) = 0;
    virtual void PopLayer() = 0;
    virtual HRESULT Flush(D2D1_TAG* tag1 = nullptr, D2D1_TAG* tag2 = nullptr) = 0;
    virtual void SaveDrawingState(ID2D1DrawingStateBlock* drawingStateBlock) const = 0;
    virtual void RestoreDrawingState(ID2D1DrawingStateBlock* drawingStateBlock) = 0;
    virtual void PushAxisAlignedClip(const D2D1_RECT_F* clipRect, D2D1_ANTIALIAS_MODE antialiasMode) = 0;
    virtual void PopAxisAlignedClip() = 0;
    virtual void Clear(const D2D1_COLOR_F* clearColor = nullptr) = 0;
    virtual void BeginDraw() = 0;
    virtual HRESULT EndDraw(D2D1_TAG* tag1 = nullptr, D2D1_TAG* tag2 = nullptr) = 0;
    virtual D2D1_PIXEL_FORMAT GetPixelFormat() const = 0;
    virtual void SetDpi(FLOAT dpiX, FLOAT dpiY) = 0;
    virtual void GetDpi(FLOAT* dpiX, FLOAT* dpiY) const = 0;
    virtual D2D1_SIZE_F GetSize() const = 0;
    virtual D2D1_SIZE_U GetPixelSize() const = 0;
    virtual UINT32 GetMaximumBitmapSize() const = 0;
    virtual BOOL IsSupported(const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties) const = 0;

protected:
    ~ID2D1RenderTarget() = default;
};
template <> struct InterfaceTraits<ID2D1RenderTarget> : InterfaceTraitsOf<ID2D1Resource, IID_ID2D1RenderTarget> {};

struct ID2D1BitmapRenderTarget : ID2D1RenderTarget {
    virtual HRESULT GetBitmap(ID2D1Bitmap** bitmap) = 0;

protected:
    ~ID2D1BitmapRenderTarget() = default;
};
template <>
struct InterfaceTraits<ID2D1BitmapRenderTarget> : InterfaceTraitsOf<ID2D1RenderTarget, IID_ID2D1BitmapRenderTarget> {};

struct ID2D1HwndRenderTarget : ID2D1RenderTarget {
    virtual D2D1_WINDOW_STATE CheckWindowState() = 0;
    virtual HRESULT Resize(const D2D1_SIZE_U* pixelSize) = 0;
    virtual HWND GetHwnd() const = 0;

protected:
    ~ID2D1HwndRenderTarget() = default;
};
template <>
struct InterfaceTraits<ID2D1HwndRenderTarget> : InterfaceTraitsOf<ID2D1RenderTarget, IID_ID2D1HwndRenderTarget> {};

struct ID2D1DCRenderTarget : ID2D1RenderTarget {
    virtual HRESULT BindDC(const HDC hDC, const RECT* pSubRect) = 0;

protected:
    ~ID2D1DCRenderTarget() = default;
};
template <>
struct InterfaceTraits<ID2D1DCRenderTarget> : InterfaceTraitsOf<ID2D1RenderTarget, IID_ID2D1DCRenderTarget> {};

struct ID2D1Factory : IUnknown {
    virtual HRESULT ReloadSystemMetrics() = 0;
    virtual void GetDesktopDpi(FLOAT* dpiX, FLOAT* dpiY) = 0;
    virtual HRESULT CreateRectangleGeometry(const D2D1_RECT_F* rectangle,
                                            ID2D1RectangleGeometry** rectangleGeometry) = 0;
    virtual HRESULT CreateRoundedRectangleGeometry(const D2D1_ROUNDED_RECT* roundedRectangle,
                                                   ID2D1RoundedRectangleGeometry** roundedRectangleGeometry) = 0;
    virtual HRESULT CreateEllipseGeometry(const D2D1_ELLIPSE* ellipse, ID2D1EllipseGeometry** ellipseGeometry) = 0;
    virtual HRESULT CreateGeometryGroup(D2D1_FILL_MODE fillMode, ID2D1Geometry** geometries, UINT32 geometriesCount,
                                        ID2D1GeometryGroup** geometryGroup) = 0;
    virtual HRESULT CreateTransformedGeometry(ID2D1Geometry* sourceGeometry, const D2D1_MATRIX_3X2_F* transform,
                                              ID2D1TransformedGeometry** transformedGeometry) = 0;
    virtual HRESULT CreatePathGeometry(ID2D1PathGeometry** pathGeometry) = 0;
    virtual HRESULT CreateStrokeStyle(const D2D1_STROKE_STYLE_PROPERTIES* strokeStyleProperties, const FLOAT* dashes,
                                      UINT32 dashesCount, ID2D1StrokeStyle** strokeStyle) = 0;
    virtual HRESULT CreateDrawingStateBlock(const D2D1_DRAWING_STATE_DESCRIPTION* drawingStateDescription,
                                            IDWriteRenderingParams* textRenderingParams,
                                            ID2D1DrawingStateBlock** drawingStateBlock) = 0;
    virtual HRESULT CreateWicBitmapRenderTarget(IWICBitmap* target,
                                                const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties,
                                                ID2D1RenderTarget** renderTarget) = 0;
    virtual HRESULT CreateHwndRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties,
                                           const D2D1_HWND_RENDER_TARGET_PROPERTIES* hwndRenderTargetProperties,
                                           ID2D1HwndRenderTarget** hwndRenderTarget) = 0;
    virtual HRESULT CreateDxgiSurfaceRenderTarget(IDXGISurface* dxgiSurface,
                                                  const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties,
                                                  ID2D1RenderTarget** renderTarget) = 0;
    virtual HRESULT CreateDCRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties,
                                         ID2D1DCRenderTarget** dcRenderTarget) = 0;

protected:
    ~ID2D1Factory() = default;
};
template <> struct InterfaceTraits<ID2D1Factory> : InterfaceTraitsOf<IUnknown, IID_ID2D1Factory> {};

// Creates a factory: E_INVALIDARG for an unknown factory type or debug level, E_NOINTERFACE for an
// interface the factory does not implement. Null options mean debug level none.
PLATFORM_API HRESULT D2D1CreateFactory(D2D1_FACTORY_TYPE factoryType, REFIID riid,
                                       const D2D1_FACTORY_OPTIONS* pFactoryOptions, void** ppIFactory);

// ---------------------------------------------------------------------------------------------
// Helpers

namespace D2D1 {

inline constexpr D2D1_POINT_2F Point2F(FLOAT x = 0.0f, FLOAT y = 0.0f) noexcept { return {x, y}; }
inline constexpr D2D1_POINT_2U Point2U(UINT32 x = 0, UINT32 y = 0) noexcept { return {x, y}; }
inline constexpr D2D1_SIZE_F SizeF(FLOAT width = 0.0f, FLOAT height = 0.0f) noexcept { return {width, height}; }
inline constexpr D2D1_SIZE_U SizeU(UINT32 width = 0, UINT32 height = 0) noexcept { return {width, height}; }
inline constexpr D2D1_RECT_F RectF(FLOAT left = 0.0f, FLOAT top = 0.0f, FLOAT right = 0.0f, FLOAT bottom = 0.0f) noexcept
{
    return {left, top, right, bottom};
}
inline constexpr D2D1_RECT_U RectU(UINT32 left = 0, UINT32 top = 0, UINT32 right = 0, UINT32 bottom = 0) noexcept
{
    return {left, top, right, bottom};
}
inline constexpr D2D1_RECT_F InfiniteRect() noexcept { return {-FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX}; }
inline constexpr D2D1_ELLIPSE Ellipse(D2D1_POINT_2F center, FLOAT radiusX, FLOAT radiusY) noexcept
{
    return {center, radiusX, radiusY};
}
inline constexpr D2D1_ROUNDED_RECT RoundedRect(D2D1_RECT_F rect, FLOAT radiusX, FLOAT radiusY) noexcept
{
    return {rect, radiusX, radiusY};
}
inline constexpr D2D1_MATRIX_3X2_F IdentityMatrix() noexcept { return {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}; }

inline constexpr D2D1_PIXEL_FORMAT PixelFormat(DXGI_FORMAT format = DXGI_FORMAT_UNKNOWN,
                                               D2D1_ALPHA_MODE alphaMode = D2D1_ALPHA_MODE_UNKNOWN) noexcept
{
    return {format, alphaMode};
}
inline constexpr D2D1_BITMAP_PROPERTIES BitmapProperties(D2D1_PIXEL_FORMAT pixelFormat = PixelFormat(),
                                                         FLOAT dpiX = 96.0f, FLOAT dpiY = 96.0f) noexcept
{
    return {pixelFormat, dpiX, dpiY};
}
inline constexpr D2D1_RENDER_TARGET_PROPERTIES RenderTargetProperties(
    D2D1_RENDER_TARGET_TYPE type = D2D1_RENDER_TARGET_TYPE_DEFAULT, D2D1_PIXEL_FORMAT pixelFormat = PixelFormat(),
    FLOAT dpiX = 0.0f, FLOAT dpiY = 0.0f, D2D1_RENDER_TARGET_USAGE usage = D2D1_RENDER_TARGET_USAGE_NONE,
    D2D1_FEATURE_LEVEL minLevel = D2D1_FEATURE_LEVEL_DEFAULT) noexcept
{
    return {type, pixelFormat, dpiX, dpiY, usage, minLevel};
}
inline constexpr D2D1_BRUSH_PROPERTIES BrushProperties(FLOAT opacity = 1.0f,
                                                       D2D1_MATRIX_3X2_F transform = IdentityMatrix()) noexcept
{
    return {opacity, transform};
}
inline constexpr D2D1_BITMAP_BRUSH_PROPERTIES BitmapBrushProperties(
    D2D1_EXTEND_MODE extendModeX = D2D1_EXTEND_MODE_CLAMP, D2D1_EXTEND_MODE extendModeY = D2D1_EXTEND_MODE_CLAMP,
    D2D1_BITMAP_INTERPOLATION_MODE interpolationMode = D2D1_BITMAP_INTERPOLATION_MODE_LINEAR) noexcept
{
    return {extendModeX, extendModeY, interpolationMode};
}
inline constexpr D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES LinearGradientBrushProperties(D2D1_POINT_2F startPoint,
                                                                                     D2D1_POINT_2F endPoint) noexcept
{
    return {startPoint, endPoint};
}
inline constexpr D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES RadialGradientBrushProperties(
    D2D1_POINT_2F center, D2D1_POINT_2F gradientOriginOffset, FLOAT radiusX, FLOAT radiusY) noexcept
{
    return {center, gradientOriginOffset, radiusX, radiusY};
}
inline constexpr D2D1_STROKE_STYLE_PROPERTIES StrokeStyleProperties(
    D2D1_CAP_STYLE startCap = D2D1_CAP_STYLE_FLAT, D2D1_CAP_STYLE endCap = D2D1_CAP_STYLE_FLAT,
    D2D1_CAP_STYLE dashCap = D2D1_CAP_STYLE_FLAT, D2D1_LINE_JOIN lineJoin = D2D1_LINE_JOIN_MITER,
    FLOAT miterLimit = 10.0f, D2D1_DASH_STYLE dashStyle = D2D1_DASH_STYLE_SOLID, FLOAT dashOffset = 0.0f) noexcept
{
    return {startCap, endCap, dashCap, lineJoin, miterLimit, dashStyle, dashOffset};
}
inline constexpr D2D1_LAYER_PARAMETERS LayerParameters(
    const D2D1_RECT_F& contentBounds = InfiniteRect(), ID2D1Geometry* geometricMask = nullptr,
    D2D1_ANTIALIAS_MODE maskAntialiasMode = D2D1_ANTIALIAS_MODE_PER_PRIMITIVE,
    D2D1_MATRIX_3X2_F maskTransform = IdentityMatrix(), FLOAT opacity = 1.0f, ID2D1Brush* opacityBrush = nullptr,
    D2D1_LAYER_OPTIONS layerOptions = D2D1_LAYER_OPTIONS_NONE) noexcept
{
    return {contentBounds, geometricMask, maskAntialiasMode, maskTransform, opacity, opacityBrush, layerOptions};
}
inline constexpr D2D1_DRAWING_STATE_DESCRIPTION DrawingStateDescription(
    D2D1_ANTIALIAS_MODE antialiasMode = D2D1_ANTIALIAS_MODE_PER_PRIMITIVE,
    D2D1_TEXT_ANTIALIAS_MODE textAntialiasMode = D2D1_TEXT_ANTIALIAS_MODE_DEFAULT, D2D1_TAG tag1 = 0,
    D2D1_TAG tag2 = 0, const D2D1_MATRIX_3X2_F& transform = IdentityMatrix()) noexcept
{
    return {antialiasMode, textAntialiasMode, tag1, tag2, transform};
}

// A colour from straight components, or from 0xRRGGBB and an alpha.
class ColorF : public D2D1_COLOR_F {
public:
    constexpr ColorF(FLOAT red, FLOAT green, FLOAT blue, FLOAT alpha = 1.0f) noexcept
        : D2D1_COLOR_F{red, green, blue, alpha}
    {
    }
    constexpr ColorF(UINT32 rgb, FLOAT alpha = 1.0f) noexcept
        : D2D1_COLOR_F{static_cast<FLOAT>((rgb >> 16) & 0xff) / 255.0f, static_cast<FLOAT>((rgb >> 8) & 0xff) / 255.0f,
                       static_cast<FLOAT>(rgb & 0xff) / 255.0f, alpha}
    {
    }
    constexpr ColorF(const D2D1_COLOR_F& color) noexcept : D2D1_COLOR_F(color) {}
};

// A 3 x 2 affine transform with its constructors and products. Points are row vectors: a point p
// goes to p * M, so a * b applies a first.
class Matrix3x2F : public D2D1_MATRIX_3X2_F {
public:
    constexpr Matrix3x2F() noexcept : D2D1_MATRIX_3X2_F{} {}
    constexpr Matrix3x2F(FLOAT m11, FLOAT m12, FLOAT m21, FLOAT m22, FLOAT m31, FLOAT m32) noexcept
        : D2D1_MATRIX_3X2_F{m11, m12, m21, m22, m31, m32}
    {
    }
    constexpr Matrix3x2F(const D2D1_MATRIX_3X2_F& matrix) noexcept : D2D1_MATRIX_3X2_F(matrix) {}

    static constexpr Matrix3x2F Identity() noexcept { return {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}; }
    static constexpr Matrix3x2F Translation(D2D1_SIZE_F size) noexcept { return Translation(size.width, size.height); }
    static constexpr Matrix3x2F Translation(FLOAT x, FLOAT y) noexcept { return {1.0f, 0.0f, 0.0f, 1.0f, x, y}; }
    static constexpr Matrix3x2F Scale(D2D1_SIZE_F size, D2D1_POINT_2F center = Point2F()) noexcept
    {
        return Scale(size.width, size.height, center);
    }
    static constexpr Matrix3x2F Scale(FLOAT x, FLOAT y, D2D1_POINT_2F center = Point2F()) noexcept
    {
        return {x, 0.0f, 0.0f, y, center.x - x * center.x, center.y - y * center.y};
    }
    // A rotation by angle degrees, clockwise on a y-down surface, about center.
    static Matrix3x2F Rotation(FLOAT angle, D2D1_POINT_2F center = Point2F()) noexcept
    {
        const double radians = angle * 3.14159265358979323846 / 180.0;
        const auto c = static_cast<FLOAT>(std::cos(radians));
        const auto s = static_cast<FLOAT>(std::sin(radians));
        return {c, s, -s, c, center.x - c * center.x + s * center.y, center.y - s * center.x - c * center.y};
    }
    // A skew by angleX and angleY degrees about center.
    static Matrix3x2F Skew(FLOAT angleX, FLOAT angleY, D2D1_POINT_2F center = Point2F()) noexcept
    {
        const auto tx = static_cast<FLOAT>(std::tan(angleX * 3.14159265358979323846 / 180.0));
        const auto ty = static_cast<FLOAT>(std::tan(angleY * 3.14159265358979323846 / 180.0));
        return {1.0f, ty, tx, 1.0f, -center.y * tx, -center.x * ty};
    }

    static const Matrix3x2F* ReinterpretBaseType(const D2D1_MATRIX_3X2_F* matrix) noexcept
    {
        return static_cast<const Matrix3x2F*>(matrix);
    }
    static Matrix3x2F* ReinterpretBaseType(D2D1_MATRIX_3X2_F* matrix) noexcept
    {
        return static_cast<Matrix3x2F*>(matrix);
    }

    constexpr FLOAT Determinant() const noexcept { return _11 * _22 - _12 * _21; }
    constexpr bool IsInvertible() const noexcept { return Determinant() != 0.0f; }
    constexpr bool IsIdentity() const noexcept
    {
        return _11 == 1.0f && _12 == 0.0f && _21 == 0.0f && _22 == 1.0f && _31 == 0.0f && _32 == 0.0f;
    }
    // Inverts in place; false (and unchanged) when the matrix is singular.
    constexpr bool Invert() noexcept
    {
        const FLOAT d = Determinant();
        if (d == 0.0f)
            return false;
        *this = Matrix3x2F{_22 / d, -_12 / d, -_21 / d, _11 / d, (_21 * _32 - _22 * _31) / d,
                           (_12 * _31 - _11 * _32) / d};
        return true;
    }
    constexpr void SetProduct(const Matrix3x2F& a, const Matrix3x2F& b) noexcept
    {
        *this = Matrix3x2F{a._11 * b._11 + a._12 * b._21,         a._11 * b._12 + a._12 * b._22,
                           a._21 * b._11 + a._22 * b._21,         a._21 * b._12 + a._22 * b._22,
                           a._31 * b._11 + a._32 * b._21 + b._31, a._31 * b._12 + a._32 * b._22 + b._32};
    }
    constexpr Matrix3x2F operator*(const Matrix3x2F& other) const noexcept
    {
        Matrix3x2F product;
        product.SetProduct(*this, other);
        return product;
    }
    constexpr D2D1_POINT_2F TransformPoint(D2D1_POINT_2F point) const noexcept
    {
        return {point.x * _11 + point.y * _21 + _31, point.x * _12 + point.y * _22 + _32};
    }
};

} // namespace D2D1
