// The GIF container: one image per frame with the frame's own palette, written by giflib; a file
// of several frames is marked to repeat forever. Non-indexed sources reach it already quantised to
// 8bppIndexed by the frame's converter. GIF keeps one fully transparent palette entry per image
// and no partial transparency.
#include <standin/MethodGuard.h>
#include "encoders/ContainerCodec.h"
#include "encoders/FramePalette.h"
#include "encoders/gif/GifPalette.h"
#include "encoders/gif/GifWriter.h"

#include <algorithm>
#include <array>
#include <limits>

namespace StandIn::Wic {

namespace {

struct IndexedFormat {
    WICPixelFormatGUID format;
    UINT bitsPerPixel;
};

constexpr std::array<IndexedFormat, 4> IndexedFormats{{
    {GUID_WICPixelFormat1bppIndexed, 1},
    {GUID_WICPixelFormat2bppIndexed, 2},
    {GUID_WICPixelFormat4bppIndexed, 4},
    {GUID_WICPixelFormat8bppIndexed, 8},
}};

constexpr UINT MaximumDimension = std::numeric_limits<std::uint16_t>::max();

const IndexedFormat* FindIndexedFormat(REFGUID format)
{
    const auto found = std::find_if(IndexedFormats.begin(), IndexedFormats.end(),
                                    [&](const IndexedFormat& row) { return row.format == format; });
    return found == IndexedFormats.end() ? nullptr : &*found;
}

HRESULT ValidateFrame(const FrameImage& frame, const IndexedFormat* format)
{
    if (format == nullptr)
        return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    if (!frame.HoldsEveryRow(format->bitsPerPixel))
        return E_INVALIDARG;
    if (frame.width > MaximumDimension || frame.height > MaximumDimension)
        return WINCODEC_ERR_IMAGESIZEOUTOFRANGE;
    if (frame.palette.empty())
        return WINCODEC_ERR_PALETTEUNAVAILABLE;
    return S_OK;
}

HRESULT ValidateFrames(std::span<const FrameImage> frames)
{
    if (frames.empty())
        return WINCODEC_ERR_FRAMEMISSING;
    HRESULT hr = S_OK;
    for (const FrameImage& frame : frames) {
        if (SUCCEEDED(hr))
            hr = ValidateFrame(frame, FindIndexedFormat(frame.format));
    }
    return hr;
}

GifPalette MakePalette(const FrameImage& frame)
{
    const UINT bitsPerPixel = FindIndexedFormat(frame.format)->bitsPerPixel;
    // The table reaches every entry the pixels use.
    return GifPalette(frame.palette, HighestIndex(frame, bitsPerPixel) + 1);
}

// The first frame's palette is the global table; later frames carry their own.
HRESULT WriteFile(std::span<const FrameImage> frames, ByteSink& sink)
{
    const auto widest = std::max_element(frames.begin(), frames.end(),
                                         [](const FrameImage& a, const FrameImage& b) { return a.width < b.width; });
    const auto tallest = std::max_element(frames.begin(), frames.end(),
                                          [](const FrameImage& a, const FrameImage& b) { return a.height < b.height; });
    GifWriter writer(sink);
    GifPalette globalPalette = MakePalette(frames.front());
    HRESULT hr = writer.WriteScreen(widest->width, tallest->height, globalPalette);
    if (SUCCEEDED(hr) && frames.size() > 1)
        hr = writer.WriteEndlessLoop();
    for (std::size_t index = 0; index < frames.size() && SUCCEEDED(hr); ++index) {
        const FrameImage& frame = frames[index];
        const UINT bitsPerPixel = FindIndexedFormat(frame.format)->bitsPerPixel;
        if (index == 0) {
            hr = writer.WriteImage(frame, bitsPerPixel, globalPalette, false);
        } else {
            GifPalette palette = MakePalette(frame);
            hr = writer.WriteImage(frame, bitsPerPixel, palette, true);
        }
    }
    const HRESULT closed = writer.Close();
    return FAILED(hr) ? hr : closed;
}

class GifCodec final : public ContainerCodec {
public:
    const GUID& ContainerFormat() const override { return GUID_ContainerFormatGif; }

    // The GIF encoder publishes no frame options.
    std::span<const OptionDescription> FrameOptions() const override { return {}; }

    WICPixelFormatGUID NearestFormat(REFWICPixelFormatGUID requested) const override
    {
        return FindIndexedFormat(requested) != nullptr ? requested : GUID_WICPixelFormat8bppIndexed;
    }

    bool SupportsMultipleFrames() const override { return true; }

    HRESULT Write(std::span<const FrameImage> frames, std::span<const OptionValues>, ByteSink& sink) const override
    {
        const HRESULT hr = ValidateFrames(frames);
        if (FAILED(hr))
            return hr;
        return CatchOutOfMemory([&] { return WriteFile(frames, sink); });
    }
};

} // namespace

std::unique_ptr<ContainerCodec> MakeGifCodec()
{
    return std::make_unique<GifCodec>();
}

} // namespace StandIn::Wic
