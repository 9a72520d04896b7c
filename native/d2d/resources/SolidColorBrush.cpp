#include "SolidColorBrush.h"

namespace Implementation::D2D::Resources {

SolidColorBrush::SolidColorBrush(const COM::Interface<ID2D1SolidColorBrush>& comInterface) noexcept
    : Brush(comInterface)
{
}

SolidColorBrush::SolidColorBrush(const SolidColorBrush& src) noexcept = default;

SolidColorBrush& SolidColorBrush::operator=(const SolidColorBrush& rhs) noexcept = default;

SolidColorBrush::~SolidColorBrush() = default;

ID2D1SolidColorBrush* SolidColorBrush::typed_interface() const noexcept
{
    return GetInterface().get_type<ID2D1SolidColorBrush>();
}

D2D1::ColorF SolidColorBrush::GetColor() const
{
    const D2D1_COLOR_F color = typed_interface()->GetColor();
    return D2D1::ColorF(color.r, color.g, color.b, color.a);
}

void SolidColorBrush::SetColor(const D2D1::ColorF& value)
{
    typed_interface()->SetColor(&value);
}

} // namespace Implementation::D2D::Resources
