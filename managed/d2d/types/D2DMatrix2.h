// D2D::Types::D2DMatrix2: a matrix of RowCount x ColumnCount elements held in a managed array.
#pragma once

#include <System/Object.h>
#include <System/array.h>
#include <System/ref.h>

#include <cstdint>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// Instantiated for float, 3, 2 only: the 3 x 2 affine transform in Direct2D's layout.
template <typename T, int RowCount, int ColumnCount>
class D2DMatrix2 : public System::Object {
public:
    using Array = System::array<T, 2>;

    // All elements zero.
    D2DMatrix2();
    // A new array with the first RowCount x ColumnCount elements of data in row-major order; the
    // rest of data is ignored. ArgumentException when data holds fewer, NullReferenceException
    // when it is null.
    explicit D2DMatrix2(const System::ref<Array>& data);

    // IndexOutOfRangeException for a row or column outside the matrix.
    T get_Item(std::uint32_t row, std::uint32_t column) const;
    void set_Item(std::uint32_t row, std::uint32_t column, T value);

    // The array itself, not a copy: writing through it changes the matrix.
    System::ref<Array> get_Data() const noexcept { return m_data; }

    // The highest row index (RowCount - 1), not the count.
    std::int32_t get_Rows() const noexcept { return RowCount - 1; }
    // The highest column index (ColumnCount - 1), not the count.
    std::int32_t get_Columns() const noexcept { return ColumnCount - 1; }

private:
    System::ref<Array> m_data;
};

extern template class D2DMatrix2<float, 3, 2>;

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
