#include "BitmapRenderTarget.h"

#include "native/com/COMUtils.h"

namespace Implementation::D2D::RenderTargets {

BitmapRenderTarget::BitmapRenderTarget() noexcept : m_drawingStarted(false) {}

BitmapRenderTarget::BitmapRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES& properties) noexcept
    : RenderTarget_Base(properties), m_drawingStarted(false)
{
}

BitmapRenderTarget::BitmapRenderTarget(const COM::Interface<ID2D1BitmapRenderTarget>& comInterface) noexcept
    : RenderTarget_Base(comInterface), m_drawingStarted(false)
{
}

BitmapRenderTarget::BitmapRenderTarget(const COM::Interface<ID2D1BitmapRenderTarget>& comInterface,
                                       const D2D1_RENDER_TARGET_PROPERTIES& properties) noexcept
    : RenderTarget_Base(comInterface, properties), m_drawingStarted(false)
{
}

BitmapRenderTarget::BitmapRenderTarget(const BitmapRenderTarget& src) noexcept = default;

BitmapRenderTarget& BitmapRenderTarget::operator=(const BitmapRenderTarget& rhs) noexcept = default;

BitmapRenderTarget::~BitmapRenderTarget() = default;

void BitmapRenderTarget::BeginDraw()
{
    BeginFrame(m_drawingStarted);
}

HRESULT BitmapRenderTarget::EndDraw(UINT64* tag1, UINT64* tag2)
{
    return EndFrame(m_drawingStarted, tag1, tag2, "D2D::BitmapRenderTarget::EndDraw - draw has not been started");
}

COM::Interface<ID2D1Bitmap> BitmapRenderTarget::GetBitmap() const
{
    return COM::COMUtils::Delivered<ID2D1Bitmap>(
        [&](ID2D1Bitmap** bitmap) { return GetInterface().get_type<ID2D1BitmapRenderTarget>()->GetBitmap(bitmap); },
        L"D2D::RenderTargets::BitmapRenderTarget::GetBitmap failed");
}

} // namespace Implementation::D2D::RenderTargets
