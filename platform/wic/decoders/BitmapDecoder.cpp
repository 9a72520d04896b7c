// The image is decoded as a whole when the decoder is initialised, so every failure of the data
// shows there and frames are plain values afterwards.
#include "decoders/BitmapDecoder.h"

#include "MethodGuard.h"
#include "decoders/FrameDecode.h"
#include "decoders/StreamBytes.h"

namespace StandIn::Wic {

template <class Query>
HRESULT BitmapDecoder::Read(std::string_view method, Query&& query)
{
    return Guarded(method, [&]() -> HRESULT {
        const std::lock_guard lock(m_mutex);
        if (!m_image)
            return WINCODEC_ERR_NOTINITIALIZED;
        return query(*m_image);
    });
}

HRESULT BitmapDecoder::QueryCapability(IStream* pIStream, DWORD* pdwCapability)
{
    return Guarded("IWICBitmapDecoder::QueryCapability", [&]() -> HRESULT {
        if (pIStream == nullptr || pdwCapability == nullptr)
            return E_INVALIDARG;
        {
            const std::lock_guard lock(m_mutex);
            if (m_image)
                return WINCODEC_ERR_WRONGSTATE;
        }
        std::vector<BYTE> head;
        if (const HRESULT hr = Peek(pIStream, signatureBytes, head); FAILED(hr))
            return hr;
        *pdwCapability = RecogniseReader(head) == &m_reader ? DWORD{WICBitmapDecoderCapabilityCanDecodeAllImages} : 0;
        return S_OK;
    });
}

HRESULT BitmapDecoder::Initialize(IStream* pIStream, WICDecodeOptions cacheOptions)
{
    return Guarded("IWICBitmapDecoder::Initialize", [&]() -> HRESULT {
        if (pIStream == nullptr)
            return E_INVALIDARG;
        if (cacheOptions != WICDecodeMetadataCacheOnDemand && cacheOptions != WICDecodeMetadataCacheOnLoad)
            return E_INVALIDARG;
        const std::lock_guard lock(m_mutex);
        if (m_image)
            return WINCODEC_ERR_WRONGSTATE;
        std::vector<BYTE> file;
        if (const HRESULT hr = ReadToEnd(pIStream, file); FAILED(hr))
            return hr;
        DecodedImage image;
        if (const HRESULT hr = m_reader.read(file, image); FAILED(hr))
            return hr;
        m_image = std::move(image);
        return S_OK;
    });
}

HRESULT BitmapDecoder::GetContainerFormat(GUID* pguidContainerFormat)
{
    return Guarded("IWICBitmapDecoder::GetContainerFormat", [&] {
        if (pguidContainerFormat == nullptr)
            return E_POINTER;
        *pguidContainerFormat = *m_reader.containerFormat;
        return S_OK;
    });
}

HRESULT BitmapDecoder::GetDecoderInfo(IWICBitmapDecoderInfo** ppIDecoderInfo)
{
    return Creating("IWICBitmapDecoder::GetDecoderInfo", ppIDecoderInfo, [] { return E_NOTIMPL; });
}

HRESULT BitmapDecoder::CopyPalette(IWICPalette* pIPalette)
{
    return Read("IWICBitmapDecoder::CopyPalette", [&](const DecodedImage& image) -> HRESULT {
        if (pIPalette == nullptr)
            return E_INVALIDARG;
        if (!image.palette)
            return WINCODEC_ERR_PALETTEUNAVAILABLE;
        return WritePalette(*image.palette, pIPalette);
    });
}

HRESULT BitmapDecoder::GetMetadataQueryReader(IWICMetadataQueryReader** ppIMetadataQueryReader)
{
    return Creating("IWICBitmapDecoder::GetMetadataQueryReader", ppIMetadataQueryReader,
                    [] { return WINCODEC_ERR_UNSUPPORTEDOPERATION; });
}

HRESULT BitmapDecoder::GetPreview(IWICBitmapSource** ppIBitmapSource)
{
    return Creating("IWICBitmapDecoder::GetPreview", ppIBitmapSource, [] { return WINCODEC_ERR_UNSUPPORTEDOPERATION; });
}

HRESULT BitmapDecoder::GetColorContexts(UINT, IWICColorContext**, UINT* pcActualCount)
{
    return Read("IWICBitmapDecoder::GetColorContexts", [&](const DecodedImage&) {
        if (pcActualCount == nullptr)
            return E_POINTER;
        *pcActualCount = 0;
        return S_OK;
    });
}

HRESULT BitmapDecoder::GetThumbnail(IWICBitmapSource** ppIThumbnail)
{
    return Creating("IWICBitmapDecoder::GetThumbnail", ppIThumbnail, [] { return WINCODEC_ERR_CODECNOTHUMBNAIL; });
}

HRESULT BitmapDecoder::GetFrameCount(UINT* pCount)
{
    return Read("IWICBitmapDecoder::GetFrameCount", [&](const DecodedImage& image) {
        if (pCount == nullptr)
            return E_POINTER;
        *pCount = static_cast<UINT>(image.frames.size());
        return S_OK;
    });
}

HRESULT BitmapDecoder::GetFrame(UINT index, IWICBitmapFrameDecode** ppIBitmapFrame)
{
    if (ppIBitmapFrame != nullptr)
        *ppIBitmapFrame = nullptr;
    return Read("IWICBitmapDecoder::GetFrame", [&](const DecodedImage& image) -> HRESULT {
        if (ppIBitmapFrame == nullptr)
            return E_POINTER;
        if (index >= image.frames.size())
            return WINCODEC_ERR_FRAMEMISSING;
        *ppIBitmapFrame = new FrameDecode(image.frames[index]);
        return S_OK;
    });
}

} // namespace StandIn::Wic
