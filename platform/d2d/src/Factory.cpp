#include "Factory.h"
#include "geometry/Geometries.h"

#include "StrokeStyle.h"
#include "rendertargets/DrawingStateBlock.h"
#include "rendertargets/WicBitmapRenderTarget.h"

#include <standin/D2DDiagnostics.h>
#include <standin/MethodGuard.h>
#include <standin/Reference.h>

namespace StandIn::D2D {

namespace {


bool IsFactoryType(D2D1_FACTORY_TYPE type)
{
    return type == D2D1_FACTORY_TYPE_SINGLE_THREADED || type == D2D1_FACTORY_TYPE_MULTI_THREADED;
}

bool IsDebugLevel(D2D1_DEBUG_LEVEL level) { return level <= D2D1_DEBUG_LEVEL_INFORMATION; }

// A creator this stand-in does not serve (yet): the out pointer is emptied, E_NOTIMPL.
template <class T>
HRESULT NotServed(std::string_view method, T** out)
{
    return Creating(method, out, [] { return E_NOTIMPL; });
}

} // namespace

Factory::Factory(D2D1_FACTORY_TYPE type, D2D1_DEBUG_LEVEL debugLevel) noexcept : m_type(type), m_debugLevel(debugLevel)
{
}

HRESULT Factory::ReloadSystemMetrics() { return TakeFault("ID2D1Factory::ReloadSystemMetrics"); }

void Factory::GetDesktopDpi(FLOAT* dpiX, FLOAT* dpiY)
{
    WriteIfGiven(dpiX, DefaultDpi);
    WriteIfGiven(dpiY, DefaultDpi);
}

HRESULT Factory::CreateRectangleGeometry(const D2D1_RECT_F* rectangle, ID2D1RectangleGeometry** rectangleGeometry)
{
    return Creating("ID2D1Factory::CreateRectangleGeometry", rectangleGeometry,
                    [&] { return Geometry::RectangleGeometry::Create(this, rectangle, rectangleGeometry); });
}

HRESULT Factory::CreateRoundedRectangleGeometry(const D2D1_ROUNDED_RECT* roundedRectangle,
                                                ID2D1RoundedRectangleGeometry** roundedRectangleGeometry)
{
    return Creating("ID2D1Factory::CreateRoundedRectangleGeometry", roundedRectangleGeometry, [&] {
        return Geometry::RoundedRectangleGeometry::Create(this, roundedRectangle, roundedRectangleGeometry);
    });
}

HRESULT Factory::CreateEllipseGeometry(const D2D1_ELLIPSE* ellipse, ID2D1EllipseGeometry** ellipseGeometry)
{
    return Creating("ID2D1Factory::CreateEllipseGeometry", ellipseGeometry,
                    [&] { return Geometry::EllipseGeometry::Create(this, ellipse, ellipseGeometry); });
}

HRESULT Factory::CreateGeometryGroup(D2D1_FILL_MODE fillMode, ID2D1Geometry** geometries, UINT32 geometriesCount,
                                     ID2D1GeometryGroup** geometryGroup)
{
    return Creating("ID2D1Factory::CreateGeometryGroup", geometryGroup, [&] {
        return Geometry::GeometryGroup::Create(this, fillMode, geometries, geometriesCount, geometryGroup);
    });
}

HRESULT Factory::CreateTransformedGeometry(ID2D1Geometry* sourceGeometry, const D2D1_MATRIX_3X2_F* transform,
                                           ID2D1TransformedGeometry** transformedGeometry)
{
    return Creating("ID2D1Factory::CreateTransformedGeometry", transformedGeometry, [&] {
        return Geometry::TransformedGeometry::Create(this, sourceGeometry, transform, transformedGeometry);
    });
}

HRESULT Factory::CreatePathGeometry(ID2D1PathGeometry** pathGeometry)
{
    return Creating("ID2D1Factory::CreatePathGeometry", pathGeometry,
                    [&] { return Geometry::PathGeometry::Create(this, pathGeometry); });
}

HRESULT Factory::CreateStrokeStyle(const D2D1_STROKE_STYLE_PROPERTIES* strokeStyleProperties, const FLOAT* dashes,
                                   UINT32 dashesCount, ID2D1StrokeStyle** strokeStyle)
{
    return Creating("ID2D1Factory::CreateStrokeStyle", strokeStyle, [&] {
        return StrokeStyle::Create(this, strokeStyleProperties, dashes, dashesCount, strokeStyle);
    });
}

HRESULT Factory::CreateDrawingStateBlock(const D2D1_DRAWING_STATE_DESCRIPTION* drawingStateDescription,
                                         IDWriteRenderingParams* textRenderingParams,
                                         ID2D1DrawingStateBlock** drawingStateBlock)
{
    return Creating("ID2D1Factory::CreateDrawingStateBlock", drawingStateBlock, [&] {
        *drawingStateBlock = new DrawingStateBlock(this, drawingStateDescription, textRenderingParams);
        return S_OK;
    });
}

HRESULT Factory::CreateWicBitmapRenderTarget(IWICBitmap* target,
                                             const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties,
                                             ID2D1RenderTarget** renderTarget)
{
    return Creating("ID2D1Factory::CreateWicBitmapRenderTarget", renderTarget, [&] {
        return WicBitmapRenderTarget::Create(this, target, renderTargetProperties, renderTarget);
    });
}

HRESULT Factory::CreateHwndRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES*, const D2D1_HWND_RENDER_TARGET_PROPERTIES*,
                                        ID2D1HwndRenderTarget** hwndRenderTarget)
{
    return NotServed("ID2D1Factory::CreateHwndRenderTarget", hwndRenderTarget);
}

HRESULT Factory::CreateDxgiSurfaceRenderTarget(IDXGISurface*, const D2D1_RENDER_TARGET_PROPERTIES*,
                                               ID2D1RenderTarget** renderTarget)
{
    return NotServed("ID2D1Factory::CreateDxgiSurfaceRenderTarget", renderTarget);
}

HRESULT Factory::CreateDCRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES*, ID2D1DCRenderTarget** dcRenderTarget)
{
    return NotServed("ID2D1Factory::CreateDCRenderTarget", dcRenderTarget);
}

bool DescribeFactory(ID2D1Factory* factory, D2D1_FACTORY_TYPE* type, D2D1_DEBUG_LEVEL* debugLevel)
{
    const auto* ours = dynamic_cast<const Factory*>(factory);
    if (ours == nullptr)
        return false;
    *type = ours->type();
    *debugLevel = ours->debugLevel();
    return true;
}

} // namespace StandIn::D2D

HRESULT D2D1CreateFactory(D2D1_FACTORY_TYPE factoryType, REFIID riid, const D2D1_FACTORY_OPTIONS* pFactoryOptions,
                          void** ppIFactory)
{
    using namespace StandIn::D2D;
    return StandIn::Creating("D2D1CreateFactory", ppIFactory, [&]() -> HRESULT {
        const D2D1_DEBUG_LEVEL debugLevel =
            pFactoryOptions != nullptr ? pFactoryOptions->debugLevel : D2D1_DEBUG_LEVEL_NONE;
        if (!IsFactoryType(factoryType) || !IsDebugLevel(debugLevel))
            return E_INVALIDARG;
        const auto factory = StandIn::Reference<Factory>::Adopt(new Factory(factoryType, debugLevel));
        return factory->QueryInterface(riid, ppIFactory);
    });
}
