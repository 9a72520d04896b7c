// Implementation::D2D::D2DFactory: owns the Direct2D factory.
#pragma once

#include "native/com/ComObject.h"
#include "native/d2d/math/Circle.h"
#include "native/d2d/math/Ellipse.h"
#include "native/d2d/math/Matrix.h"
#include "native/d2d/math/Rectangle.h"
#include "native/d2d/math/RoundedRectangle.h"

#include <d2d1.h>
#include <wincodec.h>

#include <boost/multi_array.hpp>
#include <boost/tuple/tuple.hpp>

#include <vector>

namespace Implementation::D2D {

class D2DFactory : public COM::ComObject<ID2D1Factory> {
public:
    // The factory options; laid out as D2D1_FACTORY_OPTIONS and passed to Direct2D as one.
    struct Options {
        Options() noexcept : debugLevel(D2D1_DEBUG_LEVEL_NONE) {}
        explicit Options(D2D1_DEBUG_LEVEL level) noexcept : debugLevel(level) {}
        D2D1_DEBUG_LEVEL debugLevel;
    };

    static const Options DebugNone;
    static const Options DebugError;
    static const Options DebugWarning;
    static const Options DebugInformation;

    struct SingleThreaded {};
    struct MultiThreaded {};

    D2DFactory() = default;
    D2DFactory(const SingleThreaded& tag, const Options& options);
    D2DFactory(const MultiThreaded& tag, const Options& options);
    D2DFactory(const D2DFactory& src) = default;
    D2DFactory& operator=(const D2DFactory& rhs) = default;
    ~D2DFactory() override;

    // D2D1CreateFactory; returns the new factory with the one reference Direct2D gave it.
    static ID2D1Factory* CreateFactory(D2D1_FACTORY_TYPE type, const Options& options);

    // Replaces the held factory with a new one of the tag's type.
    void Initialize(const SingleThreaded& tag, const Options& options);
    void Initialize(const MultiThreaded& tag, const Options& options);

    // Creating operations: each returns a holder that adopts the new object and throws
    // com_runtime_error "D2D::D2DFactory::<Direct2D method> failed" when Direct2D fails.

    // A render target that draws into the given imaging bitmap.
    COM::Interface<ID2D1RenderTarget> CreateWICBitmapRenderTarget(
        const COM::Interface<IWICBitmap>& pBitmap, D2D1_RENDER_TARGET_PROPERTIES& renderTargetProperties) const;
    // The dash count is the extent of the array; without dashes NULL and 0 are passed.
    COM::Interface<ID2D1StrokeStyle> CreateStrokeStyle(D2D1_STROKE_STYLE_PROPERTIES& properties,
                                                       const boost::multi_array_ref<float, 1>& dashes) const;
    COM::Interface<ID2D1StrokeStyle> CreateStrokeStyle(D2D1_STROKE_STYLE_PROPERTIES& properties) const;
    COM::Interface<ID2D1StrokeStyle> CreateStrokeStyle(D2D1_STROKE_STYLE_PROPERTIES& properties,
                                                       const std::vector<float>& dashes) const;
    COM::Interface<ID2D1PathGeometry> CreatePathGeometry() const;
    COM::Interface<ID2D1EllipseGeometry> CreateGeometry(const Math::Ellipse<float>& ellipse) const;
    // Its text: "D2D::D2DFactory::CreateEllipseGeometry(Circle) failed".
    COM::Interface<ID2D1EllipseGeometry> CreateGeometry(const Math::Circle<float>& circle) const;
    COM::Interface<ID2D1RectangleGeometry> CreateGeometry(const Math::Rectangle<float>& rectangle) const;
    COM::Interface<ID2D1RoundedRectangleGeometry> CreateGeometry(const Math::RoundedRectangle<float>& rectangle) const;
    // The group takes its own references to the members.
    COM::Interface<ID2D1GeometryGroup> CreateGeometryGroup(
        D2D1_FILL_MODE fillMode, const std::vector<COM::Interface<ID2D1Geometry>>& geometries) const;
    COM::Interface<ID2D1TransformedGeometry> CreateTransformedGeometry(const COM::Interface<ID2D1Geometry>& geometry,
                                                                       const Math::Matrix<float, 3, 2>& matrix) const;
    COM::Interface<ID2D1DCRenderTarget> CreateRenderTarget(
        const D2D1_RENDER_TARGET_PROPERTIES& renderTargetProperties) const;
    COM::Interface<ID2D1HwndRenderTarget> CreateHwndRenderTarget(
        const D2D1_RENDER_TARGET_PROPERTIES& renderTargetProperties,
        const D2D1_HWND_RENDER_TARGET_PROPERTIES& hwndRenderTargetProperties) const;
    COM::Interface<ID2D1RenderTarget> CreateDXGISurfaceRenderTarget(
        const COM::Interface<IDXGISurface>& pSurface, const D2D1_RENDER_TARGET_PROPERTIES& renderTargetProperties) const;
    COM::Interface<ID2D1DrawingStateBlock> CreateDrawingStateBlock() const;
    COM::Interface<ID2D1DrawingStateBlock> CreateDrawingStateBlock(
        const D2D1_DRAWING_STATE_DESCRIPTION& description) const;

    // Horizontal, then vertical dots per inch of the desktop.
    boost::tuple<float, float> GetDesktopDPI() const;
    // Throws com_runtime_error "D2D::D2DFactory::ReloadSystemMetrics failed".
    void ReloadSystemMetrics() const;

    // The held pointer; no reference added.
    ID2D1Factory* typed_interface() const noexcept;
};

static_assert(sizeof(D2DFactory::Options) == sizeof(D2D1_FACTORY_OPTIONS));

} // namespace Implementation::D2D
