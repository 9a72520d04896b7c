// Implementation::D2D::RenderTargets::RenderTarget: the render target the library draws on, with the
// rule that keeps Direct2D's BeginDraw and EndDraw paired.
#pragma once

#include "RenderTarget_Base.h"

namespace Implementation::D2D::RenderTargets {

class RenderTarget : public RenderTarget_Base<ID2D1RenderTarget> {
public:
    RenderTarget() noexcept;
    explicit RenderTarget(const D2D1_RENDER_TARGET_PROPERTIES& properties) noexcept;
    // Shares the target (one more reference).
    explicit RenderTarget(const COM::Interface<ID2D1RenderTarget>& comInterface) noexcept;
    RenderTarget(const COM::Interface<ID2D1RenderTarget>& comInterface,
                 const D2D1_RENDER_TARGET_PROPERTIES& properties) noexcept;
    // A copy takes the flag's current value, then keeps its own.
    RenderTarget(const RenderTarget& src) noexcept;
    RenderTarget& operator=(const RenderTarget& rhs) noexcept;
    ~RenderTarget() override;

    // Calls Direct2D only when no frame is open.
    void BeginDraw() override;
    // Throws std::runtime_error "D2D::RenderTarget::EndDraw - draw has not been started" without a
    // frame. Returns Direct2D's result; the frame has ended unless that is D2DERR_RECREATE_TARGET.
    HRESULT EndDraw(UINT64* tag1, UINT64* tag2) override;

private:
    bool m_drawingStarted;
};

} // namespace Implementation::D2D::RenderTargets
