// The drawing stand-in's factory.
#pragma once

#include <d2d1.h>
#include <standin/Object.h>

namespace StandIn::D2D {

// Direct2D's factory. Choices of this stand-in: 96 DPI desktop; the factory type only records the
// caller's threading promise (no Direct2D object here shares mutable state between threads).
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
