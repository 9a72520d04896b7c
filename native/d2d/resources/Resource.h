// Implementation::D2D::Resources::Resource<T>: the base of every Direct2D resource wrapper.
#pragma once

#include "native/com/ComObject.h"

#include <d2d1.h>

namespace Implementation::D2D::Resources {

// One instance per wrapped resource interface; each holds exactly one counted reference.
template <class T>
class Resource : public COM::ComObject<T> {
public:
    Resource() noexcept = default;
    // Shares the resource (one more reference).
    explicit Resource(const COM::Interface<T>& comInterface) noexcept;
    Resource(const Resource& src) noexcept;
    Resource& operator=(const Resource& rhs) noexcept;
    ~Resource() override;
};

extern template class Resource<ID2D1Bitmap>;
extern template class Resource<ID2D1BitmapRenderTarget>;
extern template class Resource<ID2D1EllipseGeometry>;
extern template class Resource<ID2D1Geometry>;
extern template class Resource<ID2D1GeometryGroup>;
extern template class Resource<ID2D1Layer>;
extern template class Resource<ID2D1PathGeometry>;
extern template class Resource<ID2D1RectangleGeometry>;
extern template class Resource<ID2D1RenderTarget>;
extern template class Resource<ID2D1RoundedRectangleGeometry>;
extern template class Resource<ID2D1SolidColorBrush>;
extern template class Resource<ID2D1StrokeStyle>;
extern template class Resource<ID2D1TransformedGeometry>;

} // namespace Implementation::D2D::Resources
