// Implementation::D2D::RenderTargets::BitmapRenderTarget: a compatible render target, with the same
// frame rule as RenderTarget.
#pragma once

#include "RenderTarget_Base.h"

namespace Implementation::D2D::RenderTargets {

class BitmapRenderTarget : public RenderTarget_Base<ID2D1BitmapRenderTarget> {
public:
    BitmapRenderTarget() noexcept;
    explicit BitmapRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES& properties) noexcept;
    // Shares the target (one more reference).
    explicit BitmapRenderTarget(const COM::Interface<ID2D1BitmapRenderTarget>& comInterface) noexcept;
    BitmapRenderTarget(const COM::Interface<ID2D1BitmapRenderTarget>& comInterface,
                       const D2D1_RENDER_TARGET_PROPERTIES& properties) noexcept;
    BitmapRenderTarget(const BitmapRenderTarget& src) noexcept;
    BitmapRenderTarget& operator=(const BitmapRenderTarget& rhs) noexcept;
    ~BitmapRenderTarget() override;

    void BeginDraw() override;
    // Throws std::runtime_error "D2D::BitmapRenderTarget::EndDraw - draw has not been started".
    HRESULT EndDraw(UINT64* tag1, UINT64* tag2) override;

    // The bitmap the target draws into. Throws com_runtime_error
    // "D2D::RenderTargets::BitmapRenderTarget::GetBitmap failed".
    COM::Interface<ID2D1Bitmap> GetBitmap() const;

private:
    bool m_drawingStarted;
};

} // namespace Implementation::D2D::RenderTargets
