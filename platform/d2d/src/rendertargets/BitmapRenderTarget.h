// A render target that draws into a Direct2D bitmap of its own (a compatible render target).
#pragma once

#include "RenderTarget.h"

#include "../Bitmap.h"

namespace StandIn::D2D {

class BitmapRenderTarget final : public RenderTarget<ID2D1BitmapRenderTarget> {
public:
    BitmapRenderTarget(ID2D1Factory* factory, Bitmap& bitmap) noexcept;

    HRESULT GetBitmap(ID2D1Bitmap** bitmap) override;

private:
    HRESULT OpenFrame(FrameMemory& memory) override;
    HRESULT OpenForReading(FrameMemory& memory) override;

    Reference<Bitmap> m_bitmap;
};

} // namespace StandIn::D2D
