// D2D::Types::D2DRectangleU: a rectangle by its two corners, in unsigned coordinates.
#pragma once

#include "D2DPoint2U.h"
#include "D2DSize2U.h"

#include <cstdint>

namespace System::Windows {
class Rect;
}

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// A value type; a default instance has both corners at (0, 0). Nothing orders the corners;
// arithmetic is modulo 2^32.
class D2DRectangleU final {
public:
    constexpr D2DRectangleU() noexcept = default;
    constexpr D2DRectangleU(std::uint32_t left, std::uint32_t top, std::uint32_t right, std::uint32_t bottom) noexcept
        : m_topLeftPoint(left, top), m_bottomRightPoint(right, bottom)
    {
    }
    constexpr D2DRectangleU(const D2DPoint2U& topLeftPoint, const D2DPoint2U& bottomRightPoint) noexcept
        : m_topLeftPoint(topLeftPoint), m_bottomRightPoint(bottomRightPoint)
    {
    }
    // The bottom-right corner is the top-left corner plus width and height.
    constexpr D2DRectangleU(const D2DPoint2U& topLeftPoint, const D2DSize2U& size) noexcept
        : m_topLeftPoint(topLeftPoint)
    {
        set_Size(size);
    }
    // Left, Top, Right and Bottom of rect, each truncated towards zero to an unsigned integer: a
    // negative or NaN coordinate gives 0, one beyond the range the largest unsigned value.
    explicit D2DRectangleU(const System::Windows::Rect& rect) noexcept;

    constexpr D2DPoint2U& get_TopLeftPoint() noexcept { return m_topLeftPoint; }
    constexpr const D2DPoint2U& get_TopLeftPoint() const noexcept { return m_topLeftPoint; }
    constexpr void set_TopLeftPoint(const D2DPoint2U& value) noexcept { m_topLeftPoint = value; }
    constexpr D2DPoint2U& get_BottomRightPoint() noexcept { return m_bottomRightPoint; }
    constexpr const D2DPoint2U& get_BottomRightPoint() const noexcept { return m_bottomRightPoint; }
    constexpr void set_BottomRightPoint(const D2DPoint2U& value) noexcept { m_bottomRightPoint = value; }

    // (right - left, bottom - top).
    constexpr D2DSize2U get_Size() const noexcept
    {
        return {m_bottomRightPoint.get_X() - m_topLeftPoint.get_X(),
                m_bottomRightPoint.get_Y() - m_topLeftPoint.get_Y()};
    }
    // Moves the bottom-right corner; the top-left corner stays.
    constexpr void set_Size(const D2DSize2U& value) noexcept
    {
        m_bottomRightPoint = {m_topLeftPoint.get_X() + value.get_Width(), m_topLeftPoint.get_Y() + value.get_Height()};
    }

private:
    D2DPoint2U m_topLeftPoint;
    D2DPoint2U m_bottomRightPoint;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
