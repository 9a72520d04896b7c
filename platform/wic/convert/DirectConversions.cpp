#include "convert/DirectConversions.h"

#include "convert/Rgba.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace StandIn::Wic {
namespace {

// Pixel layouts of four and three bytes: where blue and red lie, and where alpha lies (or none).
struct Layout {
    unsigned bytes;
    unsigned blue;
    unsigned red;
    bool alpha;
};

constexpr Layout bgra{4, 0, 2, true};
constexpr Layout rgba{4, 2, 0, true};
constexpr Layout bgrx{4, 0, 2, false};
constexpr Layout bgr{3, 0, 2, false};
constexpr Layout rgb{3, 2, 0, false};

BYTE Premultiply(unsigned colour, unsigned alpha) noexcept { return static_cast<BYTE>((colour * alpha * 2 + 255) / 510); }

BYTE Unpremultiply(unsigned colour, unsigned alpha) noexcept
{
    return static_cast<BYTE>(std::min(255u, (colour * 510 + alpha) / (alpha * 2)));
}

// Moves colour between layouts; alpha is copied where both have it, else opaque (padding is zero).
template <Layout From, Layout To>
void Reorder(const BYTE* source, BYTE* target, UINT width) noexcept
{
    for (UINT x = 0; x < width; ++x, source += From.bytes, target += To.bytes) {
        target[To.blue] = source[From.blue];
        target[1] = source[1];
        target[To.red] = source[From.red];
        if constexpr (To.bytes == 4)
            target[3] = To.alpha ? (From.alpha ? source[3] : BYTE{255}) : BYTE{0};
    }
}

// Alpha is the fourth byte of both four-byte orders, so one loop serves both.
void PremultiplyRow(const BYTE* source, BYTE* target, UINT width) noexcept
{
    for (UINT x = 0; x < width; ++x, source += 4, target += 4) {
        const unsigned alpha = source[3];
        for (unsigned channel = 0; channel < 3; ++channel)
            target[channel] = Premultiply(source[channel], alpha);
        target[3] = source[3];
    }
}

bool Opaque(const BYTE* pixels, UINT width) noexcept
{
    unsigned all = 255;
    for (UINT x = 0; x < width; ++x)
        all &= pixels[std::size_t{x} * 4 + 3];
    return all == 255;
}

void UnpremultiplyRow(const BYTE* source, BYTE* target, UINT width) noexcept
{
    // Opaque rows, the common case, are copied whole.
    if (Opaque(source, width)) {
        std::memcpy(target, source, std::size_t{width} * 4);
        return;
    }
    for (UINT x = 0; x < width; ++x, source += 4, target += 4) {
        const unsigned alpha = source[3];
        if (alpha == 255) {
            std::memcpy(target, source, 4);
            continue;
        }
        for (unsigned channel = 0; channel < 3; ++channel)
            target[channel] = alpha == 0 ? BYTE{0} : Unpremultiply(source[channel], alpha);
        target[3] = source[3];
    }
}

template <Layout From>
void ToGray(const BYTE* source, BYTE* target, UINT width) noexcept
{
    constexpr unsigned half = 1u << (LumaWeights::Shift - 1);
    for (UINT x = 0; x < width; ++x, source += From.bytes)
        target[x] = static_cast<BYTE>((LumaWeights::Red * source[From.red] + LumaWeights::Green * source[1] +
                                       LumaWeights::Blue * source[From.blue] + half) >>
                                      LumaWeights::Shift);
}

template <Layout To>
void FromGray(const BYTE* source, BYTE* target, UINT width) noexcept
{
    for (UINT x = 0; x < width; ++x, target += To.bytes) {
        target[0] = target[1] = target[2] = source[x];
        if constexpr (To.bytes == 4)
            target[3] = To.alpha ? BYTE{255} : BYTE{0};
    }
}

struct Direct {
    const GUID& from;
    const GUID& to;
    RowConversion convert;
};

// Premultiplied colour keeps its stored value when alpha is dropped (the image over black).
const Direct directConversions[] = {
    {GUID_WICPixelFormat32bppBGRA, GUID_WICPixelFormat32bppPBGRA, PremultiplyRow},
    {GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat32bppBGRA, UnpremultiplyRow},
    {GUID_WICPixelFormat32bppRGBA, GUID_WICPixelFormat32bppPRGBA, PremultiplyRow},
    {GUID_WICPixelFormat32bppPRGBA, GUID_WICPixelFormat32bppRGBA, UnpremultiplyRow},
    {GUID_WICPixelFormat32bppBGRA, GUID_WICPixelFormat32bppRGBA, Reorder<bgra, rgba>},
    {GUID_WICPixelFormat32bppRGBA, GUID_WICPixelFormat32bppBGRA, Reorder<rgba, bgra>},
    {GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat32bppPRGBA, Reorder<bgra, rgba>},
    {GUID_WICPixelFormat32bppPRGBA, GUID_WICPixelFormat32bppPBGRA, Reorder<rgba, bgra>},
    {GUID_WICPixelFormat32bppBGRA, GUID_WICPixelFormat32bppBGR, Reorder<bgra, bgrx>},
    {GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat32bppBGR, Reorder<bgra, bgrx>},
    {GUID_WICPixelFormat32bppBGR, GUID_WICPixelFormat32bppBGRA, Reorder<bgrx, bgra>},
    {GUID_WICPixelFormat32bppBGR, GUID_WICPixelFormat32bppPBGRA, Reorder<bgrx, bgra>},
    {GUID_WICPixelFormat32bppBGRA, GUID_WICPixelFormat24bppBGR, Reorder<bgra, bgr>},
    {GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat24bppBGR, Reorder<bgra, bgr>},
    {GUID_WICPixelFormat32bppBGR, GUID_WICPixelFormat24bppBGR, Reorder<bgrx, bgr>},
    {GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat32bppBGRA, Reorder<bgr, bgra>},
    {GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat32bppPBGRA, Reorder<bgr, bgra>},
    {GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat32bppBGR, Reorder<bgr, bgrx>},
    {GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat24bppRGB, Reorder<bgr, rgb>},
    {GUID_WICPixelFormat24bppRGB, GUID_WICPixelFormat24bppBGR, Reorder<rgb, bgr>},
    {GUID_WICPixelFormat32bppRGBA, GUID_WICPixelFormat24bppBGR, Reorder<rgba, bgr>},
    {GUID_WICPixelFormat24bppRGB, GUID_WICPixelFormat32bppBGRA, Reorder<rgb, bgra>},
    {GUID_WICPixelFormat32bppBGRA, GUID_WICPixelFormat8bppGray, ToGray<bgra>},
    {GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat8bppGray, ToGray<bgra>},
    {GUID_WICPixelFormat32bppBGR, GUID_WICPixelFormat8bppGray, ToGray<bgrx>},
    {GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat8bppGray, ToGray<bgr>},
    {GUID_WICPixelFormat8bppGray, GUID_WICPixelFormat32bppBGRA, FromGray<bgra>},
    {GUID_WICPixelFormat8bppGray, GUID_WICPixelFormat32bppPBGRA, FromGray<bgra>},
    {GUID_WICPixelFormat8bppGray, GUID_WICPixelFormat32bppBGR, FromGray<bgrx>},
    {GUID_WICPixelFormat8bppGray, GUID_WICPixelFormat24bppBGR, FromGray<bgr>},
};

} // namespace

RowConversion FindDirectConversion(REFWICPixelFormatGUID from, REFWICPixelFormatGUID to) noexcept
{
    const auto found = std::find_if(std::begin(directConversions), std::end(directConversions),
                                    [&](const Direct& row) { return row.from == from && row.to == to; });
    return found != std::end(directConversions) ? found->convert : nullptr;
}

} // namespace StandIn::Wic
