#include "MatrixRef.h"

#include "MatrixElements.h"

namespace Implementation::D2D::Math {

template <class T, std::size_t RowCount, std::size_t ColumnCount>
MatrixRef<T, RowCount, ColumnCount>::MatrixRef(T* pBuffer) noexcept
    : m_elements(pBuffer, boost::extents[RowCount][ColumnCount])
{
}

template <class T>
D2D_MATRIX_3X2_F ConvertToD2D1Matrix(const MatrixRef<T, 3, 2>& matrix) noexcept
{
    return ToD2D1Matrix(matrix);
}

template <class T>
void ConvertToMatrixRef(const D2D_MATRIX_3X2_F& matrix, MatrixRef<T, 3, 2>& m) noexcept
{
    FromD2D1Matrix(matrix, m);
}

template class MatrixRef<float, 3, 2>;
template D2D_MATRIX_3X2_F ConvertToD2D1Matrix(const MatrixRef<float, 3, 2>& matrix) noexcept;
template void ConvertToMatrixRef(const D2D_MATRIX_3X2_F& matrix, MatrixRef<float, 3, 2>& m) noexcept;

} // namespace Implementation::D2D::Math
