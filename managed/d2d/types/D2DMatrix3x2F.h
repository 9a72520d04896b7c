// D2D::Types::D2DMatrix3x2F: the 3 x 2 float affine transform, rows 0 and 1 the linear part and row
// 2 the translation.
#pragma once

#include "D2DMatrix2.h"

#include <System/ref.h>

struct D2D_MATRIX_3X2_F;

namespace System::Windows::Media {
class Matrix;
}

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// Element [row, column] maps to WPF's Matrix and to Direct2D's matrix as
//   [0, 0] M11 _11   [0, 1] M12 _12
//   [1, 0] M21 _21   [1, 1] M22 _22
//   [2, 0] OffsetX _31   [2, 1] OffsetY _32
// WPF's doubles become floats on the way in and doubles again on the way out.
class D2DMatrix3x2F final : public D2DMatrix2<float, 3, 2> {
public:
    // All zero, not the identity.
    D2DMatrix3x2F() = default;
    // As D2DMatrix2's constructor from an array.
    explicit D2DMatrix3x2F(const System::ref<Array>& data);
    // Element [row, column] = m<row><column>.
    D2DMatrix3x2F(float m00, float m01, float m10, float m11, float m20, float m21);

    // Internal: used by the library itself, not part of the public API.

    // A new matrix with the elements of a WPF matrix.
    static System::ref<D2DMatrix3x2F> FromSystemMatrix(const System::Windows::Media::Matrix& matrix);
    // The WPF matrix with these elements.
    System::Windows::Media::Matrix ToSystemMatrix() const;
    // The Direct2D matrix with these elements.
    D2D_MATRIX_3X2_F ToD2D1Matrix() const;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
