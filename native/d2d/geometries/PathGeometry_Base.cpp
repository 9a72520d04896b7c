#include "PathGeometry_Base.h"

#include "native/com/COMUtils.h"

namespace Implementation::D2D::Geometries {

using COM::COMUtils;

template <class T>
PathGeometry_Base<T>::PathGeometry_Base(const COM::Interface<T>& comInterface) noexcept : Geometry_Base<T>(comInterface)
{
}

template <class T>
PathGeometry_Base<T>::PathGeometry_Base(const PathGeometry_Base& src) noexcept = default;

template <class T>
PathGeometry_Base<T>& PathGeometry_Base<T>::operator=(const PathGeometry_Base& rhs) noexcept = default;

template <class T>
PathGeometry_Base<T>::~PathGeometry_Base() = default;

template <class T>
T* PathGeometry_Base<T>::Path() const noexcept
{
    return this->GetInterface().template get_type<T>();
}

template <class T>
T* PathGeometry_Base<T>::typed_interface() noexcept
{
    return Path();
}

template <class T>
const T* PathGeometry_Base<T>::typed_interface() const noexcept
{
    return Path();
}

template <class T>
unsigned int PathGeometry_Base<T>::GetFigureCount() const
{
    UINT32 count = 0;
    COMUtils::CheckResult(Path()->GetFigureCount(&count), L"D2D::PathGeometry_Base::GetFigureCount failed");
    return count;
}

template <class T>
unsigned int PathGeometry_Base<T>::GetSegmentCount() const
{
    UINT32 count = 0;
    COMUtils::CheckResult(Path()->GetSegmentCount(&count), L"D2D::PathGeometry_Base::GetSegmentCount failed");
    return count;
}

template <class T>
GeometrySink PathGeometry_Base<T>::Open()
{
    const COM::Interface<ID2D1GeometrySink> sink = COMUtils::Delivered<ID2D1GeometrySink>(
        [&](ID2D1GeometrySink** opened) { return Path()->Open(opened); }, L"D2D::PathGeometry_Base::Open failed");
    return GeometrySink(sink);
}

template <class T>
void PathGeometry_Base<T>::Stream(GeometrySink& geometrySink) const
{
    COMUtils::CheckResult(Path()->Stream(geometrySink.typed_interface()), L"D2D::PathGeometry_Base::Stream failed");
}

template class PathGeometry_Base<ID2D1PathGeometry>;

} // namespace Implementation::D2D::Geometries
