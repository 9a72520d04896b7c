// Implementation::D2D::Geometries::IGeometry: the geometry that drawing code compares and combines.
#pragma once

#include "CombineMode.h"
#include "GeometrySimplification.h"
#include "ISimplifiedGeometrySink.h"
#include "ITessalationSink.h"

#include "native/com/Interface.h"
#include "native/d2d/math/Matrix.h"
#include "native/d2d/math/Point2D.h"
#include "native/d2d/math/Rectangle.h"

#include <d2d1.h>

namespace Implementation::D2D::Geometries {

// An overload without a flattening tolerance passes Direct2D's default 0.25; one without a transform
// or stroke style passes NULL. Each operation throws com_runtime_error with its text when Direct2D
// fails. The transform of CombineWithGeometry and CompareWithGeometry is the other geometry's.
class IGeometry {
public:
    using Matrix = Math::Matrix<float, 3, 2>;
    using StrokeStyle = COM::Interface<ID2D1StrokeStyle>;
    using Point = Math::Point2D<float>;

    virtual ~IGeometry();

    // A counted holder of the Direct2D geometry.
    virtual COM::Interface<ID2D1Geometry> ComInterface() const = 0;

    virtual void CombineWithGeometry(IGeometry& otherGeometry, CombineMode combineMode, float flatteningTolerance,
                                     const Matrix& transform, ISimplifiedGeometrySink& sink) const = 0;
    virtual void CombineWithGeometry(IGeometry& otherGeometry, CombineMode combineMode, const Matrix& transform,
                                     ISimplifiedGeometrySink& sink) const = 0;
    virtual void CombineWithGeometry(IGeometry& otherGeometry, CombineMode combineMode, float flatteningTolerance,
                                     ISimplifiedGeometrySink& sink) const = 0;
    virtual void CombineWithGeometry(IGeometry& otherGeometry, CombineMode combineMode,
                                     ISimplifiedGeometrySink& sink) const = 0;

    // This geometry against the other.
    virtual D2D1_GEOMETRY_RELATION CompareWithGeometry(IGeometry& otherGeometry, float flatteningTolerance) const = 0;
    virtual D2D1_GEOMETRY_RELATION CompareWithGeometry(IGeometry& otherGeometry, const Matrix& transform,
                                                       float flatteningTolerance) const = 0;
    virtual D2D1_GEOMETRY_RELATION CompareWithGeometry(IGeometry& otherGeometry) const = 0;
    virtual D2D1_GEOMETRY_RELATION CompareWithGeometry(IGeometry& otherGeometry, const Matrix& transform) const = 0;

    virtual float ComputeArea(float tolerance) const = 0;
    virtual float ComputeArea() const = 0;
    virtual float ComputeArea(const Matrix& worldTransform, float tolerance) const = 0;
    virtual float ComputeArea(const Matrix& worldTransform) const = 0;

    virtual float ComputeLength(float tolerance) const = 0;
    virtual float ComputeLength() const = 0;
    virtual float ComputeLength(const Matrix& worldTransform, float tolerance) const = 0;
    virtual float ComputeLength(const Matrix& worldTransform) const = 0;

    // Writes point and tangent only when Direct2D succeeds.
    virtual void ComputePointAtLength(float length, const Matrix& worldTransform, float tolerance, Point& point,
                                      Point& tangent) const = 0;
    virtual void ComputePointAtLength(float length, const Matrix& worldTransform, Point& point,
                                      Point& tangent) const = 0;
    virtual void ComputePointAtLength(float length, float tolerance, Point& point, Point& tangent) const = 0;
    virtual void ComputePointAtLength(float length, Point& point, Point& tangent) const = 0;

    virtual bool FillContainsPoint(const Point& point, const Matrix& worldTransform, float tolerance) const = 0;
    virtual bool FillContainsPoint(const Point& point, float tolerance) const = 0;
    virtual bool FillContainsPoint(const Point& point, const Matrix& worldTransform) const = 0;
    virtual bool FillContainsPoint(const Point& point) const = 0;

    virtual Math::Rectangle<float> GetBounds(const Matrix& worldTransform) const = 0;
    virtual Math::Rectangle<float> GetBounds() const = 0;

