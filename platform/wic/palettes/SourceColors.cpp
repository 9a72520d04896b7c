// The source's pixels are copied in its own format and converted by the pixel-conversion hub to
// 32bppBGRA, whose little-endian pixels are WICColor values.
#include "palettes/SourceColors.h"

#include "Reference.h"
#include "bitmaps/BitmapLayout.h"
#include "convert/PixelConverter.h"
#include "palettes/Palette.h"

namespace StandIn::Wic {
namespace {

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
    BitmapLayout colorLayout;
    if (const HRESULT hr = BitmapLayout::Plan(width, height, GUID_WICPixelFormat32bppBGRA, colorLayout); FAILED(hr))
        return hr;
    PaletteData palette;
    if (layout.format->layout == ChannelLayout::Indexed) {
        if (const HRESULT hr = ReadSourcePalette(source, palette); FAILED(hr))
            return hr;
    }
    std::vector<BYTE> pixels(layout.size);
    if (const HRESULT hr = source->CopyPixels(nullptr, layout.stride, layout.size, pixels.data()); FAILED(hr))
        return hr;
    std::vector<WICColor> converted(colorLayout.size / sizeof(WICColor));
    const HRESULT hr = ConvertPixels(*layout.format, pixels.data(), layout.stride, palette.colors, *colorLayout.format,
                                     reinterpret_cast<BYTE*>(converted.data()), colorLayout.stride, {}, width, height);
    if (SUCCEEDED(hr))
        colors = std::move(converted);
    return hr;
}

} // namespace StandIn::Wic
