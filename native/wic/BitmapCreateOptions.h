// Implementation::WIC::BitmapCreateOptions: a request for an empty bitmap.
#pragma once

#include "Base_BitmapCreateOptions.h"

namespace Implementation::WIC {

struct BitmapCreateOptions : Base_BitmapCreateOptions {
    BitmapCreateOptions() noexcept = default;
    BitmapCreateOptions(UINT width_, UINT height_, const GUID& pixelFormat_,
                        WICBitmapCreateCacheOption cacheOption_) noexcept
        : Base_BitmapCreateOptions(width_, height_, pixelFormat_), cacheOption(cacheOption_)
    {
    }

    WICBitmapCreateCacheOption cacheOption = WICBitmapCacheOnLoad;
};

} // namespace Implementation::WIC
