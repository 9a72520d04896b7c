// Implementation::D2D::Geometries::ISimplifiedGeometrySink: the sink geometry operations write into.
#pragma once

#include "native/com/Interface.h"
#include "native/d2d/math/BezierSegment.h"
#include "native/d2d/math/Point2D.h"

#include <d2d1.h>

#include <list>
#include <vector>

namespace Implementation::D2D::Geometries {

class ISimplifiedGeometrySink {
public:
    virtual ~ISimplifiedGeometrySink();
    // A counted holder of the Direct2D sink.
    virtual COM::Interface<ID2D1SimplifiedGeometrySink> ComInterface() const = 0;
    // Each is one Direct2D call with every element in container order (a count of 0 for none).
    virtual void AddBeziers(const std::vector<Math::BezierSegment<float>>& bezierSegments) = 0;
    virtual void AddBeziers(const std::list<Math::BezierSegment<float>>& bezierSegments) = 0;
    virtual void AddLines(const std::vector<Math::Point2D<float>>& points) = 0;
    virtual void AddLines(const std::list<Math::Point2D<float>>& points) = 0;
    virtual void BeginFigure(const Math::Point2D<float>& startPoint, D2D1_FIGURE_BEGIN figureBegin) = 0;
    // Throws com_runtime_error "D2D::Geometries::GeometrySink::Close failed".
    virtual void Close() = 0;
    virtual void EndFigure(D2D1_FIGURE_END figureEnd) = 0;
    virtual void SetFillMode(D2D1_FILL_MODE fillMode) = 0;
    virtual void SetSegmentFlags(D2D1_PATH_SEGMENT vertexFlags) = 0;

protected:
    ISimplifiedGeometrySink() noexcept = default;
    ISimplifiedGeometrySink(const ISimplifiedGeometrySink&) noexcept = default;
    ISimplifiedGeometrySink& operator=(const ISimplifiedGeometrySink&) noexcept = default;
};

} // namespace Implementation::D2D::Geometries
