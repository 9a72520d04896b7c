// The JPEG XR container (WIC's "WMP"), encoded by jxrlib through JxrEngine: one frame, the
// published JPEG XR frame options, every pixel format jxrlib stores as it is. Horizontal and
// vertical tile slices default to one tile. Options that steer compressed-domain transcoding
// (CompressedDomainTranscode, ImageDataDiscard, AlphaDataDiscard, IgnoreOverlap) have nothing to
// act on when pixels are encoded. Alpha is always written as a separate plane: jxrlib's
// interleaved-alpha encoder never frees its alpha context, so InterleavedAlpha is accepted and
// changes nothing.
#include <standin/MethodGuard.h>
#include "encoders/ContainerCodec.h"
#include "encoders/FormatChoice.h"
#include "encoders/wmp/JxrEngine.h"
#include "formats/PixelFormatTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace StandIn::Wic {

namespace {

enum WmpOption : std::size_t {
    Lossless,
    ImageQuality,
    Quality,
    Overlap,
    Subsampling,
    HorizontalTileSlices,
    VerticalTileSlices,
    FrequencyOrder,
    InterleavedAlpha,
    AlphaQuality,
    CompressedDomainTranscode,
    ImageDataDiscard,
    AlphaDataDiscard,
    IgnoreOverlap,
    UseCodecOptions,
    WmpOptionCount
};

constexpr double Off = 0.0;
constexpr double On = 1.0;
constexpr double MostTiles = 4095.0;

constexpr std::array<OptionDescription, WmpOptionCount> WmpOptions{{
    {L"Lossless", VT_BOOL, Off, Off, On},
    {L"ImageQuality", VT_R4, 0.9, 0.0, 1.0},
    {L"Quality", VT_UI1, 1.0, 1.0, 255.0},
    {L"Overlap", VT_UI1, 1.0, 0.0, 2.0},
    {L"Subsampling", VT_UI1, 3.0, 0.0, 3.0},
    {L"HorizontalTileSlices", VT_UI2, 0.0, 0.0, MostTiles},
    {L"VerticalTileSlices", VT_UI2, 0.0, 0.0, MostTiles},
    {L"FrequencyOrder", VT_BOOL, On, Off, On},
    {L"InterleavedAlpha", VT_BOOL, Off, Off, On},
    {L"AlphaQuality", VT_UI1, 1.0, 1.0, 255.0},
    {L"CompressedDomainTranscode", VT_BOOL, On, Off, On},
    {L"ImageDataDiscard", VT_UI1, 0.0, 0.0, 3.0},
    {L"AlphaDataDiscard", VT_UI1, 0.0, 0.0, 4.0},
    {L"IgnoreOverlap", VT_BOOL, Off, Off, On},
    {L"UseCodecOptions", VT_BOOL, Off, Off, On},
}};

// The formats jxrlib stores as they are.
constexpr auto NativeFormats = std::to_array<WICPixelFormatGUID>({
    GUID_WICPixelFormatBlackWhite,
    GUID_WICPixelFormat8bppGray,
    GUID_WICPixelFormat16bppGray,
    GUID_WICPixelFormat16bppGrayFixedPoint,
    GUID_WICPixelFormat16bppGrayHalf,
    GUID_WICPixelFormat32bppGrayFixedPoint,
    GUID_WICPixelFormat32bppGrayFloat,
    GUID_WICPixelFormat16bppBGR555,
    GUID_WICPixelFormat16bppBGR565,
    GUID_WICPixelFormat24bppBGR,
    GUID_WICPixelFormat24bppRGB,
    GUID_WICPixelFormat32bppBGR,
    GUID_WICPixelFormat32bppRGB,
    GUID_WICPixelFormat32bppBGRA,
    GUID_WICPixelFormat32bppPBGRA,
    GUID_WICPixelFormat32bppRGBA,
    GUID_WICPixelFormat32bppPRGBA,
    GUID_WICPixelFormat32bppBGR101010,
    GUID_WICPixelFormat32bppRGBE,
    GUID_WICPixelFormat48bppRGB,
    GUID_WICPixelFormat48bppRGBFixedPoint,
    GUID_WICPixelFormat48bppRGBHalf,
    GUID_WICPixelFormat64bppRGBA,
    GUID_WICPixelFormat64bppPRGBA,
    GUID_WICPixelFormat64bppRGBFixedPoint,
    GUID_WICPixelFormat64bppRGBAFixedPoint,
    GUID_WICPixelFormat64bppRGBHalf,
    GUID_WICPixelFormat64bppRGBAHalf,
    GUID_WICPixelFormat96bppRGBFixedPoint,
    GUID_WICPixelFormat96bppRGBFloat,
    GUID_WICPixelFormat128bppRGBFloat,
    GUID_WICPixelFormat128bppRGBAFloat,
    GUID_WICPixelFormat128bppPRGBAFloat,
    GUID_WICPixelFormat128bppRGBFixedPoint,
    GUID_WICPixelFormat128bppRGBAFixedPoint,
    GUID_WICPixelFormat32bppCMYK,
    GUID_WICPixelFormat64bppCMYK,
    GUID_WICPixelFormat40bppCMYKAlpha,
    GUID_WICPixelFormat80bppCMYKAlpha,
    GUID_WICPixelFormat24bpp3Channels,
    GUID_WICPixelFormat32bpp4Channels,
    GUID_WICPixelFormat40bpp5Channels,
    GUID_WICPixelFormat48bpp6Channels,
    GUID_WICPixelFormat56bpp7Channels,
    GUID_WICPixelFormat64bpp8Channels,
    GUID_WICPixelFormat48bpp3Channels,
    GUID_WICPixelFormat64bpp4Channels,
    GUID_WICPixelFormat80bpp5Channels,
    GUID_WICPixelFormat96bpp6Channels,
    GUID_WICPixelFormat112bpp7Channels,
    GUID_WICPixelFormat128bpp8Channels,
    GUID_WICPixelFormat32bpp3ChannelsAlpha,
    GUID_WICPixelFormat40bpp4ChannelsAlpha,
    GUID_WICPixelFormat48bpp5ChannelsAlpha,
    GUID_WICPixelFormat56bpp6ChannelsAlpha,
    GUID_WICPixelFormat64bpp7ChannelsAlpha,
    GUID_WICPixelFormat72bpp8ChannelsAlpha,
    GUID_WICPixelFormat64bpp3ChannelsAlpha,
    GUID_WICPixelFormat80bpp4ChannelsAlpha,
    GUID_WICPixelFormat96bpp5ChannelsAlpha,
    GUID_WICPixelFormat112bpp6ChannelsAlpha,
    GUID_WICPixelFormat128bpp7ChannelsAlpha,
    GUID_WICPixelFormat144bpp8ChannelsAlpha,
});

// Formats jxrlib does not store; anything else unknown becomes 32bppBGRA, which also keeps the
// alpha an indexed source's palette may carry.
constexpr auto Substitutes = std::to_array<FormatSubstitute>({
    {GUID_WICPixelFormat2bppGray, GUID_WICPixelFormat8bppGray},
    {GUID_WICPixelFormat4bppGray, GUID_WICPixelFormat8bppGray},
    {GUID_WICPixelFormat48bppBGR, GUID_WICPixelFormat48bppRGB},
    {GUID_WICPixelFormat64bppRGB, GUID_WICPixelFormat48bppRGB},
    {GUID_WICPixelFormat64bppBGRA, GUID_WICPixelFormat64bppRGBA},
    {GUID_WICPixelFormat64bppPBGRA, GUID_WICPixelFormat64bppPRGBA},
    {GUID_WICPixelFormat32bppRGBA1010102, GUID_WICPixelFormat64bppRGBA},
    {GUID_WICPixelFormat32bppRGBA1010102XR, GUID_WICPixelFormat64bppRGBA},
});

struct HresultOfStatus {
    JxrStatus status;
    HRESULT hr;
};

constexpr auto HresultsOfStatus = std::to_array<HresultOfStatus>({
    {JxrStatus::Ok, S_OK},
    {JxrStatus::UnsupportedFormat, WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT},
    {JxrStatus::InvalidArgument, E_INVALIDARG},
    {JxrStatus::OutOfMemory, E_OUTOFMEMORY},
    {JxrStatus::Failed, WINCODEC_ERR_GENERIC_ERROR},
});

bool IsNative(REFWICPixelFormatGUID format)
{
    return std::find(NativeFormats.begin(), NativeFormats.end(), format) != NativeFormats.end();
}

HRESULT HresultOf(JxrStatus status)
{
    const auto found = std::find_if(HresultsOfStatus.begin(), HresultsOfStatus.end(),
                                    [&](const HresultOfStatus& row) { return row.status == status; });
    return found->hr;
}

// The value within the option's range; one that is not a number counts as the default.
double Usable(const OptionValues& values, WmpOption option)
{
    const OptionDescription& description = WmpOptions[option];
    const double value = values[option];
    return std::isnan(value) ? description.defaultValue : std::clamp(value, description.minimum, description.maximum);
}

bool Flag(const OptionValues& values, WmpOption option)
{
    return Usable(values, option) != Off;
}

template <class Integer>
Integer Whole(const OptionValues& values, WmpOption option)
{
    return static_cast<Integer>(Usable(values, option));
}

float Fraction(const OptionValues& values, WmpOption option)
{
    return static_cast<float>(Usable(values, option));
}

JxrSettings SettingsOf(const OptionValues& values)
{
    JxrSettings settings;
    settings.lossless = Flag(values, Lossless);
    settings.imageQuality = Fraction(values, ImageQuality);
    settings.useCodecOptions = Flag(values, UseCodecOptions);
    settings.quality = Whole<std::uint8_t>(values, Quality);
    settings.overlap = Whole<std::uint8_t>(values, Overlap);
    settings.subsampling = Whole<std::uint8_t>(values, Subsampling);
    settings.horizontalTileSlices = Whole<std::uint16_t>(values, HorizontalTileSlices);
    settings.verticalTileSlices = Whole<std::uint16_t>(values, VerticalTileSlices);
    settings.frequencyOrder = Flag(values, FrequencyOrder);
    settings.alphaQuality = Whole<std::uint8_t>(values, AlphaQuality);
    return settings;
}

JxrImage ImageOf(const FrameImage& frame)
{
    JxrImage image;
    image.width = frame.width;
    image.height = frame.height;
    std::memcpy(image.format.data(), &frame.format, image.format.size());
    image.stride = frame.stride;
    image.pixels = frame.pixels;
    image.dpiX = static_cast<float>(frame.dpiX);
    image.dpiY = static_cast<float>(frame.dpiY);
    return image;
}

HRESULT WriteFrame(const FrameImage& frame, const OptionValues& values, ByteSink& sink)
{
    if (!IsNative(frame.format))
        return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    // For every format jxrlib stores as it is, the table's bits per pixel are jxrlib's own.
    const UINT bitsPerPixel = FindPixelFormatDescription(frame.format)->bitsPerPixel;
    if (values.size() != WmpOptionCount || !frame.HoldsEveryRow(bitsPerPixel))
        return E_INVALIDARG;
    std::vector<std::uint8_t> encoded;
    const HRESULT hr = HresultOf(JxrEngine(SettingsOf(values)).Encode(ImageOf(frame), encoded));
    return SUCCEEDED(hr) ? sink.Write(encoded.data(), encoded.size()) : hr;
}

class WmpCodec final : public ContainerCodec {
public:
    const GUID& ContainerFormat() const override { return GUID_ContainerFormatWmp; }
    std::span<const OptionDescription> FrameOptions() const override { return WmpOptions; }

    WICPixelFormatGUID NearestFormat(REFWICPixelFormatGUID requested) const override
    {
        if (IsNative(requested))
            return requested;
        return SubstituteOf(requested, Substitutes, GUID_WICPixelFormat32bppBGRA);
    }

    bool SupportsMultipleFrames() const override { return false; }

    HRESULT Write(std::span<const FrameImage> frames, std::span<const OptionValues> options,
                  ByteSink& sink) const override
    {
        if (frames.empty())
            return WINCODEC_ERR_FRAMEMISSING;
        if (frames.size() > 1)
            return WINCODEC_ERR_UNSUPPORTEDOPERATION;
        if (options.size() != frames.size())
            return E_INVALIDARG;
        return CatchOutOfMemory([&] { return WriteFrame(frames.front(), options.front(), sink); });
    }
};

} // namespace

std::unique_ptr<ContainerCodec> MakeWmpCodec()
{
    return std::make_unique<WmpCodec>();
}

} // namespace StandIn::Wic
