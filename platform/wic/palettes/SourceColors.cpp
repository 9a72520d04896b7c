// Pixels are read in the source's own format through CopyPixels and decoded here.
#include "palettes/SourceColors.h"

#include "Reference.h"
#include "bitmaps/BitmapLayout.h"
#include "palettes/Palette.h"

#include <algorithm>
#include <optional>

namespace StandIn::Wic {
namespace {

// Where red, green, blue and alpha lie among a layout's channels; -1 for none.
struct ChannelOrder {
    ChannelLayout layout;
    int red, green, blue, alpha;
};

constexpr ChannelOrder readableLayouts[] = {
    {ChannelLayout::Gray, 0, 0, 0, -1}, {ChannelLayout::BGR, 2, 1, 0, -1},  {ChannelLayout::RGB, 0, 1, 2, -1},
    {ChannelLayout::BGRA, 2, 1, 0, 3},  {ChannelLayout::RGBA, 0, 1, 2, 3},
};

const ChannelOrder* FindChannelOrder(const PixelFormatDescription& format)
{
    if (format.encoding != ChannelEncoding::Unsigned || format.bitsPerChannel > 16)
        return nullptr;
    const auto found = std::find_if(std::begin(readableLayouts), std::end(readableLayouts),
                                    [&](const ChannelOrder& row) { return row.layout == format.layout; });
    return found != std::end(readableLayouts) ? &*found : nullptr;
}

// The unsigned sample of bits bits at a bit position (sub-byte samples most significant bit first,
// 16-bit samples little-endian).
UINT Sample(const BYTE* row, UINT64 bit, UINT bits)
{
    const BYTE* byte = row + bit / 8;
    if (bits < 8)
        return (*byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
    if (bits == 8)
        return *byte;
    return byte[0] | UINT{byte[1]} << 8;
}

// A sample scaled to 0..255.
UINT Sample8(const BYTE* row, UINT64 bit, UINT bits)
{
    const UINT value = Sample(row, bit, bits);
    if (bits == 16)
        return value >> 8;
    return value * 255 / ((1u << bits) - 1);
}

WICColor Unpremultiply(UINT red, UINT green, UINT blue, UINT alpha)
{
    if (alpha != 0 && alpha != 255) {
        red = std::min(255u, (red * 255 + alpha / 2) / alpha);
        green = std::min(255u, (green * 255 + alpha / 2) / alpha);
        blue = std::min(255u, (blue * 255 + alpha / 2) / alpha);
    }
    return alpha << 24 | red << 16 | green << 8 | blue;
}

WICColor DecodeColor(const PixelFormatDescription& format, const ChannelOrder& order, const BYTE* row, UINT x)
{
    const UINT64 pixel = UINT64{x} * format.bitsPerPixel;
    const auto channel = [&](int index) { return Sample8(row, pixel + UINT64(index) * format.bitsPerChannel, format.bitsPerChannel); };
    const UINT alpha = order.alpha < 0 ? 255u : channel(order.alpha);
    const UINT red = channel(order.red);
    const UINT green = channel(order.green);
    const UINT blue = channel(order.blue);
    if (format.premultiplied)
        return Unpremultiply(red, green, blue, alpha);
    return alpha << 24 | red << 16 | green << 8 | blue;
}

HRESULT ReadSourcePalette(IWICBitmapSource* source, PaletteData& palette)
{
    const auto copy = Reference<Palette>::Adopt(new Palette);
    if (const HRESULT hr = source->CopyPalette(copy.get()); FAILED(hr))
        return hr;
    return ReadPalette(copy.get(), palette);
}

} // namespace

HRESULT ReadSourceColors(IWICBitmapSource* source, std::vector<WICColor>& colors)
{
    UINT width = 0;
    UINT height = 0;
    WICPixelFormatGUID guid{};
    if (const HRESULT hr = source->GetSize(&width, &height); FAILED(hr))
        return hr;
    if (const HRESULT hr = source->GetPixelFormat(&guid); FAILED(hr))
        return hr;
    BitmapLayout layout;
    if (const HRESULT hr = BitmapLayout::Plan(width, height, guid, layout); FAILED(hr))
        return hr;
    const PixelFormatDescription& format = *layout.format;
    const bool indexed = format.layout == ChannelLayout::Indexed;
    const ChannelOrder* order = FindChannelOrder(format);
    if (!indexed && order == nullptr)
        return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    PaletteData palette;
    if (indexed) {
        if (const HRESULT hr = ReadSourcePalette(source, palette); FAILED(hr))
            return hr;
    }
    std::vector<BYTE> pixels(layout.size);
    if (const HRESULT hr = source->CopyPixels(nullptr, layout.stride, layout.size, pixels.data()); FAILED(hr))
        return hr;
    colors.clear();
    colors.reserve(UINT64{width} * height);
    for (UINT y = 0; y < height; ++y) {
        const BYTE* row = pixels.data() + UINT64{y} * layout.stride;
        for (UINT x = 0; x < width; ++x) {
            if (!indexed) {
                colors.push_back(DecodeColor(format, *order, row, x));
                continue;
            }
            const UINT index = Sample(row, UINT64{x} * format.bitsPerPixel, format.bitsPerPixel);
            if (index >= palette.colors.size())
                return WINCODEC_ERR_PALETTEUNAVAILABLE;
            colors.push_back(palette.colors[index]);
        }
    }
    return S_OK;
}

} // namespace StandIn::Wic
