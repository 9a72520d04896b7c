// Implementation::Win32::StreamLockRegion: a byte range of a stream to lock or unlock.
#pragma once

#include <objidl.h>

namespace Implementation::Win32 {

// The range [offset, offset + length) and the lock type (LOCK_WRITE, LOCK_EXCLUSIVE, LOCK_ONLYONCE).
struct StreamLockRegion {
    StreamLockRegion() noexcept = default;
    StreamLockRegion(ULONGLONG offset_, ULONGLONG length_, DWORD lockType_) noexcept : lockType(lockType_)
    {
        offset.QuadPart = offset_;
        length.QuadPart = length_;
    }

    ULARGE_INTEGER offset{};
    ULARGE_INTEGER length{};
    DWORD lockType = LOCK_WRITE;
};

} // namespace Implementation::Win32
