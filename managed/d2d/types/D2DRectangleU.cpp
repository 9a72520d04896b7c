#include "D2DRectangleU.h"

#include <System/Windows/Rect.h>

#include <cmath>
#include <limits>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

namespace {

// Truncation towards zero, saturated: a plain cast of a negative or too large double is undefined.
std::uint32_t Truncated(double value) noexcept
{
    constexpr double largest = std::numeric_limits<std::uint32_t>::max();
    if (!(value > 0.0)) {
        return 0;
    }
    if (value >= largest) {
        return std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(std::trunc(value));
}

} // namespace

D2DRectangleU::D2DRectangleU(const System::Windows::Rect& rect) noexcept
    : D2DRectangleU(Truncated(rect.get_Left()), Truncated(rect.get_Top()), Truncated(rect.get_Right()),
                    Truncated(rect.get_Bottom()))
{
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
