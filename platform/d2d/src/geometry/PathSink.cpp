#include "PathSink.h"

#include "Conversions.h"
#include "PathGeometry.h"

#include <standin/MethodGuard.h>

#include <new>

namespace StandIn::D2D::Geometry {

namespace {

constexpr UINT32 KnownSegmentFlags = D2D1_PATH_SEGMENT_FORCE_UNSTROKED | D2D1_PATH_SEGMENT_FORCE_ROUND_LINE_JOIN;

Curve ToCurve(const D2D1_BEZIER_SEGMENT& b) { return Cubic{ToPoint(b.point1), ToPoint(b.point2), ToPoint(b.point3)}; }
Curve ToCurve(const D2D1_QUADRATIC_BEZIER_SEGMENT& q) { return Quadratic{ToPoint(q.point1), ToPoint(q.point2)}; }
Curve ToCurve(const D2D1_POINT_2F& point) { return Line{ToPoint(point)}; }

} // namespace

PathSink::PathSink(PathGeometry* geometry) noexcept : m_geometry(Reference<PathGeometry>::Retain(geometry)) {}

PathSink::~PathSink() = default;

template <class Step>
void PathSink::Record(Step&& step) noexcept
{
    if (m_closed || FAILED(m_error))
        return;
    try {
        step();
    } catch (const std::bad_alloc&) {
        Fail(E_OUTOFMEMORY);
    }
}

void PathSink::Fail(HRESULT error) noexcept
{
    if (SUCCEEDED(m_error))
        m_error = error;
}

void PathSink::Add(const Curve& curve)
{
    if (!m_inFigure)
        return Fail(D2DERR_WRONG_STATE);
    m_path.figures.back().segments.push_back({curve, m_stroked});
}

template <class T, class Convert>
void PathSink::AddMany(const T* items, UINT32 count, Convert&& convert)
{
    Record([&] {
        if (items == nullptr && count > 0)
            return Fail(E_INVALIDARG);
        for (UINT32 i = 0; i < count; ++i)
            Add(convert(items[i]));
    });
}

void PathSink::SetFillMode(D2D1_FILL_MODE fillMode)
{
    Record([&] {
        if (m_inFigure || !m_path.figures.empty())
            return Fail(D2DERR_WRONG_STATE);
        if (fillMode > D2D1_FILL_MODE_WINDING)
            return Fail(E_INVALIDARG);
        m_path.fill = fillMode == D2D1_FILL_MODE_WINDING ? FillMode::Winding : FillMode::Alternate;
    });
}

void PathSink::SetSegmentFlags(D2D1_PATH_SEGMENT vertexFlags)
{
    Record([&] {
        if ((static_cast<UINT32>(vertexFlags) & ~KnownSegmentFlags) != 0)
            return Fail(E_INVALIDARG);
        m_stroked = (vertexFlags & D2D1_PATH_SEGMENT_FORCE_UNSTROKED) == 0;
    });
}

void PathSink::BeginFigure(D2D1_POINT_2F startPoint, D2D1_FIGURE_BEGIN figureBegin)
{
    Record([&] {
        if (m_inFigure)
            return Fail(D2DERR_WRONG_STATE);
        if (figureBegin > D2D1_FIGURE_BEGIN_HOLLOW)
            return Fail(E_INVALIDARG);
        m_path.figures.push_back({ToPoint(startPoint), {}, figureBegin == D2D1_FIGURE_BEGIN_FILLED, false});
        m_inFigure = true;
    });
}

void PathSink::AddLines(const D2D1_POINT_2F* points, UINT32 pointsCount)
{
    AddMany(points, pointsCount, [](const D2D1_POINT_2F& p) { return ToCurve(p); });
}

void PathSink::AddBeziers(const D2D1_BEZIER_SEGMENT* beziers, UINT32 beziersCount)
{
    AddMany(beziers, beziersCount, [](const D2D1_BEZIER_SEGMENT& b) { return ToCurve(b); });
}

void PathSink::AddLine(D2D1_POINT_2F point) { AddLines(&point, 1); }

void PathSink::AddBezier(const D2D1_BEZIER_SEGMENT* bezier) { AddBeziers(bezier, 1); }

void PathSink::AddQuadraticBezier(const D2D1_QUADRATIC_BEZIER_SEGMENT* bezier) { AddQuadraticBeziers(bezier, 1); }

void PathSink::AddQuadraticBeziers(const D2D1_QUADRATIC_BEZIER_SEGMENT* beziers, UINT32 beziersCount)
{
    AddMany(beziers, beziersCount, [](const D2D1_QUADRATIC_BEZIER_SEGMENT& q) { return ToCurve(q); });
}

void PathSink::AddArc(const D2D1_ARC_SEGMENT* arc)
{
    Record([&] {
        if (arc == nullptr || arc->sweepDirection > D2D1_SWEEP_DIRECTION_CLOCKWISE || arc->arcSize > D2D1_ARC_SIZE_LARGE)
            return Fail(E_INVALIDARG);
        Add(Arc{ToPoint(arc->point), arc->size.width, arc->size.height, arc->rotationAngle,
                arc->sweepDirection == D2D1_SWEEP_DIRECTION_CLOCKWISE, arc->arcSize == D2D1_ARC_SIZE_LARGE});
    });
}

void PathSink::EndFigure(D2D1_FIGURE_END figureEnd)
{
    Record([&] {
        if (!m_inFigure)
            return Fail(D2DERR_WRONG_STATE);
        if (figureEnd > D2D1_FIGURE_END_CLOSED)
            return Fail(E_INVALIDARG);
        m_path.figures.back().closed = figureEnd == D2D1_FIGURE_END_CLOSED;
        m_path.figures.back().closingStroked = m_stroked;
        m_inFigure = false;
    });
}

HRESULT PathSink::Close()
{
    return Guarded("ID2D1SimplifiedGeometrySink::Close", [&]() -> HRESULT {
        if (m_closed)
            return D2DERR_WRONG_STATE;
        if (m_inFigure)
            Fail(D2DERR_WRONG_STATE);
        m_closed = true;
        if (FAILED(m_error))
            return m_error;
        m_geometry->Receive(std::move(m_path));
        return S_OK;
    });
}

} // namespace StandIn::D2D::Geometry
