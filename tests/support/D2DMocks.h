// GoogleMock doubles of the Direct2D interfaces the native wrappers call: the factory, render
// targets, brushes, stroke styles, layers, bitmaps, geometries and geometry sinks.
#pragma once

#include "CountedObject.h"

#include <d2d1.h>
#include <dwrite.h>
#include <wincodec.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

// Checks that comInterface() hands out the double itself with one more reference, which the copy
// gives back when it goes.
template <class ComInterface, class Mock>
void ExpectCountedCopy(ComInterface&& comInterface, Mock& platform)
{
    const long before = platform.references;
    {
        const auto held = comInterface();
        EXPECT_EQ(held.get(), static_cast<decltype(held.get())>(&platform));
        EXPECT_EQ(platform.references, before + 1);
    }
    EXPECT_EQ(platform.references, before);
}

// What every Direct2D resource answers.
template <class I>
class MockResourceOf : public CountedObject<I> {
public:
    MOCK_METHOD(void, GetFactory, (ID2D1Factory * *factory), (const, override));
};

class MockD2DFactory : public CountedObject<ID2D1Factory> {
public:
    MOCK_METHOD(HRESULT, ReloadSystemMetrics, (), (override));
    MOCK_METHOD(void, GetDesktopDpi, (FLOAT * dpiX, FLOAT* dpiY), (override));
    MOCK_METHOD(HRESULT, CreateRectangleGeometry, (const D2D1_RECT_F* rectangle, ID2D1RectangleGeometry** geometry),
                (override));
    MOCK_METHOD(HRESULT, CreateRoundedRectangleGeometry,
                (const D2D1_ROUNDED_RECT* roundedRectangle, ID2D1RoundedRectangleGeometry** geometry), (override));
    MOCK_METHOD(HRESULT, CreateEllipseGeometry, (const D2D1_ELLIPSE* ellipse, ID2D1EllipseGeometry** geometry),
                (override));
    MOCK_METHOD(HRESULT, CreateGeometryGroup,
                (D2D1_FILL_MODE fillMode, ID2D1Geometry** geometries, UINT32 geometriesCount,
                 ID2D1GeometryGroup** geometryGroup),
                (override));
    MOCK_METHOD(HRESULT, CreateTransformedGeometry,
                (ID2D1Geometry * sourceGeometry, const D2D1_MATRIX_3X2_F* transform,
                 ID2D1TransformedGeometry** transformedGeometry),
                (override));
    MOCK_METHOD(HRESULT, CreatePathGeometry, (ID2D1PathGeometry * *pathGeometry), (override));
    MOCK_METHOD(HRESULT, CreateStrokeStyle,
                (const D2D1_STROKE_STYLE_PROPERTIES* properties, const FLOAT* dashes, UINT32 dashesCount,
                 ID2D1StrokeStyle** strokeStyle),
                (override));
    MOCK_METHOD(HRESULT, CreateDrawingStateBlock,
                (const D2D1_DRAWING_STATE_DESCRIPTION* description, IDWriteRenderingParams* textRenderingParams,
                 ID2D1DrawingStateBlock** drawingStateBlock),
                (override));
    MOCK_METHOD(HRESULT, CreateWicBitmapRenderTarget,
                (IWICBitmap * target, const D2D1_RENDER_TARGET_PROPERTIES* properties,
                 ID2D1RenderTarget** renderTarget),
                (override));
    MOCK_METHOD(HRESULT, CreateHwndRenderTarget,
                (const D2D1_RENDER_TARGET_PROPERTIES* properties,
                 const D2D1_HWND_RENDER_TARGET_PROPERTIES* hwndProperties, ID2D1HwndRenderTarget** hwndRenderTarget),
                (override));
    MOCK_METHOD(HRESULT, CreateDxgiSurfaceRenderTarget,
                (IDXGISurface * dxgiSurface, const D2D1_RENDER_TARGET_PROPERTIES* properties,
                 ID2D1RenderTarget** renderTarget),
                (override));
    MOCK_METHOD(HRESULT, CreateDCRenderTarget,
                (const D2D1_RENDER_TARGET_PROPERTIES* properties, ID2D1DCRenderTarget** dcRenderTarget), (override));
};

