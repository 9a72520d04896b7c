#include <System/Windows/Rect.h>

#include "NonNegative.h"

#include <System/InvalidOperationException.h>

#include <algorithm>
#include <limits>

namespace System::Windows {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

} // namespace

constexpr Rect::Rect(EmptyTag) noexcept : m_x(Infinity), m_y(Infinity), m_width(-Infinity), m_height(-Infinity) {}

constinit const Rect Rect::Empty{EmptyTag{}};

Rect::Rect(double x, double y, double width, double height) : m_x(x), m_y(y), m_width(width), m_height(height)
{
    Detail::CheckNonNegative(width, height);
}

Rect::Rect(const Point& location, const Size& size)
    : Rect(size.get_IsEmpty() ? Empty : Rect(location.get_X(), location.get_Y(), size.get_Width(), size.get_Height()))
{
}

Rect::Rect(const Point& point1, const Point& point2) noexcept
    : m_x(std::min(point1.get_X(), point2.get_X())),
      m_y(std::min(point1.get_Y(), point2.get_Y())),
      m_width(std::max(std::max(point1.get_X(), point2.get_X()) - m_x, 0.0)),
      m_height(std::max(std::max(point1.get_Y(), point2.get_Y()) - m_y, 0.0))
{
}

Rect::Rect(const Size& size) : Rect(Point(), size) {}

void Rect::CheckNotEmpty() const
{
    if (get_IsEmpty()) {
        throw InvalidOperationException(u"Cannot modify Empty rect.");
    }
}

void Rect::set_X(double value)
{
    CheckNotEmpty();
    m_x = value;
}

void Rect::set_Y(double value)
{
    CheckNotEmpty();
    m_y = value;
}

void Rect::set_Width(double value)
{
    CheckNotEmpty();
    Detail::CheckNonNegative(value, u"Width must be non-negative.");
    m_width = value;
}

void Rect::set_Height(double value)
{
    CheckNotEmpty();
    Detail::CheckNonNegative(value, u"Height must be non-negative.");
    m_height = value;
}

double Rect::get_Right() const noexcept
{
    return get_IsEmpty() ? -Infinity : m_x + m_width;
}

double Rect::get_Bottom() const noexcept
{
    return get_IsEmpty() ? -Infinity : m_y + m_height;
}

} // namespace System::Windows
