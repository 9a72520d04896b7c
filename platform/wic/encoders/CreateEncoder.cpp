// The encoders the imaging component serves, one per container format. Their choices: frames are
// kept in memory until the encoder's Commit writes the file (every cache option behaves alike);
// a frame without a resolution is 96 dots per inch; indexed frames without a palette get one by
// median cut of the source's colours (an entry for transparency when needed); JPEG writes quality
// ImageQuality x 100 with 4:2:0 chroma by default; PNG leaves the filter to libpng unless asked.
#include "Services.h"

#include <standin/MethodGuard.h>
#include "encoders/Encoder.h"

#include <algorithm>
#include <iterator>

namespace StandIn::Wic {
namespace {

struct EncoderEntry {
    const GUID& container;
    std::unique_ptr<ContainerCodec> (*make)();
};

const EncoderEntry encoders[] = {
    {GUID_ContainerFormatBmp, MakeBmpCodec},   {GUID_ContainerFormatPng, MakePngCodec},
    {GUID_ContainerFormatJpeg, MakeJpegCodec}, {GUID_ContainerFormatGif, MakeGifCodec},
    {GUID_ContainerFormatTiff, MakeTiffCodec}, {GUID_ContainerFormatWmp, MakeWmpCodec},
};

} // namespace

HRESULT CreateEncoder(REFGUID containerFormat, IWICBitmapEncoder** encoder)
{
    if (encoder == nullptr)
        return E_INVALIDARG;
    *encoder = nullptr;
    return CatchOutOfMemory([&]() -> HRESULT {
        const auto found = std::find_if(std::begin(encoders), std::end(encoders),
                                        [&](const EncoderEntry& row) { return row.container == containerFormat; });
        std::unique_ptr<ContainerCodec> codec = found != std::end(encoders) ? found->make() : nullptr;
        if (!codec)
            return WINCODEC_ERR_COMPONENTNOTFOUND;
        *encoder = new Encoder(std::move(codec));
        return S_OK;
    });
}

} // namespace StandIn::Wic
