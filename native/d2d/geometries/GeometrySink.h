// Implementation::D2D::Geometries::GeometrySink: the sink a path geometry is written through.
#pragma once

#include "SimplifiedGeometrySink_Base.h"

#include <boost/multi_array.hpp>

namespace Implementation::D2D::Geometries {

class GeometrySink : public SimplifiedGeometrySink_Base<ID2D1GeometrySink> {
public:
    // Shares the sink (one more reference).
    explicit GeometrySink(const COM::Interface<ID2D1GeometrySink>& comInterface) noexcept;
    GeometrySink(const GeometrySink& src) noexcept;
    GeometrySink& operator=(const GeometrySink& rhs) noexcept;
    ~GeometrySink() override;

    virtual void AddArc(const D2D1_ARC_SEGMENT& arc);
    virtual void AddBezier(const D2D1_BEZIER_SEGMENT& segment);
    virtual void AddLine(const D2D_POINT_2F& point);
    virtual void AddQuadraticBezier(const D2D1_QUADRATIC_BEZIER_SEGMENT& segment);
    // One call with every segment of the array.
    virtual void AddQuatradicBeziers(const boost::multi_array<D2D1_QUADRATIC_BEZIER_SEGMENT, 1>& segments);

    // The held pointer; no reference added.
    ID2D1GeometrySink* typed_interface() const noexcept;
};

} // namespace Implementation::D2D::Geometries
