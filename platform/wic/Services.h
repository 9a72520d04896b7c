// Creating functions of the imaging component's parts, called by the imaging factory.
#pragma once

#include <wincodec.h>

namespace StandIn::Wic {

// streams/
HRESULT CreateStream(IWICStream** stream);

// encoders/: an encoder of the container, WINCODEC_ERR_COMPONENTNOTFOUND for any other GUID.
HRESULT CreateEncoder(REFGUID containerFormat, IWICBitmapEncoder** encoder);

// decoders/: a decoder of the container, WINCODEC_ERR_COMPONENTNOTFOUND for any other GUID.
HRESULT CreateDecoder(REFGUID containerFormat, IWICBitmapDecoder** decoder);

// decoders/: the decoder of the container whose signature starts the stream (at its position),
// initialised over it; WINCODEC_ERR_COMPONENTNOTFOUND when no container is recognised.
HRESULT CreateDecoderFromStream(IStream* stream, WICDecodeOptions options, IWICBitmapDecoder** decoder);

// decoders/: the same over a stream that reads the named file.
HRESULT CreateDecoderFromFilename(LPCWSTR fileName, WICDecodeOptions options, IWICBitmapDecoder** decoder);

// transforms/: uninitialised transforms and colour contexts.
HRESULT CreateFormatConverter(IWICFormatConverter** converter);
HRESULT CreateBitmapClipper(IWICBitmapClipper** clipper);
HRESULT CreateColorContext(IWICColorContext** context);

} // namespace StandIn::Wic
