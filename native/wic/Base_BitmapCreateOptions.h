// Implementation::WIC::Base_BitmapCreateOptions: the size and pixel format of a bitmap to create.
#pragma once

#include <wincodec.h>

namespace Implementation::WIC {

struct Base_BitmapCreateOptions {
    Base_BitmapCreateOptions() noexcept = default;
    Base_BitmapCreateOptions(UINT width_, UINT height_, const GUID& pixelFormat_) noexcept
        : width(width_), height(height_), pixelFormat(pixelFormat_)
    {
    }

    UINT width = 0;
    UINT height = 0;
    GUID pixelFormat = GUID_WICPixelFormat32bpp3ChannelsAlpha;
};

} // namespace Implementation::WIC
