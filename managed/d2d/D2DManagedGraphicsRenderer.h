// D2D::D2DManagedGraphicsRenderer: a long-lived shape renderer with its own brush, stroke style,
// stroke width and clip options.
#pragma once

#include "D2DSolidColorBrush.h"
#include "D2DStrokeStyle.h"
#include "d2d/types/D2DArcSegment.h"
#include "d2d/types/D2DCircle.h"
#include "d2d/types/D2DEllipse.h"
#include "d2d/types/D2DGraphicsClipOptions.h"
#include "d2d/types/D2DLine2F.h"
#include "d2d/types/D2DPoint2F.h"
#include "d2d/types/D2DRectangleF.h"
#include "utility/NativeHandle.h"

#include <System/Collections/Generic/List.h>
#include <System/IDisposable.h>
#include <System/Object.h>
#include <System/ref.h>

#include <memory>

namespace Implementation::D2D {
class GraphicsRenderer;
}

namespace Nimbrel::Core::Graphics::DirectX::D2D {

// Draws with the brush, stroke style and stroke width it holds. A clip fills with the brush the area
// covered by exactly one of the clip region and the shape: always when one contains the other, and
// for partly overlapping or disjoint pairs only as SetClipOptions allows. Native failures pass
// untranslated.
class D2DManagedGraphicsRenderer : public System::Object, public System::IDisposable {
public:
    using PointList = System::Collections::Generic::List<Types::D2DPoint2F>;

    virtual void DrawArc(Types::D2DArcSegment arc);
    virtual void ClipCircle(Types::D2DCircle circle, Types::D2DRectangleF clipRegion);
    virtual void DrawCircle(Types::D2DCircle circle);
    virtual void ClipEllipse(Types::D2DEllipse ellipse, Types::D2DRectangleF clipRegion);
    virtual void DrawEllipse(Types::D2DEllipse ellipse);
    virtual void DrawLine(Types::D2DLine2F line);
    // The points as one closed figure.
    virtual void DrawPolyLine(System::ref<PointList> lines);
    // The points as a closed polygon.
    virtual void ClipPolyLine(System::ref<PointList> lines, Types::D2DRectangleF clipRegion);
    virtual void ClipRectangle(Types::D2DRectangleF rectangle, Types::D2DRectangleF clipRegion);
    virtual void DrawRectangle(Types::D2DRectangleF rectangle);

    // The brush and stroke style given at creation, owned by the renderer.
    System::ref<D2DSolidColorBrush> get_Brush() const { return m_brush; }
    System::ref<D2DStrokeStyle> get_StrokeStyle() const { return m_strokeStyle; }
    // 0 until set.
    float get_StrokeWidth() const;
    void set_StrokeWidth(float value);
    // Whether clips fill disjoint and partly overlapping pairs; null means neither.
    void SetClipOptions(System::ref<Types::D2DGraphicsClipOptions> clipOptions);

    // Releases the native renderer, then disposes the brush and the stroke style.
    void Dispose() override;

    // Internal: used by the library itself, not part of the public API.

    // Takes ownership of the brush, the stroke style and the native renderer.
    D2DManagedGraphicsRenderer(System::ref<D2DSolidColorBrush> brush, System::ref<D2DStrokeStyle> strokeStyle,
                               std::unique_ptr<Implementation::D2D::GraphicsRenderer> renderer);
    ~D2DManagedGraphicsRenderer() override;

protected:
    void Finalize() override;

private:
    Implementation::D2D::GraphicsRenderer& Renderer() const;
    void DisposeAll();

    System::ref<Utility::NativeHandle<Implementation::D2D::GraphicsRenderer>> m_nativeHandle;
    System::ref<D2DSolidColorBrush> m_brush;
    System::ref<D2DStrokeStyle> m_strokeStyle;
    System::ref<Types::D2DGraphicsClipOptions> m_clipOptions;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
