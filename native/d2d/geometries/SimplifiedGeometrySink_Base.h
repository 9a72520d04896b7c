// Implementation::D2D::Geometries::SimplifiedGeometrySink_Base<T>: the sink operations over one sink
// interface.
#pragma once

#include "ISimplifiedGeometrySink.h"

#include "native/com/ComObject.h"

namespace Implementation::D2D::Geometries {

// Instances: ID2D1SimplifiedGeometrySink and ID2D1GeometrySink. Destruction releases the reference
// and does not close the sink.
template <class T>
class SimplifiedGeometrySink_Base : public ISimplifiedGeometrySink, public COM::ComObject<T> {
public:
    // Shares the sink (one more reference).
    explicit SimplifiedGeometrySink_Base(const COM::Interface<T>& comInterface) noexcept;
    SimplifiedGeometrySink_Base(const SimplifiedGeometrySink_Base& src) noexcept;
    SimplifiedGeometrySink_Base& operator=(const SimplifiedGeometrySink_Base& rhs) noexcept;
    ~SimplifiedGeometrySink_Base() override;

    COM::Interface<ID2D1SimplifiedGeometrySink> ComInterface() const override;
    void AddBeziers(const std::vector<Math::BezierSegment<float>>& bezierSegments) override;
    void AddBeziers(const std::list<Math::BezierSegment<float>>& bezierSegments) override;
    void AddLines(const std::vector<Math::Point2D<float>>& points) override;
    void AddLines(const std::list<Math::Point2D<float>>& points) override;
    void BeginFigure(const Math::Point2D<float>& startPoint, D2D1_FIGURE_BEGIN figureBegin) override;
    void Close() override;
    void EndFigure(D2D1_FIGURE_END figureEnd) override;
    void SetFillMode(D2D1_FILL_MODE fillMode) override;
    void SetSegmentFlags(D2D1_PATH_SEGMENT vertexFlags) override;

    // The held pointer as a simplified sink; no reference added.
    ID2D1SimplifiedGeometrySink* typed_interface() const noexcept;
};

extern template class SimplifiedGeometrySink_Base<ID2D1SimplifiedGeometrySink>;
extern template class SimplifiedGeometrySink_Base<ID2D1GeometrySink>;

} // namespace Implementation::D2D::Geometries
