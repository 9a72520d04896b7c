// The image is decoded as a whole when the decoder is initialised, so every failure of the data
// shows there and frames are plain values afterwards.
#include "decoders/BitmapDecoder.h"

#include <standin/MethodGuard.h>
#include "decoders/FrameDecode.h"
#include "decoders/StreamBytes.h"

namespace StandIn::Wic {

HRESULT BitmapDecoder::QueryCapability(IStream* pIStream, DWORD* pdwCapability)
{
    return Guarded("IWICBitmapDecoder::QueryCapability", [&]() -> HRESULT {
        if (pIStream == nullptr || pdwCapability == nullptr)
            return E_INVALIDARG;
        if (m_image.Get() != nullptr)
            return WINCODEC_ERR_WRONGSTATE;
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
        return m_image.Initialize([&](DecodedImage& image) -> HRESULT {
            std::vector<BYTE> file;
            if (const HRESULT hr = ReadToEnd(pIStream, file); FAILED(hr))
                return hr;
            return m_reader.read(file, image);
        });
    });
}

HRESULT BitmapDecoder::GetContainerFormat(GUID* pguidContainerFormat)
{
    return Guarded("IWICBitmapDecoder::GetContainerFormat",
                   [&] { return Answer(pguidContainerFormat, *m_reader.containerFormat); });
}

HRESULT BitmapDecoder::GetDecoderInfo(IWICBitmapDecoderInfo** ppIDecoderInfo)
{
    return Creating("IWICBitmapDecoder::GetDecoderInfo", ppIDecoderInfo, [] { return E_NOTIMPL; });
}

HRESULT BitmapDecoder::CopyPalette(IWICPalette* pIPalette)
{
    return m_image.Read("IWICBitmapDecoder::CopyPalette", [&](const DecodedImage& image) -> HRESULT {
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
    return m_image.Read("IWICBitmapDecoder::GetColorContexts",
                        [&](const DecodedImage&) { return Answer(pcActualCount, 0); });
}

HRESULT BitmapDecoder::GetThumbnail(IWICBitmapSource** ppIThumbnail)
{
    return Creating("IWICBitmapDecoder::GetThumbnail", ppIThumbnail, [] { return WINCODEC_ERR_CODECNOTHUMBNAIL; });
}

HRESULT BitmapDecoder::GetFrameCount(UINT* pCount)
{
    return m_image.Read("IWICBitmapDecoder::GetFrameCount",
                        [&](const DecodedImage& image) { return Answer(pCount, static_cast<UINT>(image.frames.size())); });
}

HRESULT BitmapDecoder::GetFrame(UINT index, IWICBitmapFrameDecode** ppIBitmapFrame)
{
    if (ppIBitmapFrame != nullptr)
        *ppIBitmapFrame = nullptr;
    return m_image.Read("IWICBitmapDecoder::GetFrame", [&](const DecodedImage& image) -> HRESULT {
        if (ppIBitmapFrame == nullptr)
            return E_POINTER;
        if (index >= image.frames.size())
            return WINCODEC_ERR_FRAMEMISSING;
        *ppIBitmapFrame = new FrameDecode(image.frames[index]);
        return S_OK;
    });
}

} // namespace StandIn::Wic
