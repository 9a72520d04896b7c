#include "convert/PixelConverter.h"

#include "bitmaps/PixelBuffer.h"
#include "convert/DirectConversions.h"
#include "convert/PixelAccess.h"
#include "palettes/MedianCut.h"

#include <algorithm>

namespace StandIn::Wic {
namespace {

constexpr float transparentBelow = 0.5f;

bool SamePalette(std::span<const WICColor> a, std::span<const WICColor> b)
{
    return b.empty() || std::equal(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace

bool CanConvert(const PixelFormatDescription& from, const PixelFormatDescription& to) noexcept
{
    return PixelAccess::For(from, {}).has_value() && PixelAccess::For(to, {}).has_value();
}

HRESULT ConvertPixels(const PixelFormatDescription& from, const BYTE* source, UINT sourceStride,
                      std::span<const WICColor> sourcePalette, const PixelFormatDescription& to, BYTE* target,
                      UINT targetStride, std::span<const WICColor> targetPalette, UINT width, UINT height)
{
    if (width == 0 || height == 0)
        return S_OK;
    if (from.guid == to.guid && from.bitsPerPixel != 0 && (!IsIndexed(from) || SamePalette(sourcePalette, targetPalette))) {
        CopyBitRows(source, sourceStride, 0, target, targetStride, height, UINT64{width} * from.bitsPerPixel);
        return S_OK;
    }
    if (const RowConversion direct = FindDirectConversion(from.guid, to.guid)) {
        for (UINT y = 0; y < height; ++y)
            direct(source + std::size_t{y} * sourceStride, target + std::size_t{y} * targetStride, width);
        return S_OK;
    }
    if ((IsIndexed(from) && sourcePalette.empty()) || (IsIndexed(to) && targetPalette.empty()))
        return WINCODEC_ERR_PALETTEUNAVAILABLE;
    const std::optional<PixelAccess> reader = PixelAccess::For(from, sourcePalette);
    const std::optional<PixelAccess> writer = PixelAccess::For(to, targetPalette);
    if (!reader || !writer)
        return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    std::vector<Rgba> row(width);
    const bool keepAlpha = writer->KeepsAlpha();
    for (UINT y = 0; y < height; ++y) {
        reader->ReadRow(source + std::size_t{y} * sourceStride, width, row.data(), keepAlpha);
        writer->WriteRow(row.data(), width, target + std::size_t{y} * targetStride);
    }
    return S_OK;
}

HRESULT QuantizePixels(const PixelFormatDescription& from, const BYTE* source, UINT sourceStride,
                       std::span<const WICColor> sourcePalette, UINT width, UINT height, UINT count,
                       std::vector<WICColor>& palette)
{
    if (IsIndexed(from) && sourcePalette.empty())
        return WINCODEC_ERR_PALETTEUNAVAILABLE;
    const std::optional<PixelAccess> reader = PixelAccess::For(from, sourcePalette);
    if (!reader || count == 0)
        return reader ? E_INVALIDARG : WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    std::vector<Rgba> row(width);
    std::vector<WICColor> opaque;
    opaque.reserve(std::size_t{width} * height);
    bool transparent = false;
    for (UINT y = 0; y < height; ++y) {
        reader->ReadRow(source + std::size_t{y} * sourceStride, width, row.data(), true);
        for (const Rgba& pixel : row) {
            if (pixel.a < transparentBelow)
                transparent = true;
            else
                opaque.push_back(ToColour(pixel));
        }
    }
    const UINT colours = transparent ? count - 1 : count;
    palette = colours != 0 ? MedianCut(opaque, colours) : std::vector<WICColor>{};
    if (transparent)
        palette.push_back(0x00000000u);
    return S_OK;
}

} // namespace StandIn::Wic
