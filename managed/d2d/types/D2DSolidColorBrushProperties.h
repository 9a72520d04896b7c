// D2D::Types::D2DSolidColorBrushProperties: a solid-colour brush's opacity, transform and colour.
#pragma once

#include "D2DBrushProperties.h"
#include "D2DColor.h"

#include <System/ref.h>

#include <utility>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// Opacity and transform as D2DBrushProperties's constructors set them.
class D2DSolidColorBrushProperties : public D2DBrushProperties {
public:
    D2DSolidColorBrushProperties(float opacity, const System::Windows::Media::Matrix& transformMatrix_3x2,
                                 System::ref<D2DColor> color);
    D2DSolidColorBrushProperties(const System::Windows::Media::Matrix& transformMatrix_3x2,
                                 System::ref<D2DColor> color);
    D2DSolidColorBrushProperties(float opacity, System::ref<D2DMatrix3x2F> transformMatrix_3x2,
                                 System::ref<D2DColor> color) noexcept;
    D2DSolidColorBrushProperties(System::ref<D2DMatrix3x2F> transformMatrix_3x2, System::ref<D2DColor> color) noexcept;
    D2DSolidColorBrushProperties(float opacity, System::ref<D2DColor> color);
    explicit D2DSolidColorBrushProperties(System::ref<D2DColor> color);
    // Opaque black.
    D2DSolidColorBrushProperties();

    // The stored colour object itself.
    System::ref<D2DColor> get_BrushColor() const noexcept { return m_color; }
    void set_BrushColor(System::ref<D2DColor> value) noexcept { m_color = std::move(value); }

private:
    System::ref<D2DColor> m_color;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
