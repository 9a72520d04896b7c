#include "Resource.h"

namespace Implementation::D2D::Resources {

template <class T>
Resource<T>::Resource(const COM::Interface<T>& comInterface) noexcept : COM::ComObject<T>(comInterface)
{
}

template <class T>
Resource<T>::Resource(const Resource& src) noexcept = default;

template <class T>
Resource<T>& Resource<T>::operator=(const Resource& rhs) noexcept = default;

template <class T>
Resource<T>::~Resource() = default;

template class Resource<ID2D1Bitmap>;
template class Resource<ID2D1BitmapRenderTarget>;
template class Resource<ID2D1EllipseGeometry>;
template class Resource<ID2D1Geometry>;
template class Resource<ID2D1GeometryGroup>;
template class Resource<ID2D1Layer>;
template class Resource<ID2D1PathGeometry>;
template class Resource<ID2D1RectangleGeometry>;
template class Resource<ID2D1RenderTarget>;
template class Resource<ID2D1RoundedRectangleGeometry>;
template class Resource<ID2D1SolidColorBrush>;
template class Resource<ID2D1StrokeStyle>;
template class Resource<ID2D1TransformedGeometry>;

} // namespace Implementation::D2D::Resources
