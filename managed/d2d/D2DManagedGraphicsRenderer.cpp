#include "D2DManagedGraphicsRenderer.h"

#include "internal/d2d/Disposal.h"
#include "internal/d2d/NativeShapes.h"

#include "native/d2d/GraphicsRenderer.h"

#include <System/GC.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D {

using Implementation::D2D::GraphicsRenderer;
using NativeShapes::ToNative;

D2DManagedGraphicsRenderer::D2DManagedGraphicsRenderer(System::ref<D2DSolidColorBrush> brush,
                                                       System::ref<D2DStrokeStyle> strokeStyle,
                                                       std::unique_ptr<GraphicsRenderer> renderer)
    : m_nativeHandle(Utility::AdoptNative(std::move(renderer))), m_brush(std::move(brush)),
      m_strokeStyle(std::move(strokeStyle)), m_clipOptions(System::gcnew<Types::D2DGraphicsClipOptions>())
{
}

D2DManagedGraphicsRenderer::~D2DManagedGraphicsRenderer() = default;

void D2DManagedGraphicsRenderer::DrawArc(Types::D2DArcSegment arc) { Renderer().DrawGraphic(ToNative(arc)); }

void D2DManagedGraphicsRenderer::ClipCircle(Types::D2DCircle circle, Types::D2DRectangleF clipRegion)
{
    Renderer().ClipGraphic(ToNative(circle), ToNative(clipRegion));
}

void D2DManagedGraphicsRenderer::DrawCircle(Types::D2DCircle circle) { Renderer().DrawGraphic(ToNative(circle)); }

void D2DManagedGraphicsRenderer::ClipEllipse(Types::D2DEllipse ellipse, Types::D2DRectangleF clipRegion)
{
    Renderer().ClipGraphic(ToNative(ellipse), ToNative(clipRegion));
}

void D2DManagedGraphicsRenderer::DrawEllipse(Types::D2DEllipse ellipse) { Renderer().DrawGraphic(ToNative(ellipse)); }

void D2DManagedGraphicsRenderer::DrawLine(Types::D2DLine2F line) { Renderer().DrawGraphic(ToNative(line)); }

void D2DManagedGraphicsRenderer::DrawPolyLine(System::ref<PointList> lines)
{
    Renderer().DrawGraphic(ToNative(lines));
}

void D2DManagedGraphicsRenderer::ClipPolyLine(System::ref<PointList> lines, Types::D2DRectangleF clipRegion)
{
    Renderer().ClipGraphic(ToNative(lines), ToNative(clipRegion));
}

void D2DManagedGraphicsRenderer::ClipRectangle(Types::D2DRectangleF rectangle, Types::D2DRectangleF clipRegion)
{
    Renderer().ClipGraphic(ToNative(rectangle), ToNative(clipRegion));
}

void D2DManagedGraphicsRenderer::DrawRectangle(Types::D2DRectangleF rectangle)
{
    Renderer().DrawGraphic(ToNative(rectangle));
}

float D2DManagedGraphicsRenderer::get_StrokeWidth() const { return Renderer().strokeWidth(); }

void D2DManagedGraphicsRenderer::set_StrokeWidth(float value) { Renderer().setStrokeWidth(value); }

void D2DManagedGraphicsRenderer::SetClipOptions(System::ref<Types::D2DGraphicsClipOptions> clipOptions)
{
    m_clipOptions = clipOptions ? std::move(clipOptions) : System::gcnew<Types::D2DGraphicsClipOptions>();
    Renderer().setClipOptions(m_clipOptions->get_ClipDisjointRegions(),
                              m_clipOptions->get_ClipPartiallyOverlappedRegions());
}

void D2DManagedGraphicsRenderer::Dispose()
{
    DisposeAll();
    System::GC::SuppressFinalize(this);
}

void D2DManagedGraphicsRenderer::Finalize() { DisposeAll(); }

GraphicsRenderer& D2DManagedGraphicsRenderer::Renderer() const { return m_nativeHandle->get_Handle(); }

void D2DManagedGraphicsRenderer::DisposeAll()
{
    DisposeAndClear(m_nativeHandle);
    DisposeAndClear(m_brush);
    DisposeAndClear(m_strokeStyle);
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
