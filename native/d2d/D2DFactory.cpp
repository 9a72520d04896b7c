#include "D2DFactory.h"

#include "native/com/COMUtils.h"

namespace Implementation::D2D {

const D2DFactory::Options D2DFactory::DebugNone{D2D1_DEBUG_LEVEL_NONE};
const D2DFactory::Options D2DFactory::DebugError{D2D1_DEBUG_LEVEL_ERROR};
const D2DFactory::Options D2DFactory::DebugWarning{D2D1_DEBUG_LEVEL_WARNING};
const D2DFactory::Options D2DFactory::DebugInformation{D2D1_DEBUG_LEVEL_INFORMATION};

D2DFactory::D2DFactory(const SingleThreaded&, const Options& options)
    : ComObject(CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, options))
{
}

D2DFactory::D2DFactory(const MultiThreaded&, const Options& options)
    : ComObject(CreateFactory(D2D1_FACTORY_TYPE_MULTI_THREADED, options))
{
}

D2DFactory::~D2DFactory() = default;

ID2D1Factory* D2DFactory::CreateFactory(D2D1_FACTORY_TYPE type, const Options& options)
{
    ID2D1Factory* factory = nullptr;
    D2D1_FACTORY_OPTIONS platformOptions{options.debugLevel};
    COM::COMUtils::CheckResult(
        D2D1CreateFactory(type, IID_ID2D1Factory, &platformOptions, reinterpret_cast<void**>(&factory)),
        L"D2D::D2DFactory::CreateFactory failed");
    return factory;
}

void D2DFactory::Initialize(const SingleThreaded&, const Options& options)
{
    GetInterface() = COM::Interface<ID2D1Factory>(CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, options));
}

void D2DFactory::Initialize(const MultiThreaded&, const Options& options)
{
    GetInterface() = COM::Interface<ID2D1Factory>(CreateFactory(D2D1_FACTORY_TYPE_MULTI_THREADED, options));
}

using COM::COMUtils;
using COM::Interface;

namespace {

Interface<ID2D1StrokeStyle> StrokeStyleOf(ID2D1Factory* factory, const D2D1_STROKE_STYLE_PROPERTIES& properties,
                                          const FLOAT* dashes, UINT32 dashCount)
{
    return COMUtils::Delivered<ID2D1StrokeStyle>(
        [&](ID2D1StrokeStyle** style) { return factory->CreateStrokeStyle(&properties, dashes, dashCount, style); },
        L"D2D::D2DFactory::CreateStrokeStyle failed");
}

Interface<ID2D1EllipseGeometry> EllipseGeometryOf(ID2D1Factory* factory, const D2D1_ELLIPSE& ellipse,
                                                  const wchar_t* failureText)
{
    return COMUtils::Delivered<ID2D1EllipseGeometry>(
        [&](ID2D1EllipseGeometry** geometry) { return factory->CreateEllipseGeometry(&ellipse, geometry); },
        failureText);
}

Interface<ID2D1DrawingStateBlock> DrawingStateBlockOf(ID2D1Factory* factory,
                                                      const D2D1_DRAWING_STATE_DESCRIPTION* description)
{
    return COMUtils::Delivered<ID2D1DrawingStateBlock>(
        [&](ID2D1DrawingStateBlock** block) { return factory->CreateDrawingStateBlock(description, nullptr, block); },
        L"D2D::D2DFactory::CreateDrawingStateBlock failed");
}

} // namespace

ID2D1Factory* D2DFactory::typed_interface() const noexcept
{
    return GetInterface().get_type<ID2D1Factory>();
}

Interface<ID2D1RenderTarget> D2DFactory::CreateWICBitmapRenderTarget(
    const Interface<IWICBitmap>& pBitmap, D2D1_RENDER_TARGET_PROPERTIES& renderTargetProperties) const
{
    return COMUtils::Delivered<ID2D1RenderTarget>(
        [&](ID2D1RenderTarget** target) {
            return typed_interface()->CreateWicBitmapRenderTarget(pBitmap.get_type<IWICBitmap>(),
                                                                  &renderTargetProperties, target);
        },
        L"D2D::D2DFactory::CreateWicBitmapRenderTarget failed");
}

Interface<ID2D1StrokeStyle> D2DFactory::CreateStrokeStyle(D2D1_STROKE_STYLE_PROPERTIES& properties,
                                                          const boost::multi_array_ref<float, 1>& dashes) const
{
    return StrokeStyleOf(typed_interface(), properties, dashes.data(), static_cast<UINT32>(dashes.shape()[0]));
}

Interface<ID2D1StrokeStyle> D2DFactory::CreateStrokeStyle(D2D1_STROKE_STYLE_PROPERTIES& properties) const
{
    return StrokeStyleOf(typed_interface(), properties, nullptr, 0);
}

Interface<ID2D1StrokeStyle> D2DFactory::CreateStrokeStyle(D2D1_STROKE_STYLE_PROPERTIES& properties,
                                                          const std::vector<float>& dashes) const
{
    return StrokeStyleOf(typed_interface(), properties, dashes.data(), static_cast<UINT32>(dashes.size()));
}

Interface<ID2D1PathGeometry> D2DFactory::CreatePathGeometry() const
{
    return COMUtils::Delivered<ID2D1PathGeometry>(
        [&](ID2D1PathGeometry** geometry) { return typed_interface()->CreatePathGeometry(geometry); },
        L"D2D::D2DFactory::CreatePathGeometry failed");
}

Interface<ID2D1EllipseGeometry> D2DFactory::CreateGeometry(const Math::Ellipse<float>& ellipse) const
{
    return EllipseGeometryOf(typed_interface(), ellipse.ToD2D1(), L"D2D::D2DFactory::CreateEllipseGeometry failed");
}

