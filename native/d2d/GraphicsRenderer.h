// Implementation::D2D::GraphicsRenderer: strokes shapes and fills shape clips on a render target.
#pragma once

#include "Renderer_Base.h"

#include "native/d2d/geometries/IGeometry.h"
#include "native/d2d/math/ArcSegment.h"
#include "native/d2d/math/Line2D.h"
#include "native/d2d/resources/StrokeStyle.h"

#include <list>

namespace Implementation::D2D {

// The calls must lie inside the target's frame. Failures of the operations called pass out as
// com_runtime_error; every call that can fail comes before the one that draws.
class GraphicsRenderer : public Renderer_Base {
public:
    // No stroke style, width 0: for clips.
    GraphicsRenderer(const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
                     const COM::Interface<ID2D1Brush>& brush);
    GraphicsRenderer(const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
                     const COM::Interface<ID2D1Brush>& brush, const Resources::StrokeStyle& strokeStyle,
                     float strokeWidth);
    ~GraphicsRenderer() override;

    float strokeWidth() const noexcept { return m_strokeWidth; }
    void setStrokeWidth(float value) noexcept { m_strokeWidth = value; }
    bool clipDisjoint() const noexcept { return m_clipDisjoint; }
    bool clipPartialOverlap() const noexcept { return m_clipPartialOverlap; }
    void setClipOptions(bool clipDisjoint, bool clipPartial) noexcept;

    void DrawGraphic(const Math::Line2D<float>& graphic);
    void DrawGraphic(const Math::Rectangle<float>& graphic);
    void DrawGraphic(const Math::Ellipse<float>& graphic);
    void DrawGraphic(const Math::Circle<float>& graphic);
    // An open figure from the start point; the sweep angle has no effect.
    void DrawGraphic(const Math::ArcSegment<float>& graphic);
    // A closed figure through every point in order; an empty list draws nothing.
    void DrawGraphic(const std::list<Math::Point2D<float>>& graphic);

    // Fills the area covered by exactly one of the clip region and the shape when the region
    // contains the shape or lies inside it, and, as the clip options allow, when the two overlap
    // or are apart.
    void ClipGraphic(const Math::Circle<float>& graphic, const Math::Rectangle<float>& clipRegion);
    void ClipGraphic(const Math::Ellipse<float>& graphic, const Math::Rectangle<float>& clipRegion);
    void ClipGraphic(const Math::Rectangle<float>& graphic, const Math::Rectangle<float>& clipRegion);
    // The points are a closed polygon; an empty list fills nothing.
    void ClipGraphic(const std::list<Math::Point2D<float>>& graphic, const Math::Rectangle<float>& clipRegion);

    // Fills the exclusive-or of the two geometries.
    void CombineGeometries(Geometries::IGeometry& graphicGeometry, Geometries::IGeometry& clipGeometry);
    // The clip geometry against the shape.
    D2D1_GEOMETRY_RELATION CompareGeometries(Geometries::IGeometry& graphicGeometry,
                                             Geometries::IGeometry& clipGeometry);
    // Whether the clip options let the pair be filled.
    bool CheckClipOptions(Geometries::IGeometry& graphicGeometry, Geometries::IGeometry& clipGeometry);

private:
    bool Fills(D2D1_GEOMETRY_RELATION relation) const noexcept;
    void Clip(Geometries::IGeometry& graphicGeometry, const Math::Rectangle<float>& clipRegion);

    Resources::StrokeStyle m_strokeStyle;
    float m_strokeWidth;
    bool m_clipDisjoint;
    bool m_clipPartialOverlap;
};

} // namespace Implementation::D2D
