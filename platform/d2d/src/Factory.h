// The drawing stand-in's factory.
#pragma once

#include <d2d1.h>
#include <standin/Object.h>

namespace StandIn::D2D {

// Direct2D's factory. Choices of this stand-in:
// - 96 DPI desktop; a resolution of 0 by 0 (targets, bitmaps, SetDpi) means 96.
// - Render targets draw in software over Cairo: WIC bitmap targets over 32bppPBGRA and 32bppBGR
//   bitmaps of up to 32767 pixels a side (a write lock on the bitmap from BeginDraw to EndDraw), and
//   compatible targets; DC, HWND and DXGI targets answer E_NOTIMPL.
// - Bitmaps of up to 16384 pixels a side (GetMaximumBitmapSize); gradients interpolate in the stored
//   (gamma 2.2) space whatever the gamma; a bitmap brush extends both ways by its horizontal mode.
// - Strokes: Cairo strokes where it draws as Direct2D does; triangle caps, differing caps and clipped
//   miters are drawn by filling the outline of the stroke engine. The miter limit is the ratio of the
//   distance from a join to its miter's tip to half the width (so it is never below 1).
// - Text: layouts of the DirectWrite stand-in draw themselves at the origin in the brush; ClearType
//   falls back to greyscale, aliased text has no anti-aliasing. DrawText's clip option clips to the
//   layout rectangle; DrawTextLayout's options and both measuring modes are not applied.
// - Drawing failures are recorded and reported by the next EndDraw or Flush; an injected EndDraw
//   fault leaves the frame open. Meshes and glyph runs are not served: CreateMesh answers E_NOTIMPL,
//   FillMesh and DrawGlyphRun record E_NOTIMPL. DrawGeometry and FillGeometry record
//   D2DERR_WRONG_FACTORY for a geometry that is not this stand-in's.
// - Geometries keep their curves; operations that need polygons flatten within the tolerance in the
//   output space (arcs area-true). A figure of no length shows its caps as a dot turned along x (a
//   closed one shows nothing); Tessellate cuts the filled area into trapezoids; the round-join
//   segment flag is taken and not applied; ComputePointAtLength of an empty geometry answers (0, 0)
//   and a zero tangent.
// - The factory type only records the caller's threading promise; a render target and its
//   resources are used by one thread at a time.
class Factory final : public Object<ID2D1Factory> {
public:
    Factory(D2D1_FACTORY_TYPE type, D2D1_DEBUG_LEVEL debugLevel) noexcept;

    HRESULT ReloadSystemMetrics() override;
    void GetDesktopDpi(FLOAT* dpiX, FLOAT* dpiY) override;
    HRESULT CreateRectangleGeometry(const D2D1_RECT_F* rectangle, ID2D1RectangleGeometry** rectangleGeometry) override;
    HRESULT CreateRoundedRectangleGeometry(const D2D1_ROUNDED_RECT* roundedRectangle,
                                           ID2D1RoundedRectangleGeometry** roundedRectangleGeometry) override;
    HRESULT CreateEllipseGeometry(const D2D1_ELLIPSE* ellipse, ID2D1EllipseGeometry** ellipseGeometry) override;
    HRESULT CreateGeometryGroup(D2D1_FILL_MODE fillMode, ID2D1Geometry** geometries, UINT32 geometriesCount,
                                ID2D1GeometryGroup** geometryGroup) override;
    HRESULT CreateTransformedGeometry(ID2D1Geometry* sourceGeometry, const D2D1_MATRIX_3X2_F* transform,
                                      ID2D1TransformedGeometry** transformedGeometry) override;
    HRESULT CreatePathGeometry(ID2D1PathGeometry** pathGeometry) override;
    HRESULT CreateStrokeStyle(const D2D1_STROKE_STYLE_PROPERTIES* strokeStyleProperties, const FLOAT* dashes,
                              UINT32 dashesCount, ID2D1StrokeStyle** strokeStyle) override;
    HRESULT CreateDrawingStateBlock(const D2D1_DRAWING_STATE_DESCRIPTION* drawingStateDescription,
                                    IDWriteRenderingParams* textRenderingParams,
                                    ID2D1DrawingStateBlock** drawingStateBlock) override;
    HRESULT CreateWicBitmapRenderTarget(IWICBitmap* target, const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties,
                                        ID2D1RenderTarget** renderTarget) override;
    HRESULT CreateHwndRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties,
                                   const D2D1_HWND_RENDER_TARGET_PROPERTIES* hwndRenderTargetProperties,
                                   ID2D1HwndRenderTarget** hwndRenderTarget) override;
    HRESULT CreateDxgiSurfaceRenderTarget(IDXGISurface* dxgiSurface,
                                          const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties,
                                          ID2D1RenderTarget** renderTarget) override;
    HRESULT CreateDCRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties,
                                 ID2D1DCRenderTarget** dcRenderTarget) override;

    D2D1_FACTORY_TYPE type() const noexcept { return m_type; }
    D2D1_DEBUG_LEVEL debugLevel() const noexcept { return m_debugLevel; }

private:
    D2D1_FACTORY_TYPE m_type;
    D2D1_DEBUG_LEVEL m_debugLevel;
};

} // namespace StandIn::D2D
