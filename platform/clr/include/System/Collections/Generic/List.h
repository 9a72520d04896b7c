// List<T>: a growable list, a reference type used through ref<List<T>>.
#pragma once

#include <System/ArgumentOutOfRangeException.h>
#include <System/Object.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace System::Collections::Generic {

// Wraps a std::vector, with every indexed read or write going through CheckedIndex first. Growth
// may relocate the elements, so unlike array<T> an element's address is not stable.
template <typename T>
class List final : public Object {
public:
    using value_type = T;

    List() = default;

    void Add(T item) { m_items.push_back(std::move(item)); }
    void Clear() noexcept { m_items.clear(); }
    // By `==`: identity for handles, unless the element class defines its own equality.
    bool Contains(const T& item) const { return std::find(m_items.begin(), m_items.end(), item) != m_items.end(); }

    std::int32_t get_Count() const noexcept { return static_cast<std::int32_t>(m_items.size()); }

    // ArgumentOutOfRangeException outside [0, Count).
    T get_Item(std::int64_t index) const { return m_items[CheckedIndex(index)]; }
    void set_Item(std::int64_t index, T value) { m_items[CheckedIndex(index)] = std::move(value); }
    // The reference lasts only until an Add that reallocates or a Clear; copy the element if it
    // must outlive either.
    T& operator[](std::int64_t index) { return m_items[CheckedIndex(index)]; }
    const T& operator[](std::int64_t index) const { return m_items[CheckedIndex(index)]; }

    // These are plain vector iterators, so the body of a range-for must not Add to or Clear the
    // same list.
    auto begin() noexcept { return m_items.begin(); }
    auto end() noexcept { return m_items.end(); }
    auto begin() const noexcept { return m_items.begin(); }
    auto end() const noexcept { return m_items.end(); }

private:
    // The test runs on the signed value, before the cast: -1 would otherwise become a huge size_t.
    // With three items, 0 to 2 pass and 3 throws; an empty list rejects every index.
    std::size_t CheckedIndex(std::int64_t index) const
    {
        if (index < 0 || index >= static_cast<std::int64_t>(m_items.size())) {
            throw ArgumentOutOfRangeException(
                u"index", u"Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        return static_cast<std::size_t>(index);
    }

    std::vector<T> m_items;
};

} // namespace System::Collections::Generic
