#include "D2DRectangleF.h"

#include <System/Windows/Rect.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

D2DRectangleF::D2DRectangleF(const System::Windows::Rect& rect) noexcept
    : D2DRectangleF(static_cast<float>(rect.get_Left()), static_cast<float>(rect.get_Top()),
                    static_cast<float>(rect.get_Right()), static_cast<float>(rect.get_Bottom()))
{
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
