// The methods every Direct2D geometry shares, served by the geometry engine on the geometry's figures.
#pragma once

#include "FigureSource.h"

#include "../GeometrySource.h"
#include "../Resource.h"

#include <d2d1.h>

namespace StandIn::D2D::Geometry {

// Instances: the rectangle, rounded-rectangle, ellipse, group, transformed and path geometries.
template <class Interface>
class GeometryObject : public Resource<Interface>, public FigureSource, public GeometrySource {
public:
    explicit GeometryObject(ID2D1Factory* factory) noexcept : Resource<Interface>(factory) {}

    HRESULT GetBounds(const D2D1_MATRIX_3X2_F* worldTransform, D2D1_RECT_F* bounds) const override;
    HRESULT GetWidenedBounds(FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle, const D2D1_MATRIX_3X2_F* worldTransform,
                             FLOAT flatteningTolerance, D2D1_RECT_F* bounds) const override;
    HRESULT StrokeContainsPoint(D2D1_POINT_2F point, FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle,
                                const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                                BOOL* contains) const override;
    HRESULT FillContainsPoint(D2D1_POINT_2F point, const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                              BOOL* contains) const override;
    HRESULT CompareWithGeometry(ID2D1Geometry* inputGeometry, const D2D1_MATRIX_3X2_F* inputGeometryTransform,
                                FLOAT flatteningTolerance, D2D1_GEOMETRY_RELATION* relation) const override;
    HRESULT Simplify(D2D1_GEOMETRY_SIMPLIFICATION_OPTION simplificationOption, const D2D1_MATRIX_3X2_F* worldTransform,
                     FLOAT flatteningTolerance, ID2D1SimplifiedGeometrySink* geometrySink) const override;
    // The triangles are appended to the sink, which the caller closes.
    HRESULT Tessellate(const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                       ID2D1TessellationSink* tessellationSink) const override;
    HRESULT CombineWithGeometry(ID2D1Geometry* inputGeometry, D2D1_COMBINE_MODE combineMode,
                                const D2D1_MATRIX_3X2_F* inputGeometryTransform, FLOAT flatteningTolerance,
                                ID2D1SimplifiedGeometrySink* geometrySink) const override;
    HRESULT Outline(const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                    ID2D1SimplifiedGeometrySink* geometrySink) const override;
    HRESULT ComputeArea(const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance, FLOAT* area) const override;
    HRESULT ComputeLength(const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                          FLOAT* length) const override;
    // An empty geometry answers the point (0, 0) and a zero tangent.
    HRESULT ComputePointAtLength(FLOAT length, const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                                 D2D1_POINT_2F* point, D2D1_POINT_2F* unitTangentVector) const override;
    HRESULT Widen(FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle, const D2D1_MATRIX_3X2_F* worldTransform,
                  FLOAT flatteningTolerance, ID2D1SimplifiedGeometrySink* geometrySink) const override;

    // For the render target: a geometry that cannot be used yet (an unclosed path) has no figures.
    void AppendFillPath(DrawnPath& path) const override;
    D2D::Shape StrokedShape() const override;
    D2D1_FILL_MODE FillMode() const override;
};

} // namespace StandIn::D2D::Geometry
