// Where each field of D2D_MATRIX_3X2_F sits in a row-major 3 x 2 matrix; both matrix types convert
// through this one table.
#pragma once

#include <d2d1.h>

#include <array>
#include <cstddef>

namespace Implementation::D2D::Math {

struct MatrixElement {
    std::size_t row;
    std::size_t column;
    FLOAT D2D_MATRIX_3X2_F::*field;
};

inline constexpr std::array<MatrixElement, 6> MatrixElements{{
    {0, 0, &D2D_MATRIX_3X2_F::_11},
    {0, 1, &D2D_MATRIX_3X2_F::_12},
    {1, 0, &D2D_MATRIX_3X2_F::_21},
    {1, 1, &D2D_MATRIX_3X2_F::_22},
    {2, 0, &D2D_MATRIX_3X2_F::_31},
    {2, 1, &D2D_MATRIX_3X2_F::_32},
}};

// Copies the six elements of any matrix type indexed by (row, column) into Direct2D's structure.
template <class M>
D2D_MATRIX_3X2_F ToD2D1Matrix(const M& matrix) noexcept
{
    D2D_MATRIX_3X2_F result{};
    for (const MatrixElement& element : MatrixElements)
        result.*element.field = matrix(element.row, element.column);
    return result;
}

// Copies Direct2D's six fields into any matrix type indexed by (row, column).
template <class M>
void FromD2D1Matrix(const D2D_MATRIX_3X2_F& source, M& matrix) noexcept
{
    for (const MatrixElement& element : MatrixElements)
        matrix(element.row, element.column) = source.*element.field;
}

} // namespace Implementation::D2D::Math
