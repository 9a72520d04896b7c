// A render target over an imaging bitmap of 32bppPBGRA or 32bppBGR: Cairo draws straight into the
// bitmap's memory, which a write lock holds from BeginDraw to EndDraw, so the bitmap's own lock rules
// hold while a frame is open (and a frame cannot begin while the bitmap is locked).
#pragma once

#include "RenderTarget.h"

#include <wincodec.h>

namespace StandIn::D2D {

class WicBitmapRenderTarget final : public RenderTarget<ID2D1RenderTarget> {
public:
    // D2DERR_UNSUPPORTED_PIXEL_FORMAT for another bitmap format or properties that do not match it;
    // E_INVALIDARG for a hardware target, a feature level or a resolution Direct2D refuses;
    // D2DERR_MAX_TEXTURE_SIZE_EXCEEDED for a bitmap larger than Cairo draws into.
    static HRESULT Create(ID2D1Factory* factory, IWICBitmap* target, const D2D1_RENDER_TARGET_PROPERTIES* properties,
                          ID2D1RenderTarget** renderTarget);

private:
    WicBitmapRenderTarget(ID2D1Factory* factory, IWICBitmap* target, D2D1_SIZE_U pixelSize,
                          const BitmapFormat& format, FLOAT dpiX, FLOAT dpiY) noexcept
        : RenderTarget(factory, pixelSize, format, dpiX, dpiY), m_bitmap(Reference<IWICBitmap>::Retain(target))
    {
    }

    HRESULT OpenFrame(FrameMemory& memory) override;
    HRESULT OpenForReading(FrameMemory& memory) override;
    HRESULT Lock(DWORD flags, FrameMemory& memory);

    Reference<IWICBitmap> m_bitmap;
};

} // namespace StandIn::D2D
