#include "BitmapRenderTarget.h"

#include <standin/MethodGuard.h>

namespace StandIn::D2D {

BitmapRenderTarget::BitmapRenderTarget(ID2D1Factory* factory, Bitmap& bitmap) noexcept
    : RenderTarget(factory, bitmap.GetPixelSize(), bitmap.Format(), bitmap.DpiX(), bitmap.DpiY()),
      m_bitmap(Reference<Bitmap>::Retain(&bitmap))
{
}

HRESULT BitmapRenderTarget::GetBitmap(ID2D1Bitmap** bitmap)
{
    return Creating("ID2D1BitmapRenderTarget::GetBitmap", bitmap, [&] {
        *bitmap = Reference<Bitmap>(m_bitmap).Detach();
        return S_OK;
    });
}

HRESULT BitmapRenderTarget::OpenFrame(FrameMemory& memory)
{
    memory.view = m_bitmap->View();
    return S_OK;
}

HRESULT BitmapRenderTarget::OpenForReading(FrameMemory& memory) { return OpenFrame(memory); }

} // namespace StandIn::D2D
