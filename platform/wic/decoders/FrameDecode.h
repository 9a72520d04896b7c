// One frame of a decoded image, as a bitmap source.
#pragma once

#include "decoders/DecodedFrame.h"

#include <standin/Object.h>

#include <wincodec.h>

#include <memory>

namespace StandIn::Wic {

class FrameDecode final : public Object<IWICBitmapFrameDecode> {
public:
    explicit FrameDecode(std::shared_ptr<const DecodedFrame> frame) noexcept : m_frame(std::move(frame)) {}

    // IWICBitmapSource
    HRESULT GetSize(UINT* puiWidth, UINT* puiHeight) override;
    HRESULT GetPixelFormat(WICPixelFormatGUID* pPixelFormat) override;
    HRESULT GetResolution(double* pDpiX, double* pDpiY) override;
    HRESULT CopyPalette(IWICPalette* pIPalette) override;
    HRESULT CopyPixels(const WICRect* prc, UINT cbStride, UINT cbBufferSize, BYTE* pbBuffer) override;

    // IWICBitmapFrameDecode: no metadata, colour profiles or thumbnails are decoded.
    HRESULT GetMetadataQueryReader(IWICMetadataQueryReader** ppIMetadataQueryReader) override;
    HRESULT GetColorContexts(UINT cCount, IWICColorContext** ppIColorContexts, UINT* pcActualCount) override;
    HRESULT GetThumbnail(IWICBitmapSource** ppIThumbnail) override;

private:
    const std::shared_ptr<const DecodedFrame> m_frame; // never changes: no lock is needed
};

} // namespace StandIn::Wic
