// The lookup behind the library's conversion tables: the first row whose key equals the value wins.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types {

// rows: pairs of a key and a result, in the table's order; a key may be a pointer to the value it
// stands for, so a table of named constants can be constant-initialised. A value no key equals gives
// fallback.
template <class Key, class Result, std::size_t N, class Value>
Result FirstMatch(const std::pair<Key, Result> (&rows)[N], const Value& value, Result fallback)
{
    for (const auto& [key, result] : rows) {
        if constexpr (std::is_pointer_v<Key>) {
            if (*key == value)
                return result;
        } else if (key == value) {
            return result;
        }
    }
    return fallback;
}

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types
