#include "Brush.h"

namespace Implementation::D2D::Resources {

template <class T>
Brush<T>::Brush(const COM::Interface<T>& comInterface) noexcept : Resource<T>(comInterface)
{
}

template <class T>
Brush<T>::Brush(const Brush& src) noexcept = default;

template <class T>
Brush<T>& Brush<T>::operator=(const Brush& rhs) noexcept = default;

template <class T>
Brush<T>::~Brush() = default;

template <class T>
ID2D1Brush* Brush<T>::typed_interface() const noexcept
{
    return this->GetInterface().template get_type<ID2D1Brush>();
}

template <class T>
COM::Interface<ID2D1Brush> Brush<T>::ComInterface() const
{
    return COM::Interface<ID2D1Brush>(this->GetInterface());
}

template <class T>
float Brush<T>::GetOpacity() const
{
    return typed_interface()->GetOpacity();
}

template <class T>
void Brush<T>::SetOpacity(float value)
{
    typed_interface()->SetOpacity(value);
}

template <class T>
void Brush<T>::GetTransformMatrix(Math::MatrixRef<float, 3, 2>& matrix) const
{
    D2D1_MATRIX_3X2_F transform{};
    typed_interface()->GetTransform(&transform);
    Math::ConvertToMatrixRef(transform, matrix);
}

template <class T>
Math::Matrix<float, 3, 2> Brush<T>::GetTransformMatrix() const
{
    D2D1_MATRIX_3X2_F transform{};
    typed_interface()->GetTransform(&transform);
    return Math::ConvertToMatrix(transform);
}

template <class T>
void Brush<T>::SetTransformMatrix(const Math::MatrixRef<float, 3, 2>& value)
{
    const D2D1_MATRIX_3X2_F transform = Math::ConvertToD2D1Matrix(value);
    typed_interface()->SetTransform(&transform);
}

template <class T>
void Brush<T>::SetTransformMatrix(const Math::Matrix<float, 3, 2>& value)
{
    const D2D1_MATRIX_3X2_F transform = Math::ConvertToD2D1Matrix(value);
    typed_interface()->SetTransform(&transform);
}

template class Brush<ID2D1SolidColorBrush>;

} // namespace Implementation::D2D::Resources
