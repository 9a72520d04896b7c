#include "WicBitmapRenderTarget.h"

#include "../WicFormats.h"

namespace StandIn::D2D {
namespace {

// The largest width or height of a Cairo image surface.
constexpr UINT CairoLimit = 32767;

} // namespace

HRESULT WicBitmapRenderTarget::Create(ID2D1Factory* factory, IWICBitmap* target,
                                      const D2D1_RENDER_TARGET_PROPERTIES* properties,
                                      ID2D1RenderTarget** renderTarget)
{
    if (target == nullptr || properties == nullptr)
        return E_INVALIDARG;
    if (properties->type >= D2D1_RENDER_TARGET_TYPE_HARDWARE || properties->minLevel != D2D1_FEATURE_LEVEL_DEFAULT)
        return E_INVALIDARG;
    WICPixelFormatGUID wicFormat;
    UINT width = 0, height = 0;
    if (const HRESULT hr = ReadFormatAndSize(target, wicFormat, width, height); FAILED(hr))
        return hr;
    const std::optional<D2D1_PIXEL_FORMAT> bitmapFormat = TargetFormatOf(wicFormat);
    if (!bitmapFormat)
        return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
    const BitmapFormat* format = FindOwnFormat(properties->pixelFormat, *bitmapFormat);
    if (format == nullptr)
        return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
    FLOAT dpiX, dpiY;
    if (!ResolveDpi(properties->dpiX, properties->dpiY, dpiX, dpiY))
        return E_INVALIDARG;
    if (width > CairoLimit || height > CairoLimit)
        return D2DERR_MAX_TEXTURE_SIZE_EXCEEDED;
    *renderTarget = new WicBitmapRenderTarget(factory, target, {width, height}, *format, dpiX, dpiY);
    return S_OK;
}

HRESULT WicBitmapRenderTarget::Lock(DWORD flags, FrameMemory& memory)
{
    Reference<IWICBitmapLock> lock;
    if (const HRESULT hr = m_bitmap->Lock(nullptr, flags, lock.Receive()); FAILED(hr))
        return hr;
    PixelView view;
    if (const HRESULT hr = ReadLock(lock.get(), view); FAILED(hr))
        return hr;
    memory.view = view;
    memory.keeper = Reference<IUnknown>::Adopt(lock.Detach());
    return S_OK;
}

HRESULT WicBitmapRenderTarget::OpenFrame(FrameMemory& memory) { return Lock(WICBitmapLockWrite, memory); }

HRESULT WicBitmapRenderTarget::OpenForReading(FrameMemory& memory) { return Lock(WICBitmapLockRead, memory); }

} // namespace StandIn::D2D
