// Writes figures into a caller's geometry sink.
#pragma once

#include "Path.h"

#include <d2d1.h>

#include <vector>

namespace StandIn::D2D::Geometry {

class SinkWriter {
public:
    // Lines and Beziers go to any sink; arcs and quadratics are written as they are only to a full
    // geometry sink (`full`, the same sink), else as cubics.
    explicit SinkWriter(ID2D1SimplifiedGeometrySink* sink, ID2D1GeometrySink* full = nullptr) noexcept
        : m_sink(sink), m_full(full)
    {
    }

    // Sets the sink's fill mode to the path's first: for geometries written to be read back as they are.
    void WriteFillMode(const Path& path);
    void Write(const Path& path);

private:
    void WriteFigure(const Figure& figure);
    void WriteSegment(const Segment& segment);
    void Flush();
    void SetStroked(bool stroked);

    ID2D1SimplifiedGeometrySink* m_sink;
    ID2D1GeometrySink* m_full;
    std::vector<D2D1_POINT_2F> m_lines;     // lines not yet written
    std::vector<D2D1_BEZIER_SEGMENT> m_beziers; // Beziers not yet written
    bool m_stroked = true;
};

} // namespace StandIn::D2D::Geometry
