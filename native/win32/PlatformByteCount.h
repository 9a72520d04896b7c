// Implementation::Win32::PlatformByteCount: a buffer size as the 32-bit count a platform call takes.
#pragma once

#include <wtypesbase.h>

#include <algorithm>
#include <cstddef>
#include <limits>

namespace Implementation::Win32 {

// Saturates instead of wrapping, so a call over a larger buffer reaches its first 4 GiB - 1 bytes
// and never fewer bytes than the buffer holds below that.
constexpr ULONG PlatformByteCount(std::size_t size) noexcept
{
    return static_cast<ULONG>(std::min<std::size_t>(size, std::numeric_limits<ULONG>::max()));
}

} // namespace Implementation::Win32