// Every render-target method, for the plain and the bitmap render target.
template <class I>
class MockRenderTargetOf : public MockResourceOf<I> {
public:
    MOCK_METHOD(HRESULT, CreateBitmap,
                (D2D1_SIZE_U size, const void* srcData, UINT32 pitch, const D2D1_BITMAP_PROPERTIES* properties,
                 ID2D1Bitmap** bitmap),
                (override));
    MOCK_METHOD(HRESULT, CreateBitmapFromWicBitmap,
                (IWICBitmapSource * source, const D2D1_BITMAP_PROPERTIES* properties, ID2D1Bitmap** bitmap),
                (override));
    MOCK_METHOD(HRESULT, CreateSharedBitmap,
                (REFIID riid, void* data, const D2D1_BITMAP_PROPERTIES* properties, ID2D1Bitmap** bitmap), (override));
    MOCK_METHOD(HRESULT, CreateBitmapBrush,
                (ID2D1Bitmap * bitmap, const D2D1_BITMAP_BRUSH_PROPERTIES* bitmapBrushProperties,
                 const D2D1_BRUSH_PROPERTIES* brushProperties, ID2D1BitmapBrush** bitmapBrush),
                (override));
    MOCK_METHOD(HRESULT, CreateSolidColorBrush,
                (const D2D1_COLOR_F* color, const D2D1_BRUSH_PROPERTIES* brushProperties,
                 ID2D1SolidColorBrush** solidColorBrush),
                (override));
    MOCK_METHOD(HRESULT, CreateGradientStopCollection,
                (const D2D1_GRADIENT_STOP* stops, UINT32 count, D2D1_GAMMA gamma, D2D1_EXTEND_MODE extendMode,
                 ID2D1GradientStopCollection** collection),
                (override));
    MOCK_METHOD(HRESULT, CreateLinearGradientBrush,
                (const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES* properties, const D2D1_BRUSH_PROPERTIES* brushProperties,
                 ID2D1GradientStopCollection* stops, ID2D1LinearGradientBrush** brush),
                (override));
    MOCK_METHOD(HRESULT, CreateRadialGradientBrush,
                (const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES* properties, const D2D1_BRUSH_PROPERTIES* brushProperties,
                 ID2D1GradientStopCollection* stops, ID2D1RadialGradientBrush** brush),
                (override));
    MOCK_METHOD(HRESULT, CreateCompatibleRenderTarget,
                (const D2D1_SIZE_F* desiredSize, const D2D1_SIZE_U* desiredPixelSize,
                 const D2D1_PIXEL_FORMAT* desiredFormat, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS options,
                 ID2D1BitmapRenderTarget** bitmapRenderTarget),
                (override));
    MOCK_METHOD(HRESULT, CreateLayer, (const D2D1_SIZE_F* size, ID2D1Layer** layer), (override));
    MOCK_METHOD(HRESULT, CreateMesh, (ID2D1Mesh * *mesh), (override));
    MOCK_METHOD(void, DrawLine,
                (D2D1_POINT_2F point0, D2D1_POINT_2F point1, ID2D1Brush* brush, FLOAT strokeWidth,
                 ID2D1StrokeStyle* strokeStyle),
                (override));
    MOCK_METHOD(void, DrawRectangle,
                (const D2D1_RECT_F* rect, ID2D1Brush* brush, FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle),
                (override));
    MOCK_METHOD(void, FillRectangle, (const D2D1_RECT_F* rect, ID2D1Brush* brush), (override));
    MOCK_METHOD(void, DrawRoundedRectangle,
                (const D2D1_ROUNDED_RECT* roundedRect, ID2D1Brush* brush, FLOAT strokeWidth,
                 ID2D1StrokeStyle* strokeStyle),
                (override));
    MOCK_METHOD(void, FillRoundedRectangle, (const D2D1_ROUNDED_RECT* roundedRect, ID2D1Brush* brush), (override));
    MOCK_METHOD(void, DrawEllipse,
                (const D2D1_ELLIPSE* ellipse, ID2D1Brush* brush, FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle),
                (override));
    MOCK_METHOD(void, FillEllipse, (const D2D1_ELLIPSE* ellipse, ID2D1Brush* brush), (override));
    MOCK_METHOD(void, DrawGeometry,
                (ID2D1Geometry * geometry, ID2D1Brush* brush, FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle),
                (override));
    MOCK_METHOD(void, FillGeometry, (ID2D1Geometry * geometry, ID2D1Brush* brush, ID2D1Brush* opacityBrush),
                (override));
    MOCK_METHOD(void, FillMesh, (ID2D1Mesh * mesh, ID2D1Brush* brush), (override));
    MOCK_METHOD(void, FillOpacityMask,
                (ID2D1Bitmap * opacityMask, ID2D1Brush* brush, D2D1_OPACITY_MASK_CONTENT content,
                 const D2D1_RECT_F* destinationRectangle, const D2D1_RECT_F* sourceRectangle),
                (override));
    MOCK_METHOD(void, DrawBitmap,
                (ID2D1Bitmap * bitmap, const D2D1_RECT_F* destinationRectangle, FLOAT opacity,
                 D2D1_BITMAP_INTERPOLATION_MODE interpolationMode, const D2D1_RECT_F* sourceRectangle),
                (override));
    MOCK_METHOD(void, DrawText,
                (const WCHAR* string, UINT32 stringLength, IDWriteTextFormat* textFormat, const D2D1_RECT_F* layoutRect,
                 ID2D1Brush* brush, D2D1_DRAW_TEXT_OPTIONS options, DWRITE_MEASURING_MODE measuringMode),
                (override));
    MOCK_METHOD(void, DrawTextLayout,
                (D2D1_POINT_2F origin, IDWriteTextLayout* textLayout, ID2D1Brush* brush,
                 D2D1_DRAW_TEXT_OPTIONS options),
                (override));
    MOCK_METHOD(void, DrawGlyphRun,
                (D2D1_POINT_2F baselineOrigin, const DWRITE_GLYPH_RUN* glyphRun, ID2D1Brush* brush,
                 DWRITE_MEASURING_MODE measuringMode),
                (override));
    MOCK_METHOD(void, SetTransform, (const D2D1_MATRIX_3X2_F* transform), (override));
    MOCK_METHOD(void, GetTransform, (D2D1_MATRIX_3X2_F * transform), (const, override));
    MOCK_METHOD(void, SetAntialiasMode, (D2D1_ANTIALIAS_MODE mode), (override));
    MOCK_METHOD(D2D1_ANTIALIAS_MODE, GetAntialiasMode, (), (const, override));
    MOCK_METHOD(void, SetTextAntialiasMode, (D2D1_TEXT_ANTIALIAS_MODE mode), (override));
    MOCK_METHOD(D2D1_TEXT_ANTIALIAS_MODE, GetTextAntialiasMode, (), (const, override));
    MOCK_METHOD(void, SetTextRenderingParams, (IDWriteRenderingParams * params), (override));
    MOCK_METHOD(void, GetTextRenderingParams, (IDWriteRenderingParams * *params), (const, override));
    MOCK_METHOD(void, SetTags, (D2D1_TAG tag1, D2D1_TAG tag2), (override));
    MOCK_METHOD(void, GetTags, (D2D1_TAG * tag1, D2D1_TAG* tag2), (const, override));
    MOCK_METHOD(void, PushLayer, (const D2D1_LAYER_PARAMETERS* layerParameters, ID2D1Layer* layer), (override));
    MOCK_METHOD(void, PopLayer, (), (override));
    MOCK_METHOD(HRESULT, Flush, (D2D1_TAG * tag1, D2D1_TAG* tag2), (override));
    MOCK_METHOD(void, SaveDrawingState, (ID2D1DrawingStateBlock * block), (const, override));
    MOCK_METHOD(void, RestoreDrawingState, (ID2D1DrawingStateBlock * block), (override));
    MOCK_METHOD(void, PushAxisAlignedClip, (const D2D1_RECT_F* clipRect, D2D1_ANTIALIAS_MODE mode), (override));
    MOCK_METHOD(void, PopAxisAlignedClip, (), (override));
    MOCK_METHOD(void, Clear, (const D2D1_COLOR_F* clearColor), (override));
    MOCK_METHOD(void, BeginDraw, (), (override));
    MOCK_METHOD(HRESULT, EndDraw, (D2D1_TAG * tag1, D2D1_TAG* tag2), (override));
    MOCK_METHOD(D2D1_PIXEL_FORMAT, GetPixelFormat, (), (const, override));
    MOCK_METHOD(void, SetDpi, (FLOAT dpiX, FLOAT dpiY), (override));
    MOCK_METHOD(void, GetDpi, (FLOAT * dpiX, FLOAT* dpiY), (const, override));
    MOCK_METHOD(D2D1_SIZE_F, GetSize, (), (const, override));
    MOCK_METHOD(D2D1_SIZE_U, GetPixelSize, (), (const, override));
    MOCK_METHOD(UINT32, GetMaximumBitmapSize, (), (const, override));
    MOCK_METHOD(BOOL, IsSupported, (const D2D1_RENDER_TARGET_PROPERTIES* properties), (const, override));
};

