// System::Windows::Point: an x and y coordinate pair.
#pragma once

namespace System::Windows {

// A value type; a default instance is (0, 0).
class Point final {
public:
    constexpr Point() noexcept = default;
    constexpr Point(double x, double y) noexcept : m_x(x), m_y(y) {}

    constexpr double get_X() const noexcept { return m_x; }
    constexpr void set_X(double value) noexcept { m_x = value; }
    constexpr double get_Y() const noexcept { return m_y; }
    constexpr void set_Y(double value) noexcept { m_y = value; }

    friend constexpr bool operator==(const Point&, const Point&) noexcept = default;

private:
    double m_x = 0.0;
    double m_y = 0.0;
};

} // namespace System::Windows
