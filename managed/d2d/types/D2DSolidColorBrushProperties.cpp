#include "D2DSolidColorBrushProperties.h"

#include <utility>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

D2DSolidColorBrushProperties::D2DSolidColorBrushProperties(float opacity,
                                                           const System::Windows::Media::Matrix& transformMatrix_3x2,
                                                           System::ref<D2DColor> color)
    : D2DBrushProperties(opacity, transformMatrix_3x2), m_color(std::move(color))
{
}

D2DSolidColorBrushProperties::D2DSolidColorBrushProperties(const System::Windows::Media::Matrix& transformMatrix_3x2,
                                                           System::ref<D2DColor> color)
    : D2DBrushProperties(transformMatrix_3x2), m_color(std::move(color))
{
}

D2DSolidColorBrushProperties::D2DSolidColorBrushProperties(float opacity,
                                                           System::ref<D2DMatrix3x2F> transformMatrix_3x2,
                                                           System::ref<D2DColor> color) noexcept
    : D2DBrushProperties(opacity, std::move(transformMatrix_3x2)), m_color(std::move(color))
{
}

D2DSolidColorBrushProperties::D2DSolidColorBrushProperties(System::ref<D2DMatrix3x2F> transformMatrix_3x2,
                                                           System::ref<D2DColor> color) noexcept
    : D2DBrushProperties(std::move(transformMatrix_3x2)), m_color(std::move(color))
{
}

D2DSolidColorBrushProperties::D2DSolidColorBrushProperties(float opacity, System::ref<D2DColor> color)
    : D2DBrushProperties(opacity), m_color(std::move(color))
{
}

D2DSolidColorBrushProperties::D2DSolidColorBrushProperties(System::ref<D2DColor> color)
    : D2DBrushProperties(), m_color(std::move(color))
{
}

D2DSolidColorBrushProperties::D2DSolidColorBrushProperties()
    : D2DSolidColorBrushProperties(System::gcnew<D2DColor>())
{
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