using MockRenderTarget = MockRenderTargetOf<ID2D1RenderTarget>;

class MockBitmapRenderTarget : public MockRenderTargetOf<ID2D1BitmapRenderTarget> {
public:
    MOCK_METHOD(HRESULT, GetBitmap, (ID2D1Bitmap * *bitmap), (override));
};

class MockSolidColorBrush : public MockResourceOf<ID2D1SolidColorBrush> {
public:
    MOCK_METHOD(void, SetOpacity, (FLOAT opacity), (override));
    MOCK_METHOD(void, SetTransform, (const D2D1_MATRIX_3X2_F* transform), (override));
    MOCK_METHOD(FLOAT, GetOpacity, (), (const, override));
    MOCK_METHOD(void, GetTransform, (D2D1_MATRIX_3X2_F * transform), (const, override));
    MOCK_METHOD(void, SetColor, (const D2D1_COLOR_F* color), (override));
    MOCK_METHOD(D2D1_COLOR_F, GetColor, (), (const, override));
};

class MockStrokeStyle : public MockResourceOf<ID2D1StrokeStyle> {
public:
    MOCK_METHOD(D2D1_CAP_STYLE, GetStartCap, (), (const, override));
    MOCK_METHOD(D2D1_CAP_STYLE, GetEndCap, (), (const, override));
    MOCK_METHOD(D2D1_CAP_STYLE, GetDashCap, (), (const, override));
    MOCK_METHOD(FLOAT, GetMiterLimit, (), (const, override));
    MOCK_METHOD(D2D1_LINE_JOIN, GetLineJoin, (), (const, override));
    MOCK_METHOD(FLOAT, GetDashOffset, (), (const, override));
    MOCK_METHOD(D2D1_DASH_STYLE, GetDashStyle, (), (const, override));
    MOCK_METHOD(UINT32, GetDashesCount, (), (const, override));
    MOCK_METHOD(void, GetDashes, (FLOAT * dashes, UINT32 dashesCount), (const, override));
};

