#include "Geometry_Base.h"

#include "native/com/COMUtils.h"
#include "native/d2d/OptionalArgument.h"
#include "native/d2d/RawPointer.h"

namespace Implementation::D2D::Geometries {

using COM::COMUtils;
using COM::Interface;

namespace {

constexpr FLOAT DefaultTolerance = D2D1_DEFAULT_FLATTENING_TOLERANCE;

// "Geomtry" in the next two texts is the published spelling: do not correct it.
constexpr const wchar_t* CombineFailed = L"D2D::Geometry_Base<TGeometryInterface>::CombineWithGeomtry failed";
constexpr const wchar_t* CompareFailed = L"D2D::Geometry_Base<TGeometryInterface>::CompareWithGeomtry failed";
constexpr const wchar_t* AreaFailed = L"D2D::Geometry_Base<TGeometryInterface>::ComputeArea failed";
constexpr const wchar_t* LengthFailed = L"D2D::Geometry_Base<TGeometryInterface>::ComputeLength failed";
constexpr const wchar_t* PointAtLengthFailed = L"D2D::Geometry_Base<TGeometryInterface>::ComputePointAtLength failed";
constexpr const wchar_t* FillContainsFailed = L"D2D::Geometry_Base<TGeometryInterface>::FillContainsPoint failed";
constexpr const wchar_t* BoundsFailed = L"D2D::Geometry_Base<TGeometryInterface>::GetBounds failed";
constexpr const wchar_t* WidenedBoundsFailed = L"D2D::Geometry_Base<TGeometryInterface>::GetWidenedBounds failed";
constexpr const wchar_t* OutlineFailed = L"D2D::Geometry_Base<TGeometryInterface>::Outline failed";
constexpr const wchar_t* StrokeContainsFailed = L"D2D::Geometry_Base<TGeometryInterface>::StrokeContainsPoint failed";
constexpr const wchar_t* SimplifyFailed = L"D2D::Geometry_Base<TGeometryInterface>::Simplify failed";
// "Tessallate" is the published spelling: do not correct it.
constexpr const wchar_t* TessellateFailed = L"D2D::Geometry_Base<TGeometryInterface>::Tessallate failed";
constexpr const wchar_t* WidenFailed = L"D2D::Geometry_Base<TGeometryInterface>::Widen failed";

using TransformArgument = OptionalArgument<D2D1_MATRIX_3X2_F>;

} // namespace

template <class T>
Geometry_Base<T>::Geometry_Base(const Interface<T>& comInterface) noexcept : Resources::Resource<T>(comInterface)
{
}

template <class T>
Geometry_Base<T>::Geometry_Base(const Geometry_Base& src) noexcept = default;

template <class T>
Geometry_Base<T>& Geometry_Base<T>::operator=(const Geometry_Base& rhs) noexcept = default;

template <class T>
Geometry_Base<T>::~Geometry_Base() = default;

template <class T>
ID2D1Geometry* Geometry_Base<T>::typed_interface() const noexcept
{
    return this->GetInterface().template get_type<ID2D1Geometry>();
}

template <class T>
Interface<ID2D1Geometry> Geometry_Base<T>::ComInterface() const
{
    return Interface<ID2D1Geometry>(this->GetInterface());
}

// The full forms: counted copies of the sink and the other geometry live only for the call, so a
// failure throws after they are released.

template <class T>
void Geometry_Base<T>::Combine(IGeometry& otherGeometry, CombineMode combineMode, const Matrix* transform,
                               float tolerance, ISimplifiedGeometrySink& sink) const
{
    const TransformArgument matrix(transform);
    HRESULT hr;
    {
        const Interface<ID2D1SimplifiedGeometrySink> sinkCopy = sink.ComInterface();
        const Interface<ID2D1Geometry> other = otherGeometry.ComInterface();
        hr = typed_interface()->CombineWithGeometry(RawPointer(other), combineMode, matrix.get(), tolerance,
                                                    RawPointer(sinkCopy));
    }
    COMUtils::CheckResult(hr, CombineFailed);
}

template <class T>
D2D1_GEOMETRY_RELATION Geometry_Base<T>::Compare(IGeometry& otherGeometry, const Matrix* transform,
                                                 float tolerance) const
{
    const TransformArgument matrix(transform);
    D2D1_GEOMETRY_RELATION relation = D2D1_GEOMETRY_RELATION_UNKNOWN;
    HRESULT hr;
    {
        const Interface<ID2D1Geometry> other = otherGeometry.ComInterface();
        hr = typed_interface()->CompareWithGeometry(RawPointer(other), matrix.get(), tolerance, &relation);
    }
    COMUtils::CheckResult(hr, CompareFailed);
    return relation;
}

template <class T>
float Geometry_Base<T>::Area(const Matrix* worldTransform, float tolerance) const
{
    const TransformArgument matrix(worldTransform);
    FLOAT area = 0.0f;
    COMUtils::CheckResult(typed_interface()->ComputeArea(matrix.get(), tolerance, &area), AreaFailed);
    return area;
}

template <class T>
float Geometry_Base<T>::Length(const Matrix* worldTransform, float tolerance) const
{
    const TransformArgument matrix(worldTransform);
    FLOAT length = 0.0f;
    COMUtils::CheckResult(typed_interface()->ComputeLength(matrix.get(), tolerance, &length), LengthFailed);
    return length;
}

template <class T>
void Geometry_Base<T>::PointAtLength(float length, const Matrix* worldTransform, float tolerance, Point& point,
                                     Point& tangent) const
{
    const TransformArgument matrix(worldTransform);
    D2D1_POINT_2F found{};
    D2D1_POINT_2F unitTangent{};
    COMUtils::CheckResult(
        typed_interface()->ComputePointAtLength(length, matrix.get(), tolerance, &found, &unitTangent),
        PointAtLengthFailed);
    point.set(found);
    tangent.set(unitTangent);
}

template <class T>
bool Geometry_Base<T>::FillContains(const Point& point, const Matrix* worldTransform, float tolerance) const
{
    const TransformArgument matrix(worldTransform);
    BOOL contains = FALSE;
    COMUtils::CheckResult(typed_interface()->FillContainsPoint(point.ToD2D1(), matrix.get(), tolerance, &contains),
                          FillContainsFailed);
    return contains != FALSE;
}

template <class T>
Math::Rectangle<float> Geometry_Base<T>::Bounds(const Matrix* worldTransform) const
{
    const TransformArgument matrix(worldTransform);
    D2D1_RECT_F bounds{};
    COMUtils::CheckResult(typed_interface()->GetBounds(matrix.get(), &bounds), BoundsFailed);
    return Math::Rectangle<float>(bounds);
}

template <class T>
Math::Rectangle<float> Geometry_Base<T>::WidenedBounds(float strokeWidth, ID2D1StrokeStyle* style,
                                                       const Matrix* worldTransform) const
{
    const TransformArgument matrix(worldTransform);
    D2D1_RECT_F bounds{};
    COMUtils::CheckResult(typed_interface()->GetWidenedBounds(strokeWidth, style, matrix.get(),
                                                              DefaultTolerance, &bounds),
                          WidenedBoundsFailed);
    return Math::Rectangle<float>(bounds);
}

template <class T>
void Geometry_Base<T>::OutlineInto(const Matrix* worldTransform, float tolerance, ISimplifiedGeometrySink& sink) const
{
    const TransformArgument matrix(worldTransform);
    HRESULT hr;
    {
        const Interface<ID2D1SimplifiedGeometrySink> sinkCopy = sink.ComInterface();
        hr = typed_interface()->Outline(matrix.get(), tolerance, RawPointer(sinkCopy));
    }
    COMUtils::CheckResult(hr, OutlineFailed);
}

template <class T>
bool Geometry_Base<T>::StrokeContains(const Point& point, float strokeWidth, ID2D1StrokeStyle* style,
                                      const Matrix* worldTransform, float tolerance) const
{
    const TransformArgument matrix(worldTransform);
    BOOL contains = FALSE;
    COMUtils::CheckResult(typed_interface()->StrokeContainsPoint(point.ToD2D1(), strokeWidth, style,
                                                                 matrix.get(), tolerance, &contains),
                          StrokeContainsFailed);
    return contains != FALSE;
}

template <class T>
void Geometry_Base<T>::SimplifyInto(GeometrySimplification option, const Matrix* worldTransform, float tolerance,
                                    ISimplifiedGeometrySink& sink) const
{
    const TransformArgument matrix(worldTransform);
    HRESULT hr;
    {
        const Interface<ID2D1SimplifiedGeometrySink> sinkCopy = sink.ComInterface();
        hr = typed_interface()->Simplify(option, matrix.get(), tolerance, RawPointer(sinkCopy));
    }
    COMUtils::CheckResult(hr, SimplifyFailed);
}

template <class T>
void Geometry_Base<T>::TessellateInto(const Matrix* worldTransform, float tolerance, ITessalationSink& sink) const
{
    const TransformArgument matrix(worldTransform);
    HRESULT hr;
    {
        const Interface<ID2D1TessellationSink> sinkCopy = sink.ComInterface();
        hr = typed_interface()->Tessellate(matrix.get(), tolerance, RawPointer(sinkCopy));
    }
    COMUtils::CheckResult(hr, TessellateFailed);
}

template <class T>
void Geometry_Base<T>::WidenInto(float strokeWidth, ID2D1StrokeStyle* style, const Matrix* worldTransform,
                                 float tolerance, ISimplifiedGeometrySink& sink) const
{
    const TransformArgument matrix(worldTransform);
    HRESULT hr;
    {
        const Interface<ID2D1SimplifiedGeometrySink> sinkCopy = sink.ComInterface();
        hr = typed_interface()->Widen(strokeWidth, style, matrix.get(), tolerance,
                                      RawPointer(sinkCopy));
    }
    COMUtils::CheckResult(hr, WidenFailed);
}

// The overloads: each supplies the arguments it leaves out.

template <class T>
void Geometry_Base<T>::CombineWithGeometry(IGeometry& otherGeometry, CombineMode combineMode,
                                           float flatteningTolerance, const Matrix& transform,
                                           ISimplifiedGeometrySink& sink) const
{
    Combine(otherGeometry, combineMode, &transform, flatteningTolerance, sink);
}

template <class T>
void Geometry_Base<T>::CombineWithGeometry(IGeometry& otherGeometry, CombineMode combineMode, const Matrix& transform,
                                           ISimplifiedGeometrySink& sink) const
{
    Combine(otherGeometry, combineMode, &transform, DefaultTolerance, sink);
}

template <class T>
void Geometry_Base<T>::CombineWithGeometry(IGeometry& otherGeometry, CombineMode combineMode,
                                           float flatteningTolerance, ISimplifiedGeometrySink& sink) const
{
    Combine(otherGeometry, combineMode, nullptr, flatteningTolerance, sink);
}

template <class T>
void Geometry_Base<T>::CombineWithGeometry(IGeometry& otherGeometry, CombineMode combineMode,
                                           ISimplifiedGeometrySink& sink) const
{
    Combine(otherGeometry, combineMode, nullptr, DefaultTolerance, sink);
}

template <class T>
D2D1_GEOMETRY_RELATION Geometry_Base<T>::CompareWithGeometry(IGeometry& otherGeometry, float flatteningTolerance) const
{
    return Compare(otherGeometry, nullptr, flatteningTolerance);
}

template <class T>
D2D1_GEOMETRY_RELATION Geometry_Base<T>::CompareWithGeometry(IGeometry& otherGeometry, const Matrix& transform,
                                                             float flatteningTolerance) const
{
    return Compare(otherGeometry, &transform, flatteningTolerance);
}

template <class T>
D2D1_GEOMETRY_RELATION Geometry_Base<T>::CompareWithGeometry(IGeometry& otherGeometry) const
{
    return Compare(otherGeometry, nullptr, DefaultTolerance);
}

template <class T>
D2D1_GEOMETRY_RELATION Geometry_Base<T>::CompareWithGeometry(IGeometry& otherGeometry, const Matrix& transform) const
{
    return Compare(otherGeometry, &transform, DefaultTolerance);
}

template <class T>
float Geometry_Base<T>::ComputeArea(float tolerance) const
{
    return Area(nullptr, tolerance);
}

template <class T>
float Geometry_Base<T>::ComputeArea() const
{
    return Area(nullptr, DefaultTolerance);
}

template <class T>
float Geometry_Base<T>::ComputeArea(const Matrix& worldTransform, float tolerance) const
{
    return Area(&worldTransform, tolerance);
}

template <class T>
float Geometry_Base<T>::ComputeArea(const Matrix& worldTransform) const
{
    return Area(&worldTransform, DefaultTolerance);
}

template <class T>
float Geometry_Base<T>::ComputeLength(float tolerance) const
{
    return Length(nullptr, tolerance);
}

template <class T>
float Geometry_Base<T>::ComputeLength() const
{
    return Length(nullptr, DefaultTolerance);
}

template <class T>
float Geometry_Base<T>::ComputeLength(const Matrix& worldTransform, float tolerance) const
{
    return Length(&worldTransform, tolerance);
}

template <class T>
float Geometry_Base<T>::ComputeLength(const Matrix& worldTransform) const
{
    return Length(&worldTransform, DefaultTolerance);
}

template <class T>
void Geometry_Base<T>::ComputePointAtLength(float length, const Matrix& worldTransform, float tolerance, Point& point,
                                            Point& tangent) const
{
    PointAtLength(length, &worldTransform, tolerance, point, tangent);
}

template <class T>
void Geometry_Base<T>::ComputePointAtLength(float length, const Matrix& worldTransform, Point& point,
                                            Point& tangent) const
{
    PointAtLength(length, &worldTransform, DefaultTolerance, point, tangent);
}

template <class T>
void Geometry_Base<T>::ComputePointAtLength(float length, float tolerance, Point& point, Point& tangent) const
{
    PointAtLength(length, nullptr, tolerance, point, tangent);
}

template <class T>
void Geometry_Base<T>::ComputePointAtLength(float length, Point& point, Point& tangent) const
{
    PointAtLength(length, nullptr, DefaultTolerance, point, tangent);
}

template <class T>
bool Geometry_Base<T>::FillContainsPoint(const Point& point, const Matrix& worldTransform, float tolerance) const
{
    return FillContains(point, &worldTransform, tolerance);
}

template <class T>
bool Geometry_Base<T>::FillContainsPoint(const Point& point, float tolerance) const
{
    return FillContains(point, nullptr, tolerance);
}

template <class T>
bool Geometry_Base<T>::FillContainsPoint(const Point& point, const Matrix& worldTransform) const
{
    return FillContains(point, &worldTransform, DefaultTolerance);
}

template <class T>
bool Geometry_Base<T>::FillContainsPoint(const Point& point) const
{
    return FillContains(point, nullptr, DefaultTolerance);
}

template <class T>
Math::Rectangle<float> Geometry_Base<T>::GetBounds(const Matrix& worldTransform) const
{
    return Bounds(&worldTransform);
}

template <class T>
Math::Rectangle<float> Geometry_Base<T>::GetBounds() const
{
    return Bounds(nullptr);
}

template <class T>
Math::Rectangle<float> Geometry_Base<T>::GetWidendedBounds(float strokeWidth, const StrokeStyle& style,
                                                           const Matrix& worldTransform) const
{
    return WidenedBounds(strokeWidth, RawPointer(style), &worldTransform);
}

template <class T>
Math::Rectangle<float> Geometry_Base<T>::GetWidendedBounds(float strokeWidth, const Matrix& worldTransform) const
{
    return WidenedBounds(strokeWidth, nullptr, &worldTransform);
}

template <class T>
Math::Rectangle<float> Geometry_Base<T>::GetWidendedBounds(float strokeWidth, const StrokeStyle& style) const
{
    return WidenedBounds(strokeWidth, RawPointer(style), nullptr);
}

template <class T>
Math::Rectangle<float> Geometry_Base<T>::GetWidendedBounds(float strokeWidth) const
{
    return WidenedBounds(strokeWidth, nullptr, nullptr);
}

template <class T>
void Geometry_Base<T>::Outline(const Matrix& worldTransform, float tolerance, ISimplifiedGeometrySink& sink) const
{
    OutlineInto(&worldTransform, tolerance, sink);
}

template <class T>
void Geometry_Base<T>::Outline(const Matrix& worldTransform, ISimplifiedGeometrySink& sink) const
{
    OutlineInto(&worldTransform, DefaultTolerance, sink);
}

template <class T>
void Geometry_Base<T>::Outline(float tolerance, ISimplifiedGeometrySink& sink) const
{
    OutlineInto(nullptr, tolerance, sink);
}

template <class T>
void Geometry_Base<T>::Outline(ISimplifiedGeometrySink& sink) const
{
    OutlineInto(nullptr, DefaultTolerance, sink);
}

template <class T>
bool Geometry_Base<T>::StrokeContainsPoint(const Point& point, float strokeWidth, const StrokeStyle& style,
                                           float tolerance, const Matrix& worldTransform) const
{
    return StrokeContains(point, strokeWidth, RawPointer(style), &worldTransform, tolerance);
}

template <class T>
bool Geometry_Base<T>::StrokeContainsPoint(const Point& point, float strokeWidth, float tolerance,
                                           const Matrix& worldTransform) const
{
    return StrokeContains(point, strokeWidth, nullptr, &worldTransform, tolerance);
}

template <class T>
bool Geometry_Base<T>::StrokeContainsPoint(const Point& point, float strokeWidth, const StrokeStyle& style,
                                           const Matrix& worldTransform) const
{
    return StrokeContains(point, strokeWidth, RawPointer(style), &worldTransform, DefaultTolerance);
}

template <class T>
bool Geometry_Base<T>::StrokeContainsPoint(const Point& point, float strokeWidth, const Matrix& worldTransform) const
{
    return StrokeContains(point, strokeWidth, nullptr, &worldTransform, DefaultTolerance);
}

template <class T>
bool Geometry_Base<T>::StrokeContainsPoint(const Point& point, float strokeWidth, const StrokeStyle& style,
                                           float tolerance) const
{
    return StrokeContains(point, strokeWidth, RawPointer(style), nullptr, tolerance);
}

template <class T>
bool Geometry_Base<T>::StrokeContainsPoint(const Point& point, float strokeWidth, float tolerance) const
{
    return StrokeContains(point, strokeWidth, nullptr, nullptr, tolerance);
}

template <class T>
bool Geometry_Base<T>::StrokeContainsPoint(const Point& point, float strokeWidth, const StrokeStyle& style) const
{
    return StrokeContains(point, strokeWidth, RawPointer(style), nullptr, DefaultTolerance);
}

template <class T>
bool Geometry_Base<T>::StrokeContainsPoint(const Point& point, float strokeWidth) const
{
    return StrokeContains(point, strokeWidth, nullptr, nullptr, DefaultTolerance);
}

template <class T>
void Geometry_Base<T>::Simplify(GeometrySimplification option, float tolerance, const Matrix& worldTransform,
                                ISimplifiedGeometrySink& sink) const
{
    SimplifyInto(option, &worldTransform, tolerance, sink);
}

template <class T>
void Geometry_Base<T>::Simplify(GeometrySimplification option, const Matrix& worldTransform,
                                ISimplifiedGeometrySink& sink) const
{
    SimplifyInto(option, &worldTransform, DefaultTolerance, sink);
}

template <class T>
void Geometry_Base<T>::Simplify(GeometrySimplification option, float tolerance, ISimplifiedGeometrySink& sink) const
{
    SimplifyInto(option, nullptr, tolerance, sink);
}

template <class T>
void Geometry_Base<T>::Simplify(GeometrySimplification option, ISimplifiedGeometrySink& sink) const
{
    SimplifyInto(option, nullptr, DefaultTolerance, sink);
}

template <class T>
void Geometry_Base<T>::Tessellate(float tolerance, const Matrix& worldTransform, ITessalationSink& sink) const
{
    TessellateInto(&worldTransform, tolerance, sink);
}

template <class T>
void Geometry_Base<T>::Tessellate(const Matrix& worldTransform, ITessalationSink& sink) const
{
    TessellateInto(&worldTransform, DefaultTolerance, sink);
}

template <class T>
void Geometry_Base<T>::Tessellate(float tolerance, ITessalationSink& sink) const
{
    TessellateInto(nullptr, tolerance, sink);
}

template <class T>
void Geometry_Base<T>::Tessellate(ITessalationSink& sink) const
{
    TessellateInto(nullptr, DefaultTolerance, sink);
}

template <class T>
void Geometry_Base<T>::Widen(float strokeWidth, const StrokeStyle& style, float tolerance, const Matrix& worldTransform,
                             ISimplifiedGeometrySink& sink) const
{
    WidenInto(strokeWidth, RawPointer(style), &worldTransform, tolerance, sink);
}

template <class T>
void Geometry_Base<T>::Widen(float strokeWidth, const StrokeStyle& style, const Matrix& worldTransform,
                             ISimplifiedGeometrySink& sink) const
{
    WidenInto(strokeWidth, RawPointer(style), &worldTransform, DefaultTolerance, sink);
}

template <class T>
void Geometry_Base<T>::Widen(float strokeWidth, float tolerance, const Matrix& worldTransform,
                             ISimplifiedGeometrySink& sink) const
{
    WidenInto(strokeWidth, nullptr, &worldTransform, tolerance, sink);
}

template <class T>
void Geometry_Base<T>::Widen(float strokeWidth, const Matrix& worldTransform, ISimplifiedGeometrySink& sink) const
{
    WidenInto(strokeWidth, nullptr, &worldTransform, DefaultTolerance, sink);
}

template <class T>
void Geometry_Base<T>::Widen(float strokeWidth, const StrokeStyle& style, float tolerance,
                             ISimplifiedGeometrySink& sink) const
{
    WidenInto(strokeWidth, RawPointer(style), nullptr, tolerance, sink);
}

template <class T>
void Geometry_Base<T>::Widen(float strokeWidth, const StrokeStyle& style, ISimplifiedGeometrySink& sink) const
{
    WidenInto(strokeWidth, RawPointer(style), nullptr, DefaultTolerance, sink);
}

template <class T>
void Geometry_Base<T>::Widen(float strokeWidth, float tolerance, ISimplifiedGeometrySink& sink) const
{
    WidenInto(strokeWidth, nullptr, nullptr, tolerance, sink);
}

template <class T>
void Geometry_Base<T>::Widen(float strokeWidth, ISimplifiedGeometrySink& sink) const
{
    WidenInto(strokeWidth, nullptr, nullptr, DefaultTolerance, sink);
}

template class Geometry_Base<ID2D1Geometry>;
template class Geometry_Base<ID2D1RectangleGeometry>;
template class Geometry_Base<ID2D1RoundedRectangleGeometry>;
template class Geometry_Base<ID2D1EllipseGeometry>;
template class Geometry_Base<ID2D1GeometryGroup>;
template class Geometry_Base<ID2D1TransformedGeometry>;
template class Geometry_Base<ID2D1PathGeometry>;

} // namespace Implementation::D2D::Geometries
