// Implementation::WIC::MemoryBlock_BitmapCreateOptions: a request for a bitmap copied from the
// caller's pixels.
#pragma once

#include "Base_BitmapCreateOptions.h"

namespace Implementation::WIC {

struct MemoryBlock_BitmapCreateOptions : Base_BitmapCreateOptions {
    MemoryBlock_BitmapCreateOptions() noexcept = default;
    MemoryBlock_BitmapCreateOptions(UINT width_, UINT height_, const GUID& pixelFormat_, UINT stride_,
                                    UINT bufferSize_, BYTE* bufferAddress_) noexcept
        : Base_BitmapCreateOptions(width_, height_, pixelFormat_), stride(stride_), bufferSize(bufferSize_),
          bufferAddress(bufferAddress_)
    {
    }

    // Bytes per row of the caller's pixels.
    UINT stride = 0;
    // Bytes the caller's buffer holds; the platform reads no more than these.
    UINT bufferSize = 0;
    // Borrowed: the caller keeps the buffer alive for the creating call.
    BYTE* bufferAddress = nullptr;
};

} // namespace Implementation::WIC
