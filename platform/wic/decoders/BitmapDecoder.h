// A decoder of one container: reads the whole stream at Initialize and serves its frames.
#pragma once

#include <standin/SetOnce.h>
#include "decoders/ContainerReader.h"

#include <standin/Object.h>

#include <wincodec.h>

namespace StandIn::Wic {

class BitmapDecoder final : public Object<IWICBitmapDecoder> {
public:
    explicit BitmapDecoder(const ContainerReader& reader) noexcept : m_reader(reader) {}

    HRESULT QueryCapability(IStream* pIStream, DWORD* pdwCapability) override;
    HRESULT Initialize(IStream* pIStream, WICDecodeOptions cacheOptions) override;
    HRESULT GetContainerFormat(GUID* pguidContainerFormat) override;
    HRESULT GetDecoderInfo(IWICBitmapDecoderInfo** ppIDecoderInfo) override;
    HRESULT CopyPalette(IWICPalette* pIPalette) override;
    HRESULT GetMetadataQueryReader(IWICMetadataQueryReader** ppIMetadataQueryReader) override;
    HRESULT GetPreview(IWICBitmapSource** ppIBitmapSource) override;
    HRESULT GetColorContexts(UINT cCount, IWICColorContext** ppIColorContexts, UINT* pcActualCount) override;
    HRESULT GetThumbnail(IWICBitmapSource** ppIThumbnail) override;
    HRESULT GetFrameCount(UINT* pCount) override;
    HRESULT GetFrame(UINT index, IWICBitmapFrameDecode** ppIBitmapFrame) override;

private:
    const ContainerReader& m_reader;
    SetOnce<DecodedImage> m_image;
};

} // namespace StandIn::Wic
