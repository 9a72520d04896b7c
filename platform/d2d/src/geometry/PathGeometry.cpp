#include "PathGeometry.h"

#include "PathSink.h"
#include "SinkWriter.h"

#include <standin/MethodGuard.h>

#include <numeric>

namespace StandIn::D2D::Geometry {

HRESULT PathGeometry::Create(ID2D1Factory* factory, ID2D1PathGeometry** geometry)
{
    *geometry = new PathGeometry(factory);
    return S_OK;
}

HRESULT PathGeometry::Open(ID2D1GeometrySink** geometrySink)
{
    return Creating("ID2D1PathGeometry::Open", geometrySink, [&]() -> HRESULT {
        if (m_opened)
            return D2DERR_WRONG_STATE;
        *geometrySink = new PathSink(this);
        m_opened = true;
        return S_OK;
    });
}

HRESULT PathGeometry::Stream(ID2D1GeometrySink* geometrySink) const
{
    return Guarded("ID2D1PathGeometry::Stream", [&]() -> HRESULT {
        if (!m_closed)
            return D2DERR_WRONG_STATE;
        if (geometrySink == nullptr)
            return E_INVALIDARG;
        SinkWriter writer(geometrySink, geometrySink);
        writer.WriteFillMode(m_path);
        writer.Write(m_path);
        return S_OK;
    });
}

HRESULT PathGeometry::GetSegmentCount(UINT32* count) const
{
    return Guarded("ID2D1PathGeometry::GetSegmentCount", [&]() -> HRESULT {
        if (!m_closed)
            return D2DERR_WRONG_STATE;
        const size_t segments = std::accumulate(m_path.figures.begin(), m_path.figures.end(), size_t{0},
                                                [](size_t sum, const Figure& f) { return sum + f.segments.size(); });
        return Answer(count, static_cast<UINT32>(segments));
    });
}

HRESULT PathGeometry::GetFigureCount(UINT32* count) const
{
    return Guarded("ID2D1PathGeometry::GetFigureCount", [&]() -> HRESULT {
        if (!m_closed)
            return D2DERR_WRONG_STATE;
        return Answer(count, static_cast<UINT32>(m_path.figures.size()));
    });
}

void PathGeometry::Receive(Path path)
{
    m_path = std::move(path);
    m_closed = true;
}

} // namespace StandIn::D2D::Geometry
