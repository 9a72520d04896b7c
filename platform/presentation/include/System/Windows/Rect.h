// System::Windows::Rect: a rectangle as origin, width and height.
#pragma once

#include <System/Windows/Point.h>
#include <System/Windows/Size.h>

namespace System::Windows {

// A value type; a default instance is (0, 0, 0 x 0). Width and height are never negative except in
// Rect::Empty.
class Rect final {
public:
    constexpr Rect() noexcept = default;
    // ArgumentException when width or height is negative.
    Rect(double x, double y, double width, double height);
    // Rect::Empty when size is Size::Empty.
    Rect(const Point& location, const Size& size);
    // The smallest rectangle that holds both points.
    Rect(const Point& point1, const Point& point2) noexcept;
    // At (0, 0); Rect::Empty when size is Size::Empty.
    explicit Rect(const Size& size);

    // X and Y positive infinity, width and height negative infinity: no position, no area.
    static const Rect Empty;

    bool get_IsEmpty() const noexcept { return m_width < 0.0; }

    double get_X() const noexcept { return m_x; }
    // InvalidOperationException on Rect::Empty.
    void set_X(double value);
    double get_Y() const noexcept { return m_y; }
    // InvalidOperationException on Rect::Empty.
    void set_Y(double value);
    double get_Width() const noexcept { return m_width; }
    // ArgumentException for a negative value, InvalidOperationException on Rect::Empty.
    void set_Width(double value);
    double get_Height() const noexcept { return m_height; }
    // ArgumentException for a negative value, InvalidOperationException on Rect::Empty.
    void set_Height(double value);

    double get_Left() const noexcept { return m_x; }
    double get_Top() const noexcept { return m_y; }
    // X + Width; negative infinity for Rect::Empty.
    double get_Right() const noexcept;
    // Y + Height; negative infinity for Rect::Empty.
    double get_Bottom() const noexcept;

    friend constexpr bool operator==(const Rect&, const Rect&) noexcept = default;

private:
    struct EmptyTag {};
    constexpr explicit Rect(EmptyTag) noexcept;

    // Setting any field of Rect::Empty is refused.
    void CheckNotEmpty() const;

    double m_x = 0.0;
    double m_y = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
};

} // namespace System::Windows
