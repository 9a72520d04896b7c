#include "encoders/Encoder.h"

#include <standin/MethodGuard.h>
#include "encoders/FrameEncode.h"
#include "encoders/OptionBag.h"
#include "encoders/StreamSink.h"
#include "palettes/PaletteData.h"

#include <algorithm>
#include <iterator>

namespace StandIn::Wic {
namespace {

// Containers with a palette for all their frames.
const GUID* const globalPaletteContainers[] = {&GUID_ContainerFormatGif};

bool HasGlobalPalette(const GUID& container)
{
    return std::any_of(std::begin(globalPaletteContainers), std::end(globalPaletteContainers),
                       [&](const GUID* row) { return *row == container; });
}

} // namespace

Encoder::Encoder(std::unique_ptr<ContainerCodec> codec) noexcept : m_codec(std::move(codec)) {}

template <class Body>
HRESULT Encoder::WhileOpen(std::string_view method, Body&& body)
{
    return Guarded(method, [&]() -> HRESULT {
        if (const HRESULT open = CheckOpen(m_state); FAILED(open))
            return open;
        return body();
    });
}

void Encoder::AcceptFrame(FrameRecord frame)
{
    m_frames.push_back(std::move(frame));
    m_frameOpen = false;
}

void Encoder::AbandonFrame() noexcept { m_frameOpen = false; }

HRESULT Encoder::Initialize(IStream* pIStream, WICBitmapEncoderCacheOption cacheOption)
{
    return Guarded("IWICBitmapEncoder::Initialize", [&]() -> HRESULT {
        if (m_state != EncodeStage::Created)
            return WINCODEC_ERR_WRONGSTATE;
        // Every cache option writes the same bytes: frames are kept in memory until Commit.
        if (pIStream == nullptr || cacheOption > WICBitmapEncoderNoCache)
            return E_INVALIDARG;
        m_stream = Reference<IStream>::Retain(pIStream);
        m_state = EncodeStage::Initialized;
        return S_OK;
    });
}

HRESULT Encoder::GetContainerFormat(GUID* pguidContainerFormat)
{
    return Guarded("IWICBitmapEncoder::GetContainerFormat", [&] {
        if (pguidContainerFormat == nullptr)
            return E_INVALIDARG;
        *pguidContainerFormat = m_codec->ContainerFormat();
        return S_OK;
    });
}

HRESULT Encoder::GetEncoderInfo(IWICBitmapEncoderInfo** ppIEncoderInfo)
{
    return Creating("IWICBitmapEncoder::GetEncoderInfo", ppIEncoderInfo, [] { return E_NOTIMPL; });
}

HRESULT Encoder::SetColorContexts(UINT, IWICColorContext**)
{
    return WhileOpen("IWICBitmapEncoder::SetColorContexts", [] { return WINCODEC_ERR_UNSUPPORTEDOPERATION; });
}

HRESULT Encoder::SetPalette(IWICPalette* pIPalette)
{
    return WhileOpen("IWICBitmapEncoder::SetPalette", [&]() -> HRESULT {
        if (!HasGlobalPalette(m_codec->ContainerFormat()))
            return WINCODEC_ERR_UNSUPPORTEDOPERATION;
        if (pIPalette == nullptr)
            return E_INVALIDARG;
        PaletteData data;
        if (const HRESULT hr = ReadPalette(pIPalette, data); FAILED(hr))
            return hr;
        m_palette = std::move(data.colors);
        return S_OK;
    });
}

HRESULT Encoder::SetThumbnail(IWICBitmapSource*)
{
    return WhileOpen("IWICBitmapEncoder::SetThumbnail", [] { return WINCODEC_ERR_UNSUPPORTEDOPERATION; });
}

HRESULT Encoder::SetPreview(IWICBitmapSource*)
{
    return WhileOpen("IWICBitmapEncoder::SetPreview", [] { return WINCODEC_ERR_UNSUPPORTEDOPERATION; });
}

HRESULT Encoder::CreateNewFrame(IWICBitmapFrameEncode** ppIFrameEncode, IPropertyBag2** ppIEncoderOptions)
{
    if (ppIEncoderOptions != nullptr)
        *ppIEncoderOptions = nullptr;
    return Creating("IWICBitmapEncoder::CreateNewFrame", ppIFrameEncode, [&]() -> HRESULT {
        if (const HRESULT open = CheckOpen(m_state); FAILED(open))
            return open;
        if (m_frameOpen)
            return WINCODEC_ERR_WRONGSTATE;
        if (!m_codec->SupportsMultipleFrames() && !m_frames.empty())
            return WINCODEC_ERR_UNSUPPORTEDOPERATION;
        auto frame = Reference<FrameEncode>::Adopt(new FrameEncode(Reference<Encoder>::Retain(this)));
        if (ppIEncoderOptions != nullptr)
            *ppIEncoderOptions = new OptionBag(m_codec->FrameOptions());
        m_frameOpen = true;
        *ppIFrameEncode = frame.Detach();
        return S_OK;
    });
}

HRESULT Encoder::WriteFrames()
{
    std::vector<FrameImage> images;
    std::vector<OptionValues> options;
    images.reserve(m_frames.size());
    options.reserve(m_frames.size());
    for (const FrameRecord& frame : m_frames) {
        images.push_back(frame.image);
        options.push_back(frame.options);
    }
    StreamSink sink(*m_stream.get());
    return m_codec->Write(images, options, sink);
}

HRESULT Encoder::Commit()
{
    return WhileOpen("IWICBitmapEncoder::Commit", [&]() -> HRESULT {
        if (m_frameOpen)
            return WINCODEC_ERR_WRONGSTATE;
        if (m_frames.empty())
            return WINCODEC_ERR_FRAMEMISSING;
        const HRESULT hr = WriteFrames();
        // Written or not, the encoder is done: the frames' pixels (and any bitmap locks) go now.
        m_state = EncodeStage::Committed;
        m_frames.clear();
        m_stream = Reference<IStream>();
        return hr;
    });
}

HRESULT Encoder::GetMetadataQueryWriter(IWICMetadataQueryWriter** ppIMetadataQueryWriter)
{
    return Creating("IWICBitmapEncoder::GetMetadataQueryWriter", ppIMetadataQueryWriter,
                    [] { return WINCODEC_ERR_UNSUPPORTEDOPERATION; });
}

} // namespace StandIn::Wic
