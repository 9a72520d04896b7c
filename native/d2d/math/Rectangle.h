// Implementation::D2D::Math::Rectangle<T>: two corners, converted to D2D_RECT_F or D2D_RECT_U.
#pragma once

#include "Point2D.h"

namespace Implementation::D2D::Math {

// Instances: float (D2D_RECT_F) and unsigned int (D2D_RECT_U). The corners are kept as given,
// unordered.
template <class T>
class Rectangle {
public:
    using D2D1Type = std::conditional_t<std::is_same_v<T, float>, D2D_RECT_F, D2D_RECT_U>;

    Rectangle() noexcept = default;
    Rectangle(const Point2D<T>& topLeft, const Point2D<T>& bottomRight) noexcept;
    Rectangle(const D2D1Type& src) noexcept;

    const Point2D<T>& topLeftPoint() const noexcept { return m_topLeft; }
    const Point2D<T>& bottomRightPoint() const noexcept { return m_bottomRight; }
    void setTopLeftPoint(const Point2D<T>& value) noexcept { m_topLeft = value; }
    void setBottomRightPoint(const Point2D<T>& value) noexcept { m_bottomRight = value; }

    D2D1Type ToD2D1() const noexcept;

private:
    Point2D<T> m_topLeft;
    Point2D<T> m_bottomRight;
};

extern template class Rectangle<float>;
extern template class Rectangle<unsigned int>;

} // namespace Implementation::D2D::Math
