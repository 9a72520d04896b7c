#include "RenderTarget.h"

namespace Implementation::D2D::RenderTargets {

RenderTarget::RenderTarget() noexcept : m_drawingStarted(false) {}

RenderTarget::RenderTarget(const D2D1_RENDER_TARGET_PROPERTIES& properties) noexcept
    : RenderTarget_Base(properties), m_drawingStarted(false)
{
}

RenderTarget::RenderTarget(const COM::Interface<ID2D1RenderTarget>& comInterface) noexcept
    : RenderTarget_Base(comInterface), m_drawingStarted(false)
{
}

RenderTarget::RenderTarget(const COM::Interface<ID2D1RenderTarget>& comInterface,
                           const D2D1_RENDER_TARGET_PROPERTIES& properties) noexcept
    : RenderTarget_Base(comInterface, properties), m_drawingStarted(false)
{
}

RenderTarget::RenderTarget(const RenderTarget& src) noexcept = default;

RenderTarget& RenderTarget::operator=(const RenderTarget& rhs) noexcept = default;

RenderTarget::~RenderTarget() = default;

void RenderTarget::BeginDraw()
{
    BeginFrame(m_drawingStarted);
}

HRESULT RenderTarget::EndDraw(UINT64* tag1, UINT64* tag2)
{
    return EndFrame(m_drawingStarted, tag1, tag2, "D2D::RenderTarget::EndDraw - draw has not been started");
}

} // namespace Implementation::D2D::RenderTargets
