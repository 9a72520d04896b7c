#include "WicFormats.h"

#include <algorithm>
#include <iterator>

namespace StandIn::D2D {
namespace {

struct WicFormat {
    const GUID& wic;
    D2D1_PIXEL_FORMAT pixelFormat;
    bool target;
};

// The WIC formats Direct2D reads as bitmaps; the first two are also render-target formats.
const WicFormat wicFormats[] = {
    {GUID_WICPixelFormat32bppPBGRA, {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, true},
    {GUID_WICPixelFormat32bppBGR, {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE}, true},
    {GUID_WICPixelFormat32bppPRGBA, {DXGI_FORMAT_R8G8B8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, false},
    {GUID_WICPixelFormat32bppRGB, {DXGI_FORMAT_R8G8B8A8_UNORM, D2D1_ALPHA_MODE_IGNORE}, false},
    {GUID_WICPixelFormat8bppAlpha, {DXGI_FORMAT_A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, false},
};

const WicFormat* Find(REFWICPixelFormatGUID format)
{
    const auto found =
        std::find_if(std::begin(wicFormats), std::end(wicFormats), [&](const WicFormat& row) { return row.wic == format; });
    return found != std::end(wicFormats) ? &*found : nullptr;
}

} // namespace

std::optional<D2D1_PIXEL_FORMAT> SourceFormatOf(REFWICPixelFormatGUID format)
{
    const WicFormat* found = Find(format);
    return found != nullptr ? std::optional(found->pixelFormat) : std::nullopt;
}

std::optional<D2D1_PIXEL_FORMAT> TargetFormatOf(REFWICPixelFormatGUID format)
{
    const WicFormat* found = Find(format);
    return found != nullptr && found->target ? std::optional(found->pixelFormat) : std::nullopt;
}

HRESULT ReadFormatAndSize(IWICBitmapSource* source, WICPixelFormatGUID& format, UINT& width, UINT& height)
{
    if (const HRESULT hr = source->GetPixelFormat(&format); FAILED(hr))
        return hr;
    return source->GetSize(&width, &height);
}

HRESULT ReadLock(IWICBitmapLock* lock, PixelView& view)
{
    UINT bytes = 0;
    if (const HRESULT hr = lock->GetSize(&view.width, &view.height); FAILED(hr))
        return hr;
    if (const HRESULT hr = lock->GetStride(&view.stride); FAILED(hr))
        return hr;
    return lock->GetDataPointer(&bytes, &view.data);
}

} // namespace StandIn::D2D