class MockLayer : public MockResourceOf<ID2D1Layer> {
public:
    MOCK_METHOD(D2D1_SIZE_F, GetSize, (), (const, override));
};

class MockD2DBitmap : public MockResourceOf<ID2D1Bitmap> {
public:
    MOCK_METHOD(D2D1_SIZE_F, GetSize, (), (const, override));
    MOCK_METHOD(D2D1_SIZE_U, GetPixelSize, (), (const, override));
    MOCK_METHOD(D2D1_PIXEL_FORMAT, GetPixelFormat, (), (const, override));
    MOCK_METHOD(void, GetDpi, (FLOAT * dpiX, FLOAT* dpiY), (const, override));
    MOCK_METHOD(HRESULT, CopyFromBitmap,
                (const D2D1_POINT_2U* destPoint, ID2D1Bitmap* bitmap, const D2D1_RECT_U* srcRect), (override));
    MOCK_METHOD(HRESULT, CopyFromRenderTarget,
                (const D2D1_POINT_2U* destPoint, ID2D1RenderTarget* renderTarget, const D2D1_RECT_U* srcRect),
                (override));
    MOCK_METHOD(HRESULT, CopyFromMemory, (const D2D1_RECT_U* dstRect, const void* srcData, UINT32 pitch), (override));
};

