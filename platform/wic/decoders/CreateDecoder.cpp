// The decoder-creating functions of Services.h.
#include "Services.h"

#include <standin/Reference.h>
#include "decoders/BitmapDecoder.h"
#include "decoders/StreamBytes.h"

namespace StandIn::Wic {
namespace {

// Empties the caller's out pointer; false when there is none.
bool Clear(IWICBitmapDecoder** decoder)
{
    if (decoder != nullptr)
        *decoder = nullptr;
    return decoder != nullptr;
}

} // namespace

HRESULT CreateDecoder(REFGUID containerFormat, IWICBitmapDecoder** decoder)
{
    if (!Clear(decoder))
        return E_POINTER;
    const ContainerReader* reader = FindReader(containerFormat);
    if (reader == nullptr)
        return WINCODEC_ERR_COMPONENTNOTFOUND;
    *decoder = new BitmapDecoder(*reader);
    return S_OK;
}

HRESULT CreateDecoderFromStream(IStream* stream, WICDecodeOptions options, IWICBitmapDecoder** decoder)
{
    if (!Clear(decoder))
        return E_POINTER;
    if (stream == nullptr)
        return E_INVALIDARG;
    std::vector<BYTE> head;
    if (const HRESULT hr = Peek(stream, signatureBytes, head); FAILED(hr))
        return hr;
    const ContainerReader* reader = RecogniseReader(head);
    if (reader == nullptr)
        return WINCODEC_ERR_COMPONENTNOTFOUND;
    auto created = Reference<BitmapDecoder>::Adopt(new BitmapDecoder(*reader));
    if (const HRESULT hr = created->Initialize(stream, options); FAILED(hr))
        return hr;
    *decoder = created.Detach();
    return S_OK;
}

HRESULT CreateDecoderFromFilename(LPCWSTR fileName, WICDecodeOptions options, IWICBitmapDecoder** decoder)
{
    if (!Clear(decoder))
        return E_POINTER;
    Reference<IWICStream> stream;
    if (const HRESULT hr = OpenForReading(fileName, stream); FAILED(hr))
        return hr;
    return CreateDecoderFromStream(stream.get(), options, decoder);
}

} // namespace StandIn::Wic
