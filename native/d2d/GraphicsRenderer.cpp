#include "GraphicsRenderer.h"

#include "native/d2d/geometries/EllipseGeometry.h"
#include "native/d2d/geometries/PathGeometry.h"
#include "native/d2d/geometries/RectangleGeometry.h"

#include <array>

namespace Implementation::D2D {

using Geometries::EllipseGeometry;
using Geometries::GeometrySink;
using Geometries::IGeometry;
using Geometries::PathGeometry;
using Geometries::RectangleGeometry;

GraphicsRenderer::GraphicsRenderer(const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
                                   const COM::Interface<ID2D1Brush>& brush)
    : Renderer_Base(d2dFactory, renderTarget, brush), m_strokeWidth(0.0f), m_clipDisjoint(false),
      m_clipPartialOverlap(false)
{
}

GraphicsRenderer::GraphicsRenderer(const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
                                   const COM::Interface<ID2D1Brush>& brush, const Resources::StrokeStyle& strokeStyle,
                                   float strokeWidth)
    : Renderer_Base(d2dFactory, renderTarget, brush), m_strokeStyle(strokeStyle), m_strokeWidth(strokeWidth),
      m_clipDisjoint(false), m_clipPartialOverlap(false)
{
}

GraphicsRenderer::~GraphicsRenderer() = default;

void GraphicsRenderer::setClipOptions(bool clipDisjoint, bool clipPartial) noexcept
{
    m_clipDisjoint = clipDisjoint;
    m_clipPartialOverlap = clipPartial;
}

void GraphicsRenderer::DrawGraphic(const Math::Line2D<float>& graphic)
{
    m_renderTarget.DrawLine(graphic.p0(), graphic.p1(), m_brush, m_strokeStyle.GetInterface(), m_strokeWidth);
}

void GraphicsRenderer::DrawGraphic(const Math::Rectangle<float>& graphic)
{
    m_renderTarget.DrawRectangle(graphic, m_brush, m_strokeStyle.GetInterface(), m_strokeWidth);
}

void GraphicsRenderer::DrawGraphic(const Math::Ellipse<float>& graphic)
{
    m_renderTarget.DrawEllipse(graphic, m_brush, m_strokeStyle.GetInterface(), m_strokeWidth);
}

void GraphicsRenderer::DrawGraphic(const Math::Circle<float>& graphic)
{
    m_renderTarget.DrawCircle(graphic, m_brush, m_strokeStyle.GetInterface(), m_strokeWidth);
}

void GraphicsRenderer::DrawGraphic(const Math::ArcSegment<float>& graphic)
{
    PathGeometry path(m_d2dFactory.CreatePathGeometry());
    GeometrySink sink = path.Open();
    sink.BeginFigure(graphic.startPoint(), D2D1_FIGURE_BEGIN_FILLED);
    sink.AddArc(graphic.ToD2D1());
    sink.EndFigure(D2D1_FIGURE_END_OPEN);
    sink.Close();
    m_renderTarget.DrawGeometry(path.ComInterface(), m_brush, m_strokeStyle.GetInterface(), m_strokeWidth);
}

void GraphicsRenderer::DrawGraphic(const std::list<Math::Point2D<float>>& graphic)
{
    if (graphic.empty())
        return;
    PathGeometry path(m_d2dFactory.CreatePathGeometry());
    GeometrySink sink = path.Open();
    sink.BeginFigure(graphic.front(), D2D1_FIGURE_BEGIN_HOLLOW);
    sink.AddLines(graphic);
    sink.EndFigure(D2D1_FIGURE_END_CLOSED);
    sink.Close();
    m_renderTarget.DrawGeometry(path.ComInterface(), m_brush, m_strokeStyle.GetInterface(), m_strokeWidth);
}

void GraphicsRenderer::ClipGraphic(const Math::Circle<float>& graphic, const Math::Rectangle<float>& clipRegion)
{
    EllipseGeometry shape(m_d2dFactory.CreateGeometry(graphic));
    Clip(shape, clipRegion);
}

void GraphicsRenderer::ClipGraphic(const Math::Ellipse<float>& graphic, const Math::Rectangle<float>& clipRegion)
{
    EllipseGeometry shape(m_d2dFactory.CreateGeometry(graphic));
    Clip(shape, clipRegion);
}

void GraphicsRenderer::ClipGraphic(const Math::Rectangle<float>& graphic, const Math::Rectangle<float>& clipRegion)
{
    RectangleGeometry shape(m_d2dFactory.CreateGeometry(graphic));
    Clip(shape, clipRegion);
}

void GraphicsRenderer::ClipGraphic(const std::list<Math::Point2D<float>>& graphic,
                                   const Math::Rectangle<float>& clipRegion)
{
    if (graphic.empty())
        return;
    PathGeometry shape(m_d2dFactory.CreatePathGeometry());
    GeometrySink sink = shape.Open();
    sink.BeginFigure(graphic.back(), D2D1_FIGURE_BEGIN_FILLED);
    sink.AddLines(graphic);
    sink.EndFigure(D2D1_FIGURE_END_CLOSED);
    sink.Close();
    Clip(shape, clipRegion);
}

void GraphicsRenderer::Clip(IGeometry& graphicGeometry, const Math::Rectangle<float>& clipRegion)
{
    RectangleGeometry clipGeometry(m_d2dFactory.CreateGeometry(clipRegion));
    if (CheckClipOptions(graphicGeometry, clipGeometry))
        CombineGeometries(graphicGeometry, clipGeometry);
}

void GraphicsRenderer::CombineGeometries(IGeometry& graphicGeometry, IGeometry& clipGeometry)
{
    PathGeometry path(m_d2dFactory.CreatePathGeometry());
    GeometrySink sink = path.Open();
    sink.SetFillMode(D2D1_FILL_MODE_WINDING);
    clipGeometry.CombineWithGeometry(graphicGeometry, Geometries::CombineMode::Xor, sink);
    sink.Close();
    m_renderTarget.FillGeometry(path.ComInterface(), m_brush);
}

D2D1_GEOMETRY_RELATION GraphicsRenderer::CompareGeometries(IGeometry& graphicGeometry, IGeometry& clipGeometry)
{
    return clipGeometry.CompareWithGeometry(graphicGeometry);
}

bool GraphicsRenderer::CheckClipOptions(IGeometry& graphicGeometry, IGeometry& clipGeometry)
{
    return Fills(CompareGeometries(graphicGeometry, clipGeometry));
}

bool GraphicsRenderer::Fills(D2D1_GEOMETRY_RELATION relation) const noexcept
{
    // Which relations of the clip region to the shape are filled; a null option means always.
    struct ClipRule {
        D2D1_GEOMETRY_RELATION relation;
        bool GraphicsRenderer::*option;
    };
    static constexpr std::array<ClipRule, 4> Rules{{
        {D2D1_GEOMETRY_RELATION_CONTAINS, nullptr},
        {D2D1_GEOMETRY_RELATION_IS_CONTAINED, nullptr},
        {D2D1_GEOMETRY_RELATION_OVERLAP, &GraphicsRenderer::m_clipPartialOverlap},
        {D2D1_GEOMETRY_RELATION_DISJOINT, &GraphicsRenderer::m_clipDisjoint},
    }};
    for (const ClipRule& rule : Rules)
        if (rule.relation == relation)
            return rule.option == nullptr || this->*rule.option;
    return false;
}

} // namespace Implementation::D2D
