// D2D::Types::D2DBrushProperties: the opacity and transform that every brush has.
#pragma once

#include "D2DMatrix3x2F.h"

#include <System/Object.h>
#include <System/Windows/Media/Matrix.h>
#include <System/ref.h>

#include <utility>

struct D2D1_BRUSH_PROPERTIES;

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// Abstract: made only as the base of a brush's properties.
class D2DBrushProperties : public System::Object {
public:
    float get_Opacity() const noexcept { return m_opacity; }
    void set_Opacity(float value) noexcept { m_opacity = value; }

    // The stored matrix object itself: changing it changes these properties.
    System::ref<D2DMatrix3x2F> get_Transform() const noexcept { return m_transformMatrix_3x2; }
    void set_Transform(System::ref<D2DMatrix3x2F> value) noexcept { m_transformMatrix_3x2 = std::move(value); }

    // The transform as a WPF matrix; the setter stores a new matrix. NullReferenceException (get)
    // when the transform is null.
    System::Windows::Media::Matrix get_TransformMatrix() const;
    void set_TransformMatrix(const System::Windows::Media::Matrix& value);
    // As the TransformMatrix setter.
    void SetTransform(const System::Windows::Media::Matrix& matrix);

    // A new matrix with the elements of a WPF matrix.
    static System::ref<D2DMatrix3x2F> ToArray(const System::Windows::Media::Matrix& matrix);

    // Internal: used by the library itself, not part of the public API.

    // {opacity, transform}; NullReferenceException when the transform is null.
    D2D1_BRUSH_PROPERTIES get_BrushProperties() const;

protected:
    // A new matrix from transformMatrix_3x2.
    D2DBrushProperties(float opacity, const System::Windows::Media::Matrix& transformMatrix_3x2);
    // Opacity 1.
    explicit D2DBrushProperties(const System::Windows::Media::Matrix& transformMatrix_3x2);
    // Shares transformMatrix_3x2, does not copy it.
    D2DBrushProperties(float opacity, System::ref<D2DMatrix3x2F> transformMatrix_3x2) noexcept;
    // Opacity 1; shares transformMatrix_3x2.
    explicit D2DBrushProperties(System::ref<D2DMatrix3x2F> transformMatrix_3x2) noexcept;
    // The identity.
    explicit D2DBrushProperties(float opacity);
    // Opacity 1, the identity.
    D2DBrushProperties();

private:
    float m_opacity;
    System::ref<D2DMatrix3x2F> m_transformMatrix_3x2;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
