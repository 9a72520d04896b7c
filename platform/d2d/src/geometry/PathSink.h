// The sink that fills a path geometry. A call out of order puts it in error: later calls are ignored
// and Close reports the error; only a Close without error gives the geometry its figures.
#pragma once

#include "Path.h"

#include <d2d1.h>
#include <standin/Object.h>
#include <standin/Reference.h>

namespace StandIn::D2D::Geometry {

class PathGeometry;

class PathSink final : public Object<ID2D1GeometrySink> {
public:
    explicit PathSink(PathGeometry* geometry) noexcept;
    ~PathSink() override;

    // Only before the first figure.
    void SetFillMode(D2D1_FILL_MODE fillMode) override;
    // For the segments added after it.
    void SetSegmentFlags(D2D1_PATH_SEGMENT vertexFlags) override;
    void BeginFigure(D2D1_POINT_2F startPoint, D2D1_FIGURE_BEGIN figureBegin) override;
    void AddLines(const D2D1_POINT_2F* points, UINT32 pointsCount) override;
    void AddBeziers(const D2D1_BEZIER_SEGMENT* beziers, UINT32 beziersCount) override;
    void EndFigure(D2D1_FIGURE_END figureEnd) override;
    // Once; D2DERR_WRONG_STATE after, or with a figure still open.
    HRESULT Close() override;

    void AddLine(D2D1_POINT_2F point) override;
    void AddBezier(const D2D1_BEZIER_SEGMENT* bezier) override;
    void AddQuadraticBezier(const D2D1_QUADRATIC_BEZIER_SEGMENT* bezier) override;
    void AddQuadraticBeziers(const D2D1_QUADRATIC_BEZIER_SEGMENT* beziers, UINT32 beziersCount) override;
    void AddArc(const D2D1_ARC_SEGMENT* arc) override;

private:
    // Runs a step unless the sink has failed or closed; a step that cannot allocate fails the sink.
    template <class Step>
    void Record(Step&& step) noexcept;
    void Fail(HRESULT error) noexcept;
    void Add(const Curve& curve);
    template <class T, class Convert>
    void AddMany(const T* items, UINT32 count, Convert&& convert);

    Reference<PathGeometry> m_geometry;
    Path m_path;
    bool m_inFigure = false;
    bool m_stroked = true;
    bool m_closed = false;
    HRESULT m_error = S_OK;
};

} // namespace StandIn::D2D::Geometry
