#include "D2DVector2U.h"

#include <System/DivideByZeroException.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

D2DVector2U& D2DVector2U::operator/=(std::uint32_t divisor)
{
    if (divisor == 0) {
        throw System::DivideByZeroException();
    }
    m_x /= divisor;
    m_y /= divisor;
    return *this;
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
