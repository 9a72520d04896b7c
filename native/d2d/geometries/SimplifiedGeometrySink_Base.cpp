#include "SimplifiedGeometrySink_Base.h"

#include "native/com/COMUtils.h"

namespace Implementation::D2D::Geometries {

namespace {

// Copies the container, in order, into one contiguous array of Direct2D values.
template <class Container, class Convert>
auto Contiguous(const Container& elements, Convert convert)
{
    std::vector<decltype(convert(*elements.begin()))> converted;
    converted.reserve(elements.size());
    for (const auto& element : elements)
        converted.push_back(convert(element));
    return converted;
}

D2D1_POINT_2F PointOf(const Math::Point2D<float>& point) noexcept
{
    return point.ToD2D1();
}

D2D1_BEZIER_SEGMENT SegmentOf(const Math::BezierSegment<float>& segment) noexcept
{
    return segment.ToD2D1();
}

void AddLinesTo(ID2D1SimplifiedGeometrySink* sink, const std::vector<D2D1_POINT_2F>& points)
{
    sink->AddLines(points.data(), static_cast<UINT32>(points.size()));
}

void AddBeziersTo(ID2D1SimplifiedGeometrySink* sink, const std::vector<D2D1_BEZIER_SEGMENT>& segments)
{
    sink->AddBeziers(segments.data(), static_cast<UINT32>(segments.size()));
}

} // namespace

template <class T>
SimplifiedGeometrySink_Base<T>::SimplifiedGeometrySink_Base(const COM::Interface<T>& comInterface) noexcept
    : COM::ComObject<T>(comInterface)
{
}

template <class T>
SimplifiedGeometrySink_Base<T>::SimplifiedGeometrySink_Base(const SimplifiedGeometrySink_Base& src) noexcept = default;

template <class T>
SimplifiedGeometrySink_Base<T>& SimplifiedGeometrySink_Base<T>::operator=(
    const SimplifiedGeometrySink_Base& rhs) noexcept = default;

template <class T>
SimplifiedGeometrySink_Base<T>::~SimplifiedGeometrySink_Base() = default;

template <class T>
ID2D1SimplifiedGeometrySink* SimplifiedGeometrySink_Base<T>::typed_interface() const noexcept
{
    return this->GetInterface().template get_type<ID2D1SimplifiedGeometrySink>();
}

template <class T>
COM::Interface<ID2D1SimplifiedGeometrySink> SimplifiedGeometrySink_Base<T>::ComInterface() const
{
    return COM::Interface<ID2D1SimplifiedGeometrySink>(this->GetInterface());
}

template <class T>
void SimplifiedGeometrySink_Base<T>::AddBeziers(const std::vector<Math::BezierSegment<float>>& bezierSegments)
{
    AddBeziersTo(typed_interface(), Contiguous(bezierSegments, SegmentOf));
}

template <class T>
void SimplifiedGeometrySink_Base<T>::AddBeziers(const std::list<Math::BezierSegment<float>>& bezierSegments)
{
    AddBeziersTo(typed_interface(), Contiguous(bezierSegments, SegmentOf));
}

template <class T>
void SimplifiedGeometrySink_Base<T>::AddLines(const std::vector<Math::Point2D<float>>& points)
{
    AddLinesTo(typed_interface(), Contiguous(points, PointOf));
}

template <class T>
void SimplifiedGeometrySink_Base<T>::AddLines(const std::list<Math::Point2D<float>>& points)
{
    AddLinesTo(typed_interface(), Contiguous(points, PointOf));
}

template <class T>
void SimplifiedGeometrySink_Base<T>::BeginFigure(const Math::Point2D<float>& startPoint, D2D1_FIGURE_BEGIN figureBegin)
{
    typed_interface()->BeginFigure(startPoint.ToD2D1(), figureBegin);
}

template <class T>
void SimplifiedGeometrySink_Base<T>::Close()
{
    COM::COMUtils::CheckResult(typed_interface()->Close(), "D2D::Geometries::GeometrySink::Close failed");
}

template <class T>
void SimplifiedGeometrySink_Base<T>::EndFigure(D2D1_FIGURE_END figureEnd)
{
    typed_interface()->EndFigure(figureEnd);
}

template <class T>
void SimplifiedGeometrySink_Base<T>::SetFillMode(D2D1_FILL_MODE fillMode)
{
    typed_interface()->SetFillMode(fillMode);
}

template <class T>
void SimplifiedGeometrySink_Base<T>::SetSegmentFlags(D2D1_PATH_SEGMENT vertexFlags)
{
    typed_interface()->SetSegmentFlags(vertexFlags);
}

template class SimplifiedGeometrySink_Base<ID2D1SimplifiedGeometrySink>;
template class SimplifiedGeometrySink_Base<ID2D1GeometrySink>;

} // namespace Implementation::D2D::Geometries
