// The bounds checks of arrays and strings.
#pragma once

#include <System/IndexOutOfRangeException.h>
#include <System/OverflowException.h>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace System::Detail {

// `index` as a position in [0, length); IndexOutOfRangeException outside it.
inline std::size_t CheckedIndex(std::int64_t index, std::int64_t length)
{
    if (index < 0 || index >= length) {
        throw IndexOutOfRangeException();
    }
    return static_cast<std::size_t>(index);
}

// An element count as an array length; OverflowException when negative or too large.
inline std::int32_t CheckedLength(std::int64_t length)
{
    if (length < 0 || length > std::numeric_limits<std::int32_t>::max()) {
        throw OverflowException();
    }
    return static_cast<std::int32_t>(length);
}

} // namespace System::Detail
