// What bitmaps ask of a render target of this stand-in: its pixels, to copy from.
#pragma once

#include "../PixelFormats.h"

#include <functional>

namespace StandIn::D2D {

class TargetPixels {
public:
    // Lets read see the target's pixels (in its pixel format); D2DERR_RENDER_TARGET_HAS_LAYER_OR_CLIPRECT
    // while clips or layers are pushed, or the failure to reach the pixels.
    virtual HRESULT ReadPixels(const std::function<void(const PixelView&)>& read) = 0;
    virtual D2D1_PIXEL_FORMAT PixelFormat() const = 0;

protected:
    ~TargetPixels() = default;
};

} // namespace StandIn::D2D