// Every geometry method, for each of the seven geometry interfaces.
template <class I>
class MockGeometryOf : public MockResourceOf<I> {
public:
    MOCK_METHOD(HRESULT, GetBounds, (const D2D1_MATRIX_3X2_F* worldTransform, D2D1_RECT_F* bounds), (const, override));
    MOCK_METHOD(HRESULT, GetWidenedBounds,
                (FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle, const D2D1_MATRIX_3X2_F* worldTransform,
                 FLOAT flatteningTolerance, D2D1_RECT_F* bounds),
                (const, override));
    MOCK_METHOD(HRESULT, StrokeContainsPoint,
                (D2D1_POINT_2F point, FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle,
                 const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance, BOOL* contains),
                (const, override));
    MOCK_METHOD(HRESULT, FillContainsPoint,
                (D2D1_POINT_2F point, const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                 BOOL* contains),
                (const, override));
    MOCK_METHOD(HRESULT, CompareWithGeometry,
                (ID2D1Geometry * inputGeometry, const D2D1_MATRIX_3X2_F* inputGeometryTransform,
                 FLOAT flatteningTolerance, D2D1_GEOMETRY_RELATION* relation),
                (const, override));
    MOCK_METHOD(HRESULT, Simplify,
                (D2D1_GEOMETRY_SIMPLIFICATION_OPTION option, const D2D1_MATRIX_3X2_F* worldTransform,
                 FLOAT flatteningTolerance, ID2D1SimplifiedGeometrySink* geometrySink),
                (const, override));
    MOCK_METHOD(HRESULT, Tessellate,
                (const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                 ID2D1TessellationSink* tessellationSink),
                (const, override));
    MOCK_METHOD(HRESULT, CombineWithGeometry,
                (ID2D1Geometry * inputGeometry, D2D1_COMBINE_MODE combineMode,
                 const D2D1_MATRIX_3X2_F* inputGeometryTransform, FLOAT flatteningTolerance,
                 ID2D1SimplifiedGeometrySink* geometrySink),
                (const, override));
    MOCK_METHOD(HRESULT, Outline,
                (const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                 ID2D1SimplifiedGeometrySink* geometrySink),
                (const, override));
    MOCK_METHOD(HRESULT, ComputeArea,
                (const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance, FLOAT* area), (const, override));
    MOCK_METHOD(HRESULT, ComputeLength,
                (const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance, FLOAT* length),
                (const, override));
    MOCK_METHOD(HRESULT, ComputePointAtLength,
                (FLOAT length, const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                 D2D1_POINT_2F* point, D2D1_POINT_2F* unitTangentVector),
                (const, override));
    MOCK_METHOD(HRESULT, Widen,
                (FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle, const D2D1_MATRIX_3X2_F* worldTransform,
                 FLOAT flatteningTolerance, ID2D1SimplifiedGeometrySink* geometrySink),
                (const, override));
};

using MockGeometry = MockGeometryOf<ID2D1Geometry>;

class MockRectangleGeometry : public MockGeometryOf<ID2D1RectangleGeometry> {
public:
    MOCK_METHOD(void, GetRect, (D2D1_RECT_F * rect), (const, override));
};

