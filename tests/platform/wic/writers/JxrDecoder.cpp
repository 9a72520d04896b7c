// Only jxrlib and the standard library here: see JxrDecoder.h.
#include "JxrDecoder.h"

#include <cstring>
#include <memory>

// Last: jxrlib's headers define min and max as macros.
#include <JXRGlue.h>
#undef min
#undef max

namespace StandIn::Wic::Testing {

namespace {

constexpr U8 ImageAndAlpha = 2;

// The stream outlives the decoder that reads it.
struct StreamClose {
    void operator()(WMPStream* stream) const { stream->Close(&stream); }
};

struct DecoderRelease {
    void operator()(PKImageDecode* decoder) const { decoder->Release(&decoder); }
};

bool Describe(PKImageDecode& decoder, JxrDecoded& decoded)
{
    PKPixelFormatGUID format;
    I32 width = 0;
    I32 height = 0;
    if (Failed(decoder.GetPixelFormat(&decoder, &format)) || Failed(decoder.GetSize(&decoder, &width, &height)) ||
        Failed(decoder.GetResolution(&decoder, &decoded.dpiX, &decoded.dpiY)))
        return false;
    PKPixelInfo info{};
    info.pGUIDPixFmt = &format;
    if (Failed(PixelFormatLookup(&info, LOOKUP_FORWARD)))
        return false;
    std::memcpy(decoded.format.data(), &format, decoded.format.size());
    decoded.width = static_cast<std::uint32_t>(width);
    decoded.height = static_cast<std::uint32_t>(height);
    decoded.bitsPerPixel = info.cbitUnit;
    decoded.stride = (decoded.width * info.cbitUnit + 7) / 8;
    if ((info.grBit & PK_pixfmtHasAlpha) != 0)
        decoder.WMP.wmiSCP.uAlphaMode = ImageAndAlpha;
    return true;
}

} // namespace

JxrDecoded DecodeJxr(std::span<const std::uint8_t> bytes)
{
    JxrDecoded decoded;
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    WMPStream* created = nullptr;
    if (Failed(CreateWS_Memory(&created, copy.data(), copy.size())))
        return decoded;
    const std::unique_ptr<WMPStream, StreamClose> stream(created);
    PKImageDecode* decoding = nullptr;
    if (Failed(PKCodecFactory_CreateCodec(&IID_PKImageWmpDecode, reinterpret_cast<void**>(&decoding))))
        return decoded;
    const std::unique_ptr<PKImageDecode, DecoderRelease> decoder(decoding);
    const bool initialised = !Failed(decoder->Initialize(decoder.get(), stream.get()));
    decoder->fStreamOwner = FALSE;
    if (!initialised || !Describe(*decoder, decoded))
        return decoded;
    decoded.pixels.resize(std::size_t{decoded.stride} * decoded.height);
    const PKRect all{0, 0, static_cast<I32>(decoded.width), static_cast<I32>(decoded.height)};
    decoded.valid = !Failed(decoder->Copy(decoder.get(), &all, decoded.pixels.data(), decoded.stride));
    return decoded;
}

} // namespace StandIn::Wic::Testing
