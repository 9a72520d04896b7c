#include "D2DMatrix2.h"

#include <System/ArgumentException.h>

#include <algorithm>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

namespace {

// The checks of a constrained array copy: the whole count is there, or nothing is copied.
template <typename T>
void ConstrainedCopy(const System::array<T, 2>& source, System::array<T, 2>& destination)
{
    const std::int32_t count = destination.get_Length();
    if (source.get_Length() < count) {
        throw System::ArgumentException(
            u"Source array was not long enough. Check the source index, length, and the array's lower bounds.",
            u"sourceArray");
    }
    std::copy_n(source.begin(), count, destination.begin());
}

} // namespace

template <typename T, int RowCount, int ColumnCount>
D2DMatrix2<T, RowCount, ColumnCount>::D2DMatrix2() : m_data(System::gcnew<Array>(RowCount, ColumnCount))
{
}

template <typename T, int RowCount, int ColumnCount>
D2DMatrix2<T, RowCount, ColumnCount>::D2DMatrix2(const System::ref<Array>& data) : D2DMatrix2()
{
    ConstrainedCopy(*data, *m_data);
}

template <typename T, int RowCount, int ColumnCount>
T D2DMatrix2<T, RowCount, ColumnCount>::get_Item(std::uint32_t row, std::uint32_t column) const
{
    return m_data(row, column);
}

template <typename T, int RowCount, int ColumnCount>
void D2DMatrix2<T, RowCount, ColumnCount>::set_Item(std::uint32_t row, std::uint32_t column, T value)
{
    m_data(row, column) = value;
}

template class D2DMatrix2<float, 3, 2>;

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
