// Only jxrlib and the standard library here: see JxrEngine.h.
#include "encoders/wmp/JxrEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

// Last: jxrlib's headers define min and max as macros.
#include <JXRGlue.h>
#undef min
#undef max

namespace StandIn::Wic {

namespace {

static_assert(sizeof(PKPixelFormatGUID) == std::tuple_size_v<decltype(JxrImage::format)>);

// jxrlib encodes sixteen rows (one macroblock row) at a time.
constexpr U32 BandRows = 16;
constexpr U8 PlanarAlpha = 2;
constexpr U8 LosslessStep = 1;
constexpr float OneLevelOverlapAbove = 0.4f;
constexpr float FullChromaFrom = 0.5f;

// A seekable jxrlib stream over a byte vector that grows as it is written.
class MemoryStream {
public:
    explicit MemoryStream(std::vector<std::uint8_t>& bytes) : m_bytes(bytes)
    {
        m_stream.state.pvObj = this;
        m_stream.fMem = TRUE;
        m_stream.Close = &MemoryStream::Close;
        m_stream.EOS = &MemoryStream::AtEnd;
        m_stream.Read = &MemoryStream::Read;
        m_stream.Write = &MemoryStream::Write;
        m_stream.SetPos = &MemoryStream::SetPosition;
        m_stream.GetPos = &MemoryStream::GetPosition;
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    WMPStream* Stream() { return &m_stream; }

private:
    static MemoryStream& Of(WMPStream* stream) { return *static_cast<MemoryStream*>(stream->state.pvObj); }

    // The stream belongs to this object, not to the encoder that closes it.
    static ERR Close(WMPStream** stream)
    {
        *stream = nullptr;
        return WMP_errSuccess;
    }

    static Bool AtEnd(WMPStream* stream)
    {
        const MemoryStream& self = Of(stream);
        return self.m_position >= self.m_bytes.size();
    }

    // Like jxrlib's own memory streams, a read past the end delivers what there is.
    static ERR Read(WMPStream* stream, void* data, size_t size)
    {
        MemoryStream& self = Of(stream);
        const std::size_t start = std::min(self.m_position, self.m_bytes.size());
        const std::size_t count = std::min(size, self.m_bytes.size() - start);
        std::memcpy(data, self.m_bytes.data() + start, count);
        self.m_position = start + count;
        return WMP_errSuccess;
    }

    static ERR Write(WMPStream* stream, const void* data, size_t size)
    {
        MemoryStream& self = Of(stream);
        try {
            if (self.m_bytes.size() < self.m_position + size)
                self.m_bytes.resize(self.m_position + size);
        } catch (const std::bad_alloc&) {
            return WMP_errOutOfMemory;
        }
        std::memcpy(self.m_bytes.data() + self.m_position, data, size);
        self.m_position += size;
        return WMP_errSuccess;
    }

    static ERR SetPosition(WMPStream* stream, size_t position)
    {
        Of(stream).m_position = position;
        return WMP_errSuccess;
    }

    static ERR GetPosition(WMPStream* stream, size_t* position)
    {
        *position = Of(stream).m_position;
        return WMP_errSuccess;
    }

    WMPStream m_stream{};
    std::vector<std::uint8_t>& m_bytes;
    std::size_t m_position = 0;
};

struct EncoderRelease {
    void operator()(PKImageEncode* encoder) const { encoder->Release(&encoder); }
};
using Encoder = std::unique_ptr<PKImageEncode, EncoderRelease>;

struct StatusOfError {
    ERR error;
    JxrStatus status;
};

constexpr auto StatusOfErrors = std::to_array<StatusOfError>({
    {WMP_errSuccess, JxrStatus::Ok},
    {WMP_errOutOfMemory, JxrStatus::OutOfMemory},
    {WMP_errUnsupportedFormat, JxrStatus::UnsupportedFormat},
    {WMP_errInvalidParameter, JxrStatus::InvalidArgument},
    {WMP_errInvalidArgument, JxrStatus::InvalidArgument},
});

JxrStatus StatusOf(ERR error)
{
    const auto found = std::find_if(StatusOfErrors.begin(), StatusOfErrors.end(),
                                    [&](const StatusOfError& row) { return row.error == error; });
    return found == StatusOfErrors.end() ? JxrStatus::Failed : found->status;
}

// The largest quantisation step the quality scale reaches, by sample depth.
U8 CoarsestStep(const PKPixelInfo& info)
{
    constexpr U8 Bilevel = 8;
    constexpr U8 EightBit = 80;
    constexpr U8 Deep = 200;
    if (info.bdBitDepth == BD_1)
        return Bilevel;
    return info.uBitsPerSample > 8 ? Deep : EightBit;
}

bool HasAlpha(const PKPixelInfo& info)
{
    return (info.grBit & PK_pixfmtHasAlpha) != 0;
}

std::size_t RowBytes(const PKPixelInfo& info, U32 width)
{
    return (static_cast<std::size_t>(width) * info.cbitUnit + 7) / 8;
}

// The tile widths (or heights) in macroblocks for a number of extra slices, as even as can be.
U32 SplitIntoTiles(U32 pixels, U32 slices, U32* tileSizes)
{
    const U32 macroblocks = (pixels + MB_WIDTH_PIXEL - 1) / MB_WIDTH_PIXEL;
    const U32 tiles = std::min({slices + 1, macroblocks, static_cast<U32>(MAX_TILES)});
    for (U32 tile = 0; tile < tiles; ++tile)
        tileSizes[tile] = macroblocks / tiles + (tile < macroblocks % tiles ? 1 : 0);
    return tiles - 1;
}

bool IsLossless(const JxrSettings& settings)
{
    return settings.lossless || (!settings.useCodecOptions && settings.imageQuality >= 1.0f);
}

U8 Step(const JxrSettings& settings, const PKPixelInfo& info)
{
    if (IsLossless(settings))
        return LosslessStep;
    if (settings.useCodecOptions)
        return std::max(settings.quality, LosslessStep);
    const float coarseness = 1.0f - std::clamp(settings.imageQuality, 0.0f, 1.0f);
    const float steps = static_cast<float>(CoarsestStep(info) - LosslessStep);
    return static_cast<U8>(LosslessStep + std::lround(coarseness * steps));
}

U8 AlphaStep(const JxrSettings& settings)
{
    return IsLossless(settings) ? LosslessStep : std::max(settings.alphaQuality, LosslessStep);
}

OVERLAP Overlap(const JxrSettings& settings)
{
    if (IsLossless(settings))
        return OL_NONE;
    if (settings.useCodecOptions)
        return static_cast<OVERLAP>(std::min<U8>(settings.overlap, OL_TWO));
    return settings.imageQuality > OneLevelOverlapAbove ? OL_ONE : OL_TWO;
}

// Grey, CMYK and n-channel images keep their own colour format; colour images are coded as
// luminance and chroma, which samples deeper than 8 bits keep at full resolution.
COLORFORMAT ColorFormat(const JxrSettings& settings, const PKPixelInfo& info)
{
    if (info.cfColorFormat == Y_ONLY || info.cfColorFormat == CMYK || info.cfColorFormat == NCOMPONENT)
        return info.cfColorFormat;
    if (IsLossless(settings) || info.uBitsPerSample > 8)
        return YUV_444;
    if (settings.useCodecOptions)
        return static_cast<COLORFORMAT>(std::min<U8>(settings.subsampling, YUV_444));
    return settings.imageQuality >= FullChromaFrom ? YUV_444 : YUV_420;
}

CWMIStrCodecParam CodecParameters(const JxrSettings& settings, const PKPixelInfo& info, const JxrImage& image)
{
    CWMIStrCodecParam parameters{};
    parameters.cfColorFormat = ColorFormat(settings, info);
    parameters.bdBitDepth = BD_LONG;
    parameters.olOverlap = Overlap(settings);
    parameters.bfBitstreamFormat = settings.frequencyOrder ? FREQUENCY : SPATIAL;
    parameters.sbSubband = SB_ALL;
    parameters.uAlphaMode = HasAlpha(info) ? PlanarAlpha : 0;
    parameters.uiDefaultQPIndex = Step(settings, info);
    parameters.uiDefaultQPIndexAlpha = AlphaStep(settings);
    parameters.cNumOfSliceMinus1V = SplitIntoTiles(image.width, settings.horizontalTileSlices, parameters.uiTileX);
    parameters.cNumOfSliceMinus1H = SplitIntoTiles(image.height, settings.verticalTileSlices, parameters.uiTileY);
    return parameters;
}

ERR Describe(PKImageEncode* encoder, const JxrImage& image, const PKPixelFormatGUID& format, U8 alphaStep)
{
    encoder->WMP.wmiSCP_Alpha.uiDefaultQPIndex = alphaStep;
    ERR error = encoder->SetPixelFormat(encoder, format);
    if (!Failed(error))
        error = encoder->SetSize(encoder, static_cast<I32>(image.width), static_cast<I32>(image.height));
    if (!Failed(error))
        error = encoder->SetResolution(encoder, image.dpiX, image.dpiY);
    return error;
}

// The encoder takes writable rows; each band goes through a copy so the caller's stay untouched.
// The planar alpha image collects in its own stream until the end.
ERR WriteBands(PKImageEncode* encoder, const JxrImage& image, std::size_t rowBytes, MemoryStream& alpha)
{
    std::vector<U8> band(BandRows * rowBytes);
    ERR error = encoder->WritePixelsBandedBegin(encoder, alpha.Stream());
    for (U32 top = 0; top < image.height && !Failed(error); top += BandRows) {
        const U32 rows = std::min(BandRows, image.height - top);
        for (U32 row = 0; row < rows; ++row)
            std::memcpy(band.data() + row * rowBytes, image.pixels.data() + std::size_t{top + row} * image.stride,
                        rowBytes);
        error = encoder->WritePixelsBanded(encoder, rows, band.data(), static_cast<U32>(rowBytes),
                                           top + rows >= image.height);
    }
    return Failed(error) ? error : encoder->WritePixelsBandedEnd(encoder);
}

// Little-endian fields of the container's directory.
std::uint32_t ReadField(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | bytes[at + i];
    return value;
}

void WriteLong(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// jxrlib's banded encoder records where the planar alpha image ends as its byte count. That image
// ends the file, so its count is what follows its offset.
void CorrectAlphaByteCount(std::vector<std::uint8_t>& encoded)
{
    constexpr std::size_t EntryBytes = 12;
    constexpr std::size_t ValueAt = 8;
    if (encoded.size() < 8)
        return;
    const std::size_t directory = ReadField(encoded, 4, 4);
    if (directory > encoded.size() || encoded.size() - directory < 2)
        return;
    const std::size_t entries = ReadField(encoded, directory, 2);
    if ((encoded.size() - directory - 2) / EntryBytes < entries)
        return;
    std::size_t alphaOffset = encoded.size() + 1;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = directory + 2 + i * EntryBytes;
        const std::uint32_t tag = ReadField(encoded, entry, 2);
        if (tag == WMP_tagAlphaOffset)
            alphaOffset = ReadField(encoded, entry + ValueAt, 4);
        else if (tag == WMP_tagAlphaByteCount && alphaOffset <= encoded.size())
            WriteLong(encoded, entry + ValueAt, static_cast<std::uint32_t>(encoded.size() - alphaOffset));
    }
}

JxrStatus EncodeImage(const JxrImage& image, const PKPixelFormatGUID& format, const PKPixelInfo& info,
                      const JxrSettings& settings, std::vector<std::uint8_t>& encoded)
{
    const std::size_t rowBytes = RowBytes(info, image.width);
    std::vector<std::uint8_t> alphaBytes;
    MemoryStream stream(encoded);
    MemoryStream alpha(alphaBytes);
    PKImageEncode* created = nullptr;
    ERR error = PKCodecFactory_CreateCodec(&IID_PKImageWmpEncode, reinterpret_cast<void**>(&created));
    if (Failed(error))
        return StatusOf(error);
    created->pStream = stream.Stream();
    const Encoder encoder(created);

    CWMIStrCodecParam parameters = CodecParameters(settings, info, image);
    error = encoder->Initialize(encoder.get(), stream.Stream(), &parameters, sizeof parameters);
    if (!Failed(error))
        error = Describe(encoder.get(), image, format, AlphaStep(settings));
    if (!Failed(error))
        error = WriteBands(encoder.get(), image, rowBytes, alpha);
    if (!Failed(error) && HasAlpha(info))
        CorrectAlphaByteCount(encoded);
    return StatusOf(error);
}

} // namespace

JxrStatus JxrEngine::Encode(const JxrImage& image, std::vector<std::uint8_t>& encoded) const
{
    PKPixelFormatGUID format;
    std::memcpy(&format, image.format.data(), sizeof format);
    PKPixelInfo info{};
    info.pGUIDPixFmt = &format;
    if (Failed(PixelFormatLookup(&info, LOOKUP_FORWARD)))
        return JxrStatus::UnsupportedFormat;
    encoded.clear();
    try {
        return EncodeImage(image, format, info, m_settings, encoded);
    } catch (const std::bad_alloc&) {
        return JxrStatus::OutOfMemory;
    }
}

} // namespace StandIn::Wic