class MockRoundedRectangleGeometry : public MockGeometryOf<ID2D1RoundedRectangleGeometry> {
public:
    MOCK_METHOD(void, GetRoundedRect, (D2D1_ROUNDED_RECT * roundedRect), (const, override));
};

class MockEllipseGeometry : public MockGeometryOf<ID2D1EllipseGeometry> {
public:
    MOCK_METHOD(void, GetEllipse, (D2D1_ELLIPSE * ellipse), (const, override));
};

class MockGeometryGroup : public MockGeometryOf<ID2D1GeometryGroup> {
public:
    MOCK_METHOD(D2D1_FILL_MODE, GetFillMode, (), (const, override));
    MOCK_METHOD(UINT32, GetSourceGeometryCount, (), (const, override));
    MOCK_METHOD(void, GetSourceGeometries, (ID2D1Geometry * *geometries, UINT32 geometriesCount), (const, override));
};

class MockTransformedGeometry : public MockGeometryOf<ID2D1TransformedGeometry> {
public:
    MOCK_METHOD(void, GetSourceGeometry, (ID2D1Geometry * *sourceGeometry), (const, override));
    MOCK_METHOD(void, GetTransform, (D2D1_MATRIX_3X2_F * transform), (const, override));
};

class MockPathGeometry : public MockGeometryOf<ID2D1PathGeometry> {
public:
    MOCK_METHOD(HRESULT, Open, (ID2D1GeometrySink * *geometrySink), (override));
    MOCK_METHOD(HRESULT, Stream, (ID2D1GeometrySink * geometrySink), (const, override));
    MOCK_METHOD(HRESULT, GetSegmentCount, (UINT32 * count), (const, override));
    MOCK_METHOD(HRESULT, GetFigureCount, (UINT32 * count), (const, override));
};

// The simplified sink's methods, for both sink interfaces.
template <class I>
class MockSimplifiedGeometrySinkOf : public CountedObject<I> {
public:
    MOCK_METHOD(void, SetFillMode, (D2D1_FILL_MODE fillMode), (override));
    MOCK_METHOD(void, SetSegmentFlags, (D2D1_PATH_SEGMENT vertexFlags), (override));
    MOCK_METHOD(void, BeginFigure, (D2D1_POINT_2F startPoint, D2D1_FIGURE_BEGIN figureBegin), (override));
    MOCK_METHOD(void, AddLines, (const D2D1_POINT_2F* points, UINT32 pointsCount), (override));
    MOCK_METHOD(void, AddBeziers, (const D2D1_BEZIER_SEGMENT* beziers, UINT32 beziersCount), (override));
    MOCK_METHOD(void, EndFigure, (D2D1_FIGURE_END figureEnd), (override));
    MOCK_METHOD(HRESULT, Close, (), (override));
};

using MockSimplifiedGeometrySink = MockSimplifiedGeometrySinkOf<ID2D1SimplifiedGeometrySink>;

class MockGeometrySink : public MockSimplifiedGeometrySinkOf<ID2D1GeometrySink> {
public:
    MOCK_METHOD(void, AddLine, (D2D1_POINT_2F point), (override));
    MOCK_METHOD(void, AddBezier, (const D2D1_BEZIER_SEGMENT* bezier), (override));
    MOCK_METHOD(void, AddQuadraticBezier, (const D2D1_QUADRATIC_BEZIER_SEGMENT* bezier), (override));
    MOCK_METHOD(void, AddQuadraticBeziers, (const D2D1_QUADRATIC_BEZIER_SEGMENT* beziers, UINT32 beziersCount),
                (override));
    MOCK_METHOD(void, AddArc, (const D2D1_ARC_SEGMENT* arc), (override));
};

class MockTessellationSink : public CountedObject<ID2D1TessellationSink> {
public:
    MOCK_METHOD(void, AddTriangles, (const D2D1_TRIANGLE* triangles, UINT32 trianglesCount), (override));
    MOCK_METHOD(HRESULT, Close, (), (override));
};

} // namespace Testing
