// jxrlib only here (see Decoders.h): its headers declare Windows-like names of their own.
#include "Decoders.h"

#include <algorithm>
#include <cstring>
#include <memory>

// Last: jxrlib's headers define min and max as macros.
#include <JXRGlue.h>
#undef min
#undef max

namespace Testing::Decoders {

namespace {

constexpr U8 ImageAndAlpha = 2;

// The stream outlives the decoder that reads it.
struct StreamClose {
    void operator()(WMPStream* stream) const { stream->Close(&stream); }
};

struct DecoderRelease {
    void operator()(PKImageDecode* decoder) const { decoder->Release(&decoder); }
};

// Reads the file's format, size and resolution; asks for the alpha plane too where the format has one.
bool Describe(PKImageDecode& decoder, JxrPixels& decoded)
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

// Where each channel of a stored pixel lies; -1 for none (gray repeats red, no alpha is 255).
struct StoredFormat {
    const PKPixelFormatGUID* format;
    int bytesPerPixel;
    int red;
    int green;
    int blue;
    int alpha;
    bool premultiplied;
};

const StoredFormat StoredFormats[] = {
    {&GUID_PKPixelFormat8bppGray, 1, 0, 0, 0, -1, false}, {&GUID_PKPixelFormat24bppBGR, 3, 2, 1, 0, -1, false},
    {&GUID_PKPixelFormat24bppRGB, 3, 0, 1, 2, -1, false}, {&GUID_PKPixelFormat32bppBGR, 4, 2, 1, 0, -1, false},
    {&GUID_PKPixelFormat32bppRGB, 4, 0, 1, 2, -1, false}, {&GUID_PKPixelFormat32bppBGRA, 4, 2, 1, 0, 3, false},
    {&GUID_PKPixelFormat32bppRGBA, 4, 0, 1, 2, 3, false}, {&GUID_PKPixelFormat32bppPBGRA, 4, 2, 1, 0, 3, true},
};

const StoredFormat* Find(const PKPixelFormatGUID& format)
{
    for (const StoredFormat& stored : StoredFormats)
        if (IsEqualGUID(*stored.format, format))
            return &stored;
    return nullptr;
}

std::uint8_t Unpremultiplied(std::uint8_t value, std::uint8_t alpha)
{
    return alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255, (value * 255 + alpha / 2) / alpha));
}

void ToRgba(const StoredFormat& stored, const std::vector<std::uint8_t>& pixels, RgbaImage& image)
{
    image.rgba.resize(std::size_t{image.width} * image.height * 4);
    for (std::size_t i = 0; i < std::size_t{image.width} * image.height; ++i) {
        const std::uint8_t* in = pixels.data() + i * static_cast<std::size_t>(stored.bytesPerPixel);
        std::uint8_t* out = image.rgba.data() + i * 4;
        out[3] = stored.alpha < 0 ? 0xFF : in[stored.alpha];
        const int channels[] = {stored.red, stored.green, stored.blue};
        for (int c = 0; c < 3; ++c)
            out[c] = stored.premultiplied ? Unpremultiplied(in[channels[c]], out[3]) : in[channels[c]];
    }
}

} // namespace

std::optional<JxrPixels> DecodeJxrPixels(Bytes bytes)
{
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    WMPStream* created = nullptr;
    if (Failed(CreateWS_Memory(&created, copy.data(), copy.size())))
        return std::nullopt;
    const std::unique_ptr<WMPStream, StreamClose> stream(created);
    PKImageDecode* decoding = nullptr;
    if (Failed(PKCodecFactory_CreateCodec(&IID_PKImageWmpDecode, reinterpret_cast<void**>(&decoding))))
        return std::nullopt;
    const std::unique_ptr<PKImageDecode, DecoderRelease> decoder(decoding);
    const bool initialised = !Failed(decoder->Initialize(decoder.get(), stream.get()));
    decoder->fStreamOwner = FALSE;
    JxrPixels decoded;
    if (!initialised || !Describe(*decoder, decoded))
        return std::nullopt;
    decoded.pixels.resize(std::size_t{decoded.stride} * decoded.height);
    const PKRect all{0, 0, static_cast<I32>(decoded.width), static_cast<I32>(decoded.height)};
    if (Failed(decoder->Copy(decoder.get(), &all, decoded.pixels.data(), decoded.stride)))
        return std::nullopt;
    return decoded;
}

std::optional<JxrFile> DecodeJxr(Bytes bytes)
{
    const std::optional<JxrPixels> decoded = DecodeJxrPixels(bytes);
    if (!decoded)
        return std::nullopt;
    PKPixelFormatGUID format;
    std::memcpy(&format, decoded->format.data(), decoded->format.size());
    const StoredFormat* stored = Find(format);
    if (stored == nullptr)
        return std::nullopt;
    JxrFile file;
    file.format = decoded->format;
    file.image.width = decoded->width;
    file.image.height = decoded->height;
    ToRgba(*stored, decoded->pixels, file.image);
    return file;
}

} // namespace Testing::Decoders
