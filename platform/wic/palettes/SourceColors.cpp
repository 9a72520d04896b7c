// The source's pixels are copied in its own format and converted by the pixel-conversion hub to
// 32bppBGRA, whose little-endian pixels are WICColor values.
#include "palettes/SourceColors.h"

#include "bitmaps/BitmapLayout.h"
#include "convert/PixelConverter.h"
#include "palettes/SourcePalette.h"

namespace StandIn::Wic {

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
    std::vector<WICColor> palette;
    if (IsIndexed(*layout.format)) {
        if (const HRESULT hr = ReadSourcePalette(*source, palette); FAILED(hr))
            return hr;
    }
    std::vector<BYTE> pixels(layout.size);
    if (const HRESULT hr = source->CopyPixels(nullptr, layout.stride, layout.size, pixels.data()); FAILED(hr))
        return hr;
    std::vector<WICColor> converted(colorLayout.size / sizeof(WICColor));
    const HRESULT hr = ConvertPixels(*layout.format, pixels.data(), layout.stride, palette, *colorLayout.format,
                                     reinterpret_cast<BYTE*>(converted.data()), colorLayout.stride, {}, width, height);
    if (SUCCEEDED(hr))
        colors = std::move(converted);
    return hr;
}

} // namespace StandIn::Wic