Interface<ID2D1EllipseGeometry> D2DFactory::CreateGeometry(const Math::Circle<float>& circle) const
{
    return EllipseGeometryOf(typed_interface(), circle.ToD2D1(),
                             L"D2D::D2DFactory::CreateEllipseGeometry(Circle) failed");
}

Interface<ID2D1RectangleGeometry> D2DFactory::CreateGeometry(const Math::Rectangle<float>& rectangle) const
{
    const D2D1_RECT_F rect = rectangle.ToD2D1();
    return COMUtils::Delivered<ID2D1RectangleGeometry>(
        [&](ID2D1RectangleGeometry** geometry) { return typed_interface()->CreateRectangleGeometry(&rect, geometry); },
        L"D2D::D2DFactory::CreateRectangleGeometry failed");
}

Interface<ID2D1RoundedRectangleGeometry> D2DFactory::CreateGeometry(
    const Math::RoundedRectangle<float>& rectangle) const
{
    const D2D1_ROUNDED_RECT rect = rectangle.ToD2D1();
    return COMUtils::Delivered<ID2D1RoundedRectangleGeometry>(
        [&](ID2D1RoundedRectangleGeometry** geometry) {
            return typed_interface()->CreateRoundedRectangleGeometry(&rect, geometry);
        },
        L"D2D::D2DFactory::CreateRoundedRectangleGeometry failed");
}

Interface<ID2D1GeometryGroup> D2DFactory::CreateGeometryGroup(
    D2D1_FILL_MODE fillMode, const std::vector<Interface<ID2D1Geometry>>& geometries) const
{
    std::vector<ID2D1Geometry*> members;
    members.reserve(geometries.size());
    for (const Interface<ID2D1Geometry>& geometry : geometries)
        members.push_back(geometry.get_type<ID2D1Geometry>());
    return COMUtils::Delivered<ID2D1GeometryGroup>(
        [&](ID2D1GeometryGroup** group) {
            return typed_interface()->CreateGeometryGroup(fillMode, members.data(), static_cast<UINT32>(members.size()),
                                                          group);
        },
        L"D2D::D2DFactory::CreateGeometryGroup failed");
}

Interface<ID2D1TransformedGeometry> D2DFactory::CreateTransformedGeometry(const Interface<ID2D1Geometry>& geometry,
                                                                          const Math::Matrix<float, 3, 2>& matrix) const
{
    const D2D1_MATRIX_3X2_F transform = Math::ConvertToD2D1Matrix(matrix);
    return COMUtils::Delivered<ID2D1TransformedGeometry>(
        [&](ID2D1TransformedGeometry** transformed) {
            return typed_interface()->CreateTransformedGeometry(geometry.get_type<ID2D1Geometry>(), &transform,
                                                                transformed);
        },
        L"D2D::D2DFactory::CreateTransformedGeometry failed");
}

Interface<ID2D1DCRenderTarget> D2DFactory::CreateRenderTarget(
    const D2D1_RENDER_TARGET_PROPERTIES& renderTargetProperties) const
{
    return COMUtils::Delivered<ID2D1DCRenderTarget>(
        [&](ID2D1DCRenderTarget** target) {
            return typed_interface()->CreateDCRenderTarget(&renderTargetProperties, target);
        },
        L"D2D::D2DFactory::CreateDCRenderTarget failed");
}

Interface<ID2D1HwndRenderTarget> D2DFactory::CreateHwndRenderTarget(
    const D2D1_RENDER_TARGET_PROPERTIES& renderTargetProperties,
    const D2D1_HWND_RENDER_TARGET_PROPERTIES& hwndRenderTargetProperties) const
{
    return COMUtils::Delivered<ID2D1HwndRenderTarget>(
        [&](ID2D1HwndRenderTarget** target) {
            return typed_interface()->CreateHwndRenderTarget(&renderTargetProperties, &hwndRenderTargetProperties,
                                                             target);
        },
        L"D2D::D2DFactory::CreateHwndRenderTarget failed");
}

Interface<ID2D1RenderTarget> D2DFactory::CreateDXGISurfaceRenderTarget(
    const Interface<IDXGISurface>& pSurface, const D2D1_RENDER_TARGET_PROPERTIES& renderTargetProperties) const
{
    return COMUtils::Delivered<ID2D1RenderTarget>(
        [&](ID2D1RenderTarget** target) {
            return typed_interface()->CreateDxgiSurfaceRenderTarget(pSurface.get_type<IDXGISurface>(),
                                                                    &renderTargetProperties, target);
        },
        L"D2D::D2DFactory::CreateDxgiSurfaceRenderTarget failed");
}

Interface<ID2D1DrawingStateBlock> D2DFactory::CreateDrawingStateBlock() const
{
    return DrawingStateBlockOf(typed_interface(), nullptr);
}

Interface<ID2D1DrawingStateBlock> D2DFactory::CreateDrawingStateBlock(
    const D2D1_DRAWING_STATE_DESCRIPTION& description) const
{
    return DrawingStateBlockOf(typed_interface(), &description);
}

boost::tuple<float, float> D2DFactory::GetDesktopDPI() const
{
    FLOAT x = 0;
    FLOAT y = 0;
    typed_interface()->GetDesktopDpi(&x, &y);
    return boost::make_tuple(x, y);
}

void D2DFactory::ReloadSystemMetrics() const
{
    COMUtils::CheckResult(typed_interface()->ReloadSystemMetrics(), L"D2D::D2DFactory::ReloadSystemMetrics failed");
}

} // namespace Implementation::D2D
