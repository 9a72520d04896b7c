// Implementation::D2D::Math::MatrixRef<T, RowCount, ColumnCount>: a matrix view of a caller's buffer.
#pragma once

#include <d2d1.h>

#include <boost/multi_array.hpp>

#include <cstddef>

namespace Implementation::D2D::Math {

// Instance: MatrixRef<float,3,2>. Element (i, j) is buffer element i * ColumnCount + j; the buffer
// must outlive the view, which never allocates, copies or initialises it.
template <class T, std::size_t RowCount, std::size_t ColumnCount>
class MatrixRef {
public:
    explicit MatrixRef(T* pBuffer) noexcept;

    T& operator()(std::size_t i, std::size_t j) noexcept { return m_elements[i][j]; }
    T operator()(std::size_t i, std::size_t j) const noexcept { return m_elements[i][j]; }

private:
    boost::multi_array_ref<T, 2> m_elements;
};

template <class T>
D2D_MATRIX_3X2_F ConvertToD2D1Matrix(const MatrixRef<T, 3, 2>& matrix) noexcept;

// Writes Direct2D's six fields into the buffer m views.
template <class T>
void ConvertToMatrixRef(const D2D_MATRIX_3X2_F& matrix, MatrixRef<T, 3, 2>& m) noexcept;

extern template class MatrixRef<float, 3, 2>;
extern template D2D_MATRIX_3X2_F ConvertToD2D1Matrix(const MatrixRef<float, 3, 2>& matrix) noexcept;
extern template void ConvertToMatrixRef(const D2D_MATRIX_3X2_F& matrix, MatrixRef<float, 3, 2>& m) noexcept;

} // namespace Implementation::D2D::Math
