// Implementation::D2D::Geometries::Geometry_Base<TGeometryInterface>: the geometry operations over
// one Direct2D geometry interface.
#pragma once

#include "IGeometry.h"

#include "native/d2d/resources/Resource.h"

#include <type_traits>

namespace Implementation::D2D::Geometries {

// Instances: the seven geometry interfaces. Arguments reach Direct2D in its own order.
template <class TGeometryInterface>
class Geometry_Base : public IGeometry, public Resources::Resource<TGeometryInterface> {
public:
    // Holds nothing. An ellipse geometry is only made from its interface, so its instance has none.
    Geometry_Base() noexcept
        requires(!std::is_same_v<TGeometryInterface, ID2D1EllipseGeometry>)
    = default;
    // Shares the geometry (one more reference).
    explicit Geometry_Base(const COM::Interface<TGeometryInterface>& comInterface) noexcept;
    Geometry_Base(const Geometry_Base& src) noexcept;
    Geometry_Base& operator=(const Geometry_Base& rhs) noexcept;
    ~Geometry_Base() override;

    COM::Interface<ID2D1Geometry> ComInterface() const override;

    void CombineWithGeometry(IGeometry& otherGeometry, CombineMode combineMode, float flatteningTolerance,
                             const Matrix& transform, ISimplifiedGeometrySink& sink) const override;
    void CombineWithGeometry(IGeometry& otherGeometry, CombineMode combineMode, const Matrix& transform,
                             ISimplifiedGeometrySink& sink) const override;
    void CombineWithGeometry(IGeometry& otherGeometry, CombineMode combineMode, float flatteningTolerance,
                             ISimplifiedGeometrySink& sink) const override;
    void CombineWithGeometry(IGeometry& otherGeometry, CombineMode combineMode,
                             ISimplifiedGeometrySink& sink) const override;

    D2D1_GEOMETRY_RELATION CompareWithGeometry(IGeometry& otherGeometry, float flatteningTolerance) const override;
    D2D1_GEOMETRY_RELATION CompareWithGeometry(IGeometry& otherGeometry, const Matrix& transform,
                                               float flatteningTolerance) const override;
    D2D1_GEOMETRY_RELATION CompareWithGeometry(IGeometry& otherGeometry) const override;
    D2D1_GEOMETRY_RELATION CompareWithGeometry(IGeometry& otherGeometry, const Matrix& transform) const override;

    float ComputeArea(float tolerance) const override;
    float ComputeArea() const override;
    float ComputeArea(const Matrix& worldTransform, float tolerance) const override;
    float ComputeArea(const Matrix& worldTransform) const override;

    float ComputeLength(float tolerance) const override;
    float ComputeLength() const override;
    float ComputeLength(const Matrix& worldTransform, float tolerance) const override;
    float ComputeLength(const Matrix& worldTransform) const override;

    void ComputePointAtLength(float length, const Matrix& worldTransform, float tolerance, Point& point,
                              Point& tangent) const override;
    void ComputePointAtLength(float length, const Matrix& worldTransform, Point& point, Point& tangent) const override;
    void ComputePointAtLength(float length, float tolerance, Point& point, Point& tangent) const override;
    void ComputePointAtLength(float length, Point& point, Point& tangent) const override;

    bool FillContainsPoint(const Point& point, const Matrix& worldTransform, float tolerance) const override;
    bool FillContainsPoint(const Point& point, float tolerance) const override;
    bool FillContainsPoint(const Point& point, const Matrix& worldTransform) const override;
    bool FillContainsPoint(const Point& point) const override;

    Math::Rectangle<float> GetBounds(const Matrix& worldTransform) const override;
    Math::Rectangle<float> GetBounds() const override;

    Math::Rectangle<float> GetWidendedBounds(float strokeWidth, const StrokeStyle& style,
                                             const Matrix& worldTransform) const override;
    Math::Rectangle<float> GetWidendedBounds(float strokeWidth, const Matrix& worldTransform) const override;
    Math::Rectangle<float> GetWidendedBounds(float strokeWidth, const StrokeStyle& style) const override;
    Math::Rectangle<float> GetWidendedBounds(float strokeWidth) const override;

    void Outline(const Matrix& worldTransform, float tolerance, ISimplifiedGeometrySink& sink) const override;
    void Outline(const Matrix& worldTransform, ISimplifiedGeometrySink& sink) const override;
    void Outline(float tolerance, ISimplifiedGeometrySink& sink) const override;
    void Outline(ISimplifiedGeometrySink& sink) const override;

