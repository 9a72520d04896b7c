#include "decoders/FrameDecode.h"

#include <standin/MethodGuard.h>

namespace StandIn::Wic {

HRESULT FrameDecode::GetSize(UINT* puiWidth, UINT* puiHeight)
{
    return Guarded("IWICBitmapFrameDecode::GetSize",
                   [&] { return Answer(puiWidth, m_frame->Layout().width, puiHeight, m_frame->Layout().height); });
}

HRESULT FrameDecode::GetPixelFormat(WICPixelFormatGUID* pPixelFormat)
{
    return Guarded("IWICBitmapFrameDecode::GetPixelFormat",
                   [&] { return Answer(pPixelFormat, m_frame->Layout().format->guid); });
}

HRESULT FrameDecode::GetResolution(double* pDpiX, double* pDpiY)
{
    return Guarded("IWICBitmapFrameDecode::GetResolution",
                   [&] { return Answer(pDpiX, m_frame->dpiX, pDpiY, m_frame->dpiY); });
}

HRESULT FrameDecode::CopyPalette(IWICPalette* pIPalette)
{
    return Guarded("IWICBitmapFrameDecode::CopyPalette", [&] {
        if (pIPalette == nullptr)
            return E_INVALIDARG;
        if (!m_frame->palette)
            return WINCODEC_ERR_PALETTEUNAVAILABLE;
        return WritePalette(*m_frame->palette, pIPalette);
    });
}

HRESULT FrameDecode::CopyPixels(const WICRect* prc, UINT cbStride, UINT cbBufferSize, BYTE* pbBuffer)
{
    return Guarded("IWICBitmapFrameDecode::CopyPixels", [&] {
        WICRect region;
        if (const HRESULT hr = ResolveRegion(prc, m_frame->Layout().width, m_frame->Layout().height, region); FAILED(hr))
            return hr;
        return m_frame->pixels.CopyOut(region, cbStride, cbBufferSize, pbBuffer);
    });
}

HRESULT FrameDecode::GetMetadataQueryReader(IWICMetadataQueryReader** ppIMetadataQueryReader)
{
    return Creating("IWICBitmapFrameDecode::GetMetadataQueryReader", ppIMetadataQueryReader,
                    [] { return WINCODEC_ERR_UNSUPPORTEDOPERATION; });
}

HRESULT FrameDecode::GetColorContexts(UINT, IWICColorContext**, UINT* pcActualCount)
{
    return Guarded("IWICBitmapFrameDecode::GetColorContexts", [&] { return Answer(pcActualCount, 0); });
}

HRESULT FrameDecode::GetThumbnail(IWICBitmapSource** ppIThumbnail)
{
    return Creating("IWICBitmapFrameDecode::GetThumbnail", ppIThumbnail, [] { return WINCODEC_ERR_CODECNOTHUMBNAIL; });
}

} // namespace StandIn::Wic
