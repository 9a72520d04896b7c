#include "SinkWriter.h"

#include "Conversions.h"
#include "Flattening.h"
#include "Simplification.h"

namespace StandIn::D2D::Geometry {

namespace {

D2D1_BEZIER_SEGMENT ToBezier(const Cubic& c) { return {ToD2D(c.first), ToD2D(c.second), ToD2D(c.to)}; }

D2D1_ARC_SEGMENT ToArc(const Arc& a)
{
    return {ToD2D(a.to),
            {static_cast<FLOAT>(a.radiusX), static_cast<FLOAT>(a.radiusY)},
            static_cast<FLOAT>(a.rotation),
            a.clockwise ? D2D1_SWEEP_DIRECTION_CLOCKWISE : D2D1_SWEEP_DIRECTION_COUNTER_CLOCKWISE,
            a.large ? D2D1_ARC_SIZE_LARGE : D2D1_ARC_SIZE_SMALL};
}

} // namespace

void SinkWriter::WriteFillMode(const Path& path)
{
    m_sink->SetFillMode(path.fill == FillMode::Winding ? D2D1_FILL_MODE_WINDING : D2D1_FILL_MODE_ALTERNATE);
}

void SinkWriter::Write(const Path& path)
{
    // A simplified sink takes lines and cubics only.
    const Path written = m_full != nullptr ? path : Simplify(path, Simplification::CubicsAndLines, DefaultTolerance);
    for (const Figure& figure : written.figures)
        WriteFigure(figure);
}

void SinkWriter::WriteFigure(const Figure& figure)
{
    m_sink->BeginFigure(ToD2D(figure.start), figure.filled ? D2D1_FIGURE_BEGIN_FILLED : D2D1_FIGURE_BEGIN_HOLLOW);
    for (const Segment& segment : figure.segments) {
        SetStroked(segment.stroked);
        WriteSegment(segment);
    }
    SetStroked(figure.closingStroked);
    Flush();
    m_sink->EndFigure(figure.closed ? D2D1_FIGURE_END_CLOSED : D2D1_FIGURE_END_OPEN);
}

void SinkWriter::SetStroked(bool stroked)
{
    if (stroked == m_stroked)
        return;
    Flush();
    m_stroked = stroked;
    m_sink->SetSegmentFlags(stroked ? D2D1_PATH_SEGMENT_NONE : D2D1_PATH_SEGMENT_FORCE_UNSTROKED);
}

void SinkWriter::WriteSegment(const Segment& segment)
{
    struct Visitor {
        SinkWriter& writer;
        void operator()(const Line& c) const
        {
            if (!writer.m_beziers.empty())
                writer.Flush();
            writer.m_lines.push_back(ToD2D(c.to));
        }
        void operator()(const Cubic& c) const
        {
            if (!writer.m_lines.empty())
                writer.Flush();
            writer.m_beziers.push_back(ToBezier(c));
        }
        void operator()(const Quadratic& q) const
        {
            writer.Flush();
            const D2D1_QUADRATIC_BEZIER_SEGMENT quadratic{ToD2D(q.control), ToD2D(q.to)};
            writer.m_full->AddQuadraticBezier(&quadratic);
        }
        void operator()(const Arc& a) const
        {
            writer.Flush();
            const D2D1_ARC_SEGMENT arc = ToArc(a);
            writer.m_full->AddArc(&arc);
        }
    };
    std::visit(Visitor{*this}, segment.curve);
}

void SinkWriter::Flush()
{
    if (!m_lines.empty())
        m_sink->AddLines(m_lines.data(), static_cast<UINT32>(m_lines.size()));
    if (!m_beziers.empty())
        m_sink->AddBeziers(m_beziers.data(), static_cast<UINT32>(m_beziers.size()));
    m_lines.clear();
    m_beziers.clear();
}

} // namespace StandIn::D2D::Geometry
