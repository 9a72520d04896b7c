// Creating functions of the imaging component's parts, called by the imaging factory.
#pragma once

#include <wincodec.h>

namespace StandIn::Wic {

// streams/
HRESULT CreateStream(IWICStream** stream);

// codecs/: an encoder of the container, WINCODEC_ERR_COMPONENTNOTFOUND for any other GUID.
HRESULT CreateEncoder(REFGUID containerFormat, IWICBitmapEncoder** encoder);

} // namespace StandIn::Wic
