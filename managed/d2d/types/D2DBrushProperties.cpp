#include "D2DBrushProperties.h"

#include <d2d1.h>

#include <utility>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

D2DBrushProperties::D2DBrushProperties(float opacity, const System::Windows::Media::Matrix& transformMatrix_3x2)
    : D2DBrushProperties(opacity, ToArray(transformMatrix_3x2))
{
}

D2DBrushProperties::D2DBrushProperties(const System::Windows::Media::Matrix& transformMatrix_3x2)
    : D2DBrushProperties(1.0f, transformMatrix_3x2)
{
}

D2DBrushProperties::D2DBrushProperties(float opacity, System::ref<D2DMatrix3x2F> transformMatrix_3x2) noexcept
    : m_opacity(opacity), m_transformMatrix_3x2(std::move(transformMatrix_3x2))
{
}

D2DBrushProperties::D2DBrushProperties(System::ref<D2DMatrix3x2F> transformMatrix_3x2) noexcept
    : D2DBrushProperties(1.0f, std::move(transformMatrix_3x2))
{
}

D2DBrushProperties::D2DBrushProperties(float opacity)
    : D2DBrushProperties(opacity, System::gcnew<D2DMatrix3x2F>(1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f))
{
}

D2DBrushProperties::D2DBrushProperties() : D2DBrushProperties(1.0f) {}

System::Windows::Media::Matrix D2DBrushProperties::get_TransformMatrix() const
{
    return m_transformMatrix_3x2->ToSystemMatrix();
}

void D2DBrushProperties::set_TransformMatrix(const System::Windows::Media::Matrix& value)
{
    m_transformMatrix_3x2 = ToArray(value);
}

void D2DBrushProperties::SetTransform(const System::Windows::Media::Matrix& matrix)
{
    set_TransformMatrix(matrix);
}

System::ref<D2DMatrix3x2F> D2DBrushProperties::ToArray(const System::Windows::Media::Matrix& matrix)
{
    return D2DMatrix3x2F::FromSystemMatrix(matrix);
}

D2D1_BRUSH_PROPERTIES D2DBrushProperties::get_BrushProperties() const
{
    return {m_opacity, m_transformMatrix_3x2->ToD2D1Matrix()};
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