    // Always with the flattening tolerance 0.25.
    // "Widended" is the published spelling of the name: do not correct it.
    virtual Math::Rectangle<float> GetWidendedBounds(float strokeWidth, const StrokeStyle& style,
                                                     const Matrix& worldTransform) const = 0;
    virtual Math::Rectangle<float> GetWidendedBounds(float strokeWidth, const Matrix& worldTransform) const = 0;
    virtual Math::Rectangle<float> GetWidendedBounds(float strokeWidth, const StrokeStyle& style) const = 0;
    virtual Math::Rectangle<float> GetWidendedBounds(float strokeWidth) const = 0;

    virtual void Outline(const Matrix& worldTransform, float tolerance, ISimplifiedGeometrySink& sink) const = 0;
    virtual void Outline(const Matrix& worldTransform, ISimplifiedGeometrySink& sink) const = 0;
    virtual void Outline(float tolerance, ISimplifiedGeometrySink& sink) const = 0;
    virtual void Outline(ISimplifiedGeometrySink& sink) const = 0;

    virtual bool StrokeContainsPoint(const Point& point, float strokeWidth, const StrokeStyle& style, float tolerance,
                                     const Matrix& worldTransform) const = 0;
    virtual bool StrokeContainsPoint(const Point& point, float strokeWidth, float tolerance,
                                     const Matrix& worldTransform) const = 0;
    virtual bool StrokeContainsPoint(const Point& point, float strokeWidth, const StrokeStyle& style,
                                     const Matrix& worldTransform) const = 0;
    virtual bool StrokeContainsPoint(const Point& point, float strokeWidth, const Matrix& worldTransform) const = 0;
    virtual bool StrokeContainsPoint(const Point& point, float strokeWidth, const StrokeStyle& style,
                                     float tolerance) const = 0;
    virtual bool StrokeContainsPoint(const Point& point, float strokeWidth, float tolerance) const = 0;
    virtual bool StrokeContainsPoint(const Point& point, float strokeWidth, const StrokeStyle& style) const = 0;
    virtual bool StrokeContainsPoint(const Point& point, float strokeWidth) const = 0;

    virtual void Simplify(GeometrySimplification option, float tolerance, const Matrix& worldTransform,
                          ISimplifiedGeometrySink& sink) const = 0;
    virtual void Simplify(GeometrySimplification option, const Matrix& worldTransform,
                          ISimplifiedGeometrySink& sink) const = 0;
    virtual void Simplify(GeometrySimplification option, float tolerance, ISimplifiedGeometrySink& sink) const = 0;
    virtual void Simplify(GeometrySimplification option, ISimplifiedGeometrySink& sink) const = 0;

    virtual void Tessellate(float tolerance, const Matrix& worldTransform, ITessalationSink& sink) const = 0;
    virtual void Tessellate(const Matrix& worldTransform, ITessalationSink& sink) const = 0;
    virtual void Tessellate(float tolerance, ITessalationSink& sink) const = 0;
    virtual void Tessellate(ITessalationSink& sink) const = 0;

    virtual void Widen(float strokeWidth, const StrokeStyle& style, float tolerance, const Matrix& worldTransform,
                       ISimplifiedGeometrySink& sink) const = 0;
    virtual void Widen(float strokeWidth, const StrokeStyle& style, const Matrix& worldTransform,
                       ISimplifiedGeometrySink& sink) const = 0;
    virtual void Widen(float strokeWidth, float tolerance, const Matrix& worldTransform,
                       ISimplifiedGeometrySink& sink) const = 0;
    virtual void Widen(float strokeWidth, const Matrix& worldTransform, ISimplifiedGeometrySink& sink) const = 0;
    virtual void Widen(float strokeWidth, const StrokeStyle& style, float tolerance,
                       ISimplifiedGeometrySink& sink) const = 0;
    virtual void Widen(float strokeWidth, const StrokeStyle& style, ISimplifiedGeometrySink& sink) const = 0;
    virtual void Widen(float strokeWidth, float tolerance, ISimplifiedGeometrySink& sink) const = 0;
    virtual void Widen(float strokeWidth, ISimplifiedGeometrySink& sink) const = 0;

protected:
    IGeometry() noexcept = default;
    IGeometry(const IGeometry&) noexcept = default;
    IGeometry& operator=(const IGeometry&) noexcept = default;
};

} // namespace Implementation::D2D::Geometries
