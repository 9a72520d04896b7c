#include <System/Windows/Size.h>

#include "NonNegative.h"

#include <System/InvalidOperationException.h>

#include <limits>

namespace System::Windows {

namespace {

constexpr double NegativeInfinity = -std::numeric_limits<double>::infinity();

} // namespace

constexpr Size::Size(EmptyTag) noexcept : m_width(NegativeInfinity), m_height(NegativeInfinity) {}

constinit const Size Size::Empty{EmptyTag{}};

Size::Size(double width, double height) : m_width(width), m_height(height)
{
    Detail::CheckNonNegative(width, height);
}

void Size::CheckNotEmpty() const
{
    if (get_IsEmpty()) {
        throw InvalidOperationException(u"Cannot modify Empty size.");
    }
}

void Size::set_Width(double value)
{
    CheckNotEmpty();
    Detail::CheckNonNegative(value, u"Width must be non-negative.");
    m_width = value;
}

void Size::set_Height(double value)
{
    CheckNotEmpty();
    Detail::CheckNonNegative(value, u"Height must be non-negative.");
    m_height = value;
}

} // namespace System::Windows
