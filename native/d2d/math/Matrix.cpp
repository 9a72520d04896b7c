#include "Matrix.h"

#include "MatrixElements.h"

#include <algorithm>

namespace Implementation::D2D::Math {

template <class T, std::size_t RowCount, std::size_t ColumnCount>
Matrix<T, RowCount, ColumnCount>::Matrix() : m_elements(boost::extents[RowCount][ColumnCount])
{
    std::fill_n(m_elements.data(), m_elements.num_elements(), T(0));
}

template <class T>
D2D_MATRIX_3X2_F ConvertToD2D1Matrix(const Matrix<T, 3, 2>& matrix) noexcept
{
    return ToD2D1Matrix(matrix);
}

template <class T>
Matrix<T, 3, 2> ConvertToMatrix(const D2D_MATRIX_3X2_F& matrix)
{
    Matrix<T, 3, 2> result;
    FromD2D1Matrix(matrix, result);
    return result;
}

template class Matrix<float, 3, 2>;
template D2D_MATRIX_3X2_F ConvertToD2D1Matrix(const Matrix<float, 3, 2>& matrix) noexcept;
template Matrix<float, 3, 2> ConvertToMatrix(const D2D_MATRIX_3X2_F& matrix);

} // namespace Implementation::D2D::Math
