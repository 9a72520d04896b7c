// Implementation::D2D::Math::Matrix<T, RowCount, ColumnCount>: a matrix that owns its elements.
#pragma once

#include <d2d1.h>

#include <boost/multi_array.hpp>

#include <cstddef>

namespace Implementation::D2D::Math {

// Instance: Matrix<float,3,2>, the 2D affine transform in row-major order: rows (_11, _12),
// (_21, _22) and the translation (_31, _32). A new matrix is all zeros, not the identity.
template <class T, std::size_t RowCount, std::size_t ColumnCount>
class Matrix {
public:
    Matrix();

    T& operator()(std::size_t i, std::size_t j) noexcept { return m_elements[i][j]; }
    T operator()(std::size_t i, std::size_t j) const noexcept { return m_elements[i][j]; }

private:
    boost::multi_array<T, 2> m_elements;
};

template <class T>
D2D_MATRIX_3X2_F ConvertToD2D1Matrix(const Matrix<T, 3, 2>& matrix) noexcept;

template <class T = float>
Matrix<T, 3, 2> ConvertToMatrix(const D2D_MATRIX_3X2_F& matrix);

extern template class Matrix<float, 3, 2>;
extern template D2D_MATRIX_3X2_F ConvertToD2D1Matrix(const Matrix<float, 3, 2>& matrix) noexcept;
extern template Matrix<float, 3, 2> ConvertToMatrix(const D2D_MATRIX_3X2_F& matrix);

} // namespace Implementation::D2D::Math
