// D2D::Types::D2DRectangleF: a rectangle by its two corners, in float coordinates.
#pragma once

#include "D2DPoint2F.h"
#include "D2DSize2F.h"

namespace System::Windows {
class Rect;
}

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// A value type; a default instance has both corners at (0, 0). Nothing orders the corners.
class D2DRectangleF final {
public:
    constexpr D2DRectangleF() noexcept = default;
    constexpr D2DRectangleF(float left, float top, float right, float bottom) noexcept
        : m_topLeftPoint(left, top), m_bottomRightPoint(right, bottom)
    {
    }
    constexpr D2DRectangleF(const D2DPoint2F& topLeftPoint, const D2DPoint2F& bottomRightPoint) noexcept
        : m_topLeftPoint(topLeftPoint), m_bottomRightPoint(bottomRightPoint)
    {
    }
    // The bottom-right corner is the top-left corner plus width and height.
    constexpr D2DRectangleF(const D2DPoint2F& topLeftPoint, const D2DSize2F& size) noexcept
        : m_topLeftPoint(topLeftPoint)
    {
        set_Size(size);
    }
    // Left, Top, Right and Bottom of rect, each as a float.
    explicit D2DRectangleF(const System::Windows::Rect& rect) noexcept;

    constexpr D2DPoint2F& get_TopLeftPoint() noexcept { return m_topLeftPoint; }
    constexpr const D2DPoint2F& get_TopLeftPoint() const noexcept { return m_topLeftPoint; }
    constexpr void set_TopLeftPoint(const D2DPoint2F& value) noexcept { m_topLeftPoint = value; }
    constexpr D2DPoint2F& get_BottomRightPoint() noexcept { return m_bottomRightPoint; }
    constexpr const D2DPoint2F& get_BottomRightPoint() const noexcept { return m_bottomRightPoint; }
    constexpr void set_BottomRightPoint(const D2DPoint2F& value) noexcept { m_bottomRightPoint = value; }

    // (right - left, bottom - top).
    constexpr D2DSize2F get_Size() const noexcept
    {
        return {m_bottomRightPoint.get_X() - m_topLeftPoint.get_X(),
                m_bottomRightPoint.get_Y() - m_topLeftPoint.get_Y()};
    }
    // Moves the bottom-right corner; the top-left corner stays.
    constexpr void set_Size(const D2DSize2F& value) noexcept
    {
        m_bottomRightPoint = {m_topLeftPoint.get_X() + value.get_Width(), m_topLeftPoint.get_Y() + value.get_Height()};
    }

private:
    D2DPoint2F m_topLeftPoint;
    D2DPoint2F m_bottomRightPoint;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