    bool StrokeContainsPoint(const Point& point, float strokeWidth, const StrokeStyle& style, float tolerance,
                             const Matrix& worldTransform) const override;
    bool StrokeContainsPoint(const Point& point, float strokeWidth, float tolerance,
                             const Matrix& worldTransform) const override;
    bool StrokeContainsPoint(const Point& point, float strokeWidth, const StrokeStyle& style,
                             const Matrix& worldTransform) const override;
    bool StrokeContainsPoint(const Point& point, float strokeWidth, const Matrix& worldTransform) const override;
    bool StrokeContainsPoint(const Point& point, float strokeWidth, const StrokeStyle& style,
                             float tolerance) const override;
    bool StrokeContainsPoint(const Point& point, float strokeWidth, float tolerance) const override;
    bool StrokeContainsPoint(const Point& point, float strokeWidth, const StrokeStyle& style) const override;
    bool StrokeContainsPoint(const Point& point, float strokeWidth) const override;

    void Simplify(GeometrySimplification option, float tolerance, const Matrix& worldTransform,
                  ISimplifiedGeometrySink& sink) const override;
    void Simplify(GeometrySimplification option, const Matrix& worldTransform,
                  ISimplifiedGeometrySink& sink) const override;
    void Simplify(GeometrySimplification option, float tolerance, ISimplifiedGeometrySink& sink) const override;
    void Simplify(GeometrySimplification option, ISimplifiedGeometrySink& sink) const override;

    void Tessellate(float tolerance, const Matrix& worldTransform, ITessalationSink& sink) const override;
    void Tessellate(const Matrix& worldTransform, ITessalationSink& sink) const override;
    void Tessellate(float tolerance, ITessalationSink& sink) const override;
    void Tessellate(ITessalationSink& sink) const override;

    void Widen(float strokeWidth, const StrokeStyle& style, float tolerance, const Matrix& worldTransform,
               ISimplifiedGeometrySink& sink) const override;
    void Widen(float strokeWidth, const StrokeStyle& style, const Matrix& worldTransform,
               ISimplifiedGeometrySink& sink) const override;
    void Widen(float strokeWidth, float tolerance, const Matrix& worldTransform,
               ISimplifiedGeometrySink& sink) const override;
    void Widen(float strokeWidth, const Matrix& worldTransform, ISimplifiedGeometrySink& sink) const override;
    void Widen(float strokeWidth, const StrokeStyle& style, float tolerance,
               ISimplifiedGeometrySink& sink) const override;
    void Widen(float strokeWidth, const StrokeStyle& style, ISimplifiedGeometrySink& sink) const override;
    void Widen(float strokeWidth, float tolerance, ISimplifiedGeometrySink& sink) const override;
    void Widen(float strokeWidth, ISimplifiedGeometrySink& sink) const override;

    // The held pointer as a geometry; no reference added.
    ID2D1Geometry* typed_interface() const noexcept;

private:
    // One per Direct2D method, with every argument; a null transform or style passes NULL.
    void Combine(IGeometry& otherGeometry, CombineMode combineMode, const Matrix* transform, float tolerance,
                 ISimplifiedGeometrySink& sink) const;
    D2D1_GEOMETRY_RELATION Compare(IGeometry& otherGeometry, const Matrix* transform, float tolerance) const;
    float Area(const Matrix* worldTransform, float tolerance) const;
    float Length(const Matrix* worldTransform, float tolerance) const;
    void PointAtLength(float length, const Matrix* worldTransform, float tolerance, Point& point,
                       Point& tangent) const;
    bool FillContains(const Point& point, const Matrix* worldTransform, float tolerance) const;
    Math::Rectangle<float> Bounds(const Matrix* worldTransform) const;
    Math::Rectangle<float> WidenedBounds(float strokeWidth, ID2D1StrokeStyle* style,
                                         const Matrix* worldTransform) const;
    void OutlineInto(const Matrix* worldTransform, float tolerance, ISimplifiedGeometrySink& sink) const;
    bool StrokeContains(const Point& point, float strokeWidth, ID2D1StrokeStyle* style, const Matrix* worldTransform,
                        float tolerance) const;
    void SimplifyInto(GeometrySimplification option, const Matrix* worldTransform, float tolerance,
                      ISimplifiedGeometrySink& sink) const;
    void TessellateInto(const Matrix* worldTransform, float tolerance, ITessalationSink& sink) const;
    void WidenInto(float strokeWidth, ID2D1StrokeStyle* style, const Matrix* worldTransform, float tolerance,
                   ISimplifiedGeometrySink& sink) const;
};

extern template class Geometry_Base<ID2D1Geometry>;
extern template class Geometry_Base<ID2D1RectangleGeometry>;
extern template class Geometry_Base<ID2D1RoundedRectangleGeometry>;
extern template class Geometry_Base<ID2D1EllipseGeometry>;
extern template class Geometry_Base<ID2D1GeometryGroup>;
extern template class Geometry_Base<ID2D1TransformedGeometry>;
extern template class Geometry_Base<ID2D1PathGeometry>;

} // namespace Implementation::D2D::Geometries
