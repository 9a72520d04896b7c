// A rectangle of another bitmap source, read through on every call.
#pragma once

#include <standin/Reference.h>
#include <standin/SetOnce.h>

#include <standin/Object.h>

#include <wincodec.h>

namespace StandIn::Wic {

class BitmapClipper final : public Object<IWICBitmapClipper> {
public:
    BitmapClipper() = default;

    // IWICBitmapSource: the size is the rectangle's; the rest comes from the source.
    HRESULT GetSize(UINT* puiWidth, UINT* puiHeight) override;
    HRESULT GetPixelFormat(WICPixelFormatGUID* pPixelFormat) override;
    HRESULT GetResolution(double* pDpiX, double* pDpiY) override;
    HRESULT CopyPalette(IWICPalette* pIPalette) override;
    HRESULT CopyPixels(const WICRect* prc, UINT cbStride, UINT cbBufferSize, BYTE* pbBuffer) override;

    // IWICBitmapClipper: the rectangle must be non-empty and lie inside the source (E_INVALIDARG);
    // a clipper is initialised once (WINCODEC_ERR_WRONGSTATE afterwards).
    HRESULT Initialize(IWICBitmapSource* pISource, const WICRect* prc) override;

private:
    struct Clip {
        Reference<IWICBitmapSource> source;
        WICRect region;
    };

    SetOnce<Clip> m_clip;
};

} // namespace StandIn::Wic
