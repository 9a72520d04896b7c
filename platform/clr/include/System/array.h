// Managed arrays: array<T> and array<T, 2>, reference types used through ref<array<...>>.
#pragma once

#include <System/ArgumentException.h>
#include <System/Detail/Bounds.h>
#include <System/Object.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace System {

template <typename T, int Rank = 1>
class array;

// A one-dimensional array. Elements start value-initialised (zero, null); the storage never moves,
// so the address of an element pins it. Access outside the bounds throws IndexOutOfRangeException
// (an empty array has no element 0).
template <typename T>
class array<T, 1> final : public Object {
public:
    using value_type = T;

    // OverflowException for a negative length.
    explicit array(std::int64_t length)
        : m_length(Detail::CheckedLength(length)), m_items(std::make_unique<T[]>(static_cast<std::size_t>(m_length)))
    {
    }
    array(std::initializer_list<T> items) : array(static_cast<std::int64_t>(items.size()))
    {
        std::copy(items.begin(), items.end(), m_items.get());
    }

    std::int32_t get_Length() const noexcept { return m_length; }
    // The length of dimension 0; IndexOutOfRangeException for any other dimension.
    std::int32_t GetLength(std::int32_t dimension) const
    {
        Detail::CheckedIndex(dimension, 1);
        return m_length;
    }

    T& operator[](std::int64_t index) { return m_items[Detail::CheckedIndex(index, m_length)]; }
    const T& operator[](std::int64_t index) const { return m_items[Detail::CheckedIndex(index, m_length)]; }

    T* begin() noexcept { return m_items.get(); }
    T* end() noexcept { return m_items.get() + m_length; }
    const T* begin() const noexcept { return m_items.get(); }
    const T* end() const noexcept { return m_items.get() + m_length; }

private:
    std::int32_t m_length;
    std::unique_ptr<T[]> m_items;
};

// A two-dimensional array, stored row after row in one block that never moves.
template <typename T>
class array<T, 2> final : public Object {
public:
    using value_type = T;

    // OverflowException for a negative dimension or more elements than an array holds.
    array(std::int64_t rows, std::int64_t columns)
        : m_lengths{Detail::CheckedLength(rows), Detail::CheckedLength(columns)},
          m_items(std::make_unique<T[]>(static_cast<std::size_t>(Detail::CheckedLength(rows * columns))))
    {
    }
    // ArgumentException when the rows differ in length.
    array(std::initializer_list<std::initializer_list<T>> rows)
        : array(static_cast<std::int64_t>(rows.size()),
                rows.size() == 0 ? 0 : static_cast<std::int64_t>(rows.begin()->size()))
    {
        T* target = m_items.get();
        for (const auto& row : rows) {
            if (static_cast<std::int64_t>(row.size()) != m_lengths[1]) {
                throw ArgumentException(u"The rows of a two-dimensional array must have the same length.", u"rows");
            }
            target = std::copy(row.begin(), row.end(), target);
        }
    }

    // The number of elements, rows times columns.
    std::int32_t get_Length() const noexcept { return m_lengths[0] * m_lengths[1]; }
    // Rows for dimension 0, columns for dimension 1; IndexOutOfRangeException otherwise.
    std::int32_t GetLength(std::int32_t dimension) const { return m_lengths[Detail::CheckedIndex(dimension, 2)]; }

    T& operator()(std::int64_t row, std::int64_t column) { return m_items[Position(row, column)]; }
    const T& operator()(std::int64_t row, std::int64_t column) const { return m_items[Position(row, column)]; }

    // The elements in storage order (row-major).
    T* begin() noexcept { return m_items.get(); }
    T* end() noexcept { return m_items.get() + get_Length(); }
    const T* begin() const noexcept { return m_items.get(); }
    const T* end() const noexcept { return m_items.get() + get_Length(); }

private:
    std::size_t Position(std::int64_t row, std::int64_t column) const
    {
        return Detail::CheckedIndex(row, m_lengths[0]) * static_cast<std::size_t>(m_lengths[1]) +
               Detail::CheckedIndex(column, m_lengths[1]);
    }

    std::int32_t m_lengths[2];
    std::unique_ptr<T[]> m_items;
};

} // namespace System
