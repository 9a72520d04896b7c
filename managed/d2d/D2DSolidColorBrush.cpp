#include "D2DSolidColorBrush.h"

#include "native/d2d/resources/SolidColorBrush.h"

#include <memory>

namespace Nimbrel::Core::Graphics::DirectX::D2D {

using Implementation::D2D::Resources::SolidColorBrush;

D2DSolidColorBrush::D2DSolidColorBrush(const Implementation::COM::Interface<ID2D1SolidColorBrush>& brush)
    : D2DBrush(std::make_unique<SolidColorBrush>(brush))
{
}

D2DSolidColorBrush::~D2DSolidColorBrush() = default;

System::ref<Types::D2DColor> D2DSolidColorBrush::get_Color() const
{
    return System::gcnew<Types::D2DColor>(get_BrushHandle().GetColor());
}

void D2DSolidColorBrush::set_Color(System::ref<Types::D2DColor> value)
{
    get_BrushHandle().SetColor(value->get_D2D1_ColorF());
}

Implementation::D2D::Resources::IBrush& D2DSolidColorBrush::get_InternalInterface() const { return get_BrushHandle(); }

void D2DSolidColorBrush::Dispose(bool disposing) { D2DBrush::Dispose(disposing); }

void D2DSolidColorBrush::Finalize() { D2DBrush::Finalize(); }

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
