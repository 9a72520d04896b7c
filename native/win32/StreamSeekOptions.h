// Implementation::Win32::StreamSeekOptions: where a stream seek goes.
#pragma once

#include <objidl.h>

namespace Implementation::Win32 {

// A signed move of the position, counted from the origin (STREAM_SEEK_SET, _CUR or _END).
struct StreamSeekOptions {
    StreamSeekOptions() noexcept = default;
    StreamSeekOptions(LONGLONG offset_, DWORD origin_) noexcept : origin(origin_) { offset.QuadPart = offset_; }

    LARGE_INTEGER offset{};
    DWORD origin = STREAM_SEEK_SET;
};

} // namespace Implementation::Win32
