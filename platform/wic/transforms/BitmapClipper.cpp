#include "transforms/BitmapClipper.h"

#include <standin/MethodGuard.h>
#include "bitmaps/BitmapLayout.h"

namespace StandIn::Wic {

HRESULT BitmapClipper::Initialize(IWICBitmapSource* pISource, const WICRect* prc)
{
    return Guarded("IWICBitmapClipper::Initialize", [&]() -> HRESULT {
        if (pISource == nullptr || prc == nullptr)
            return E_INVALIDARG;
        UINT width = 0;
        UINT height = 0;
        if (const HRESULT hr = pISource->GetSize(&width, &height); FAILED(hr))
            return hr;
        WICRect region;
        if (const HRESULT hr = ResolveRegion(prc, width, height, region); FAILED(hr))
            return hr;
        return m_clip.Set(Clip{Reference<IWICBitmapSource>::Retain(pISource), region});
    });
}

HRESULT BitmapClipper::GetSize(UINT* puiWidth, UINT* puiHeight)
{
    return m_clip.Read("IWICBitmapClipper::GetSize", [&](const Clip& clip) {
        return Answer(puiWidth, static_cast<UINT>(clip.region.Width), puiHeight, static_cast<UINT>(clip.region.Height));
    });
}

HRESULT BitmapClipper::GetPixelFormat(WICPixelFormatGUID* pPixelFormat)
{
    return m_clip.Read("IWICBitmapClipper::GetPixelFormat",
                       [&](const Clip& clip) { return clip.source->GetPixelFormat(pPixelFormat); });
}

HRESULT BitmapClipper::GetResolution(double* pDpiX, double* pDpiY)
{
    return m_clip.Read("IWICBitmapClipper::GetResolution",
                       [&](const Clip& clip) { return clip.source->GetResolution(pDpiX, pDpiY); });
}

HRESULT BitmapClipper::CopyPalette(IWICPalette* pIPalette)
{
    return m_clip.Read("IWICBitmapClipper::CopyPalette",
                       [&](const Clip& clip) { return clip.source->CopyPalette(pIPalette); });
}

// The caller's rectangle is in the clip's coordinates and must lie inside it.
HRESULT BitmapClipper::CopyPixels(const WICRect* prc, UINT cbStride, UINT cbBufferSize, BYTE* pbBuffer)
{
    return m_clip.Read("IWICBitmapClipper::CopyPixels", [&](const Clip& clip) -> HRESULT {
        WICRect region;
        if (const HRESULT hr = ResolveRegion(prc, static_cast<UINT>(clip.region.Width), static_cast<UINT>(clip.region.Height), region);
            FAILED(hr))
            return hr;
        region.X += clip.region.X;
        region.Y += clip.region.Y;
        return clip.source->CopyPixels(&region, cbStride, cbBufferSize, pbBuffer);
    });
}

} // namespace StandIn::Wic
