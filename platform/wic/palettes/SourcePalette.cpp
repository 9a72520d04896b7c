#include "palettes/SourcePalette.h"

#include <standin/Reference.h>
#include "palettes/Palette.h"

namespace StandIn::Wic {

HRESULT ReadSourcePalette(IWICBitmapSource& source, std::vector<WICColor>& colours)
{
    const auto palette = Reference<Palette>::Adopt(new Palette);
    if (const HRESULT hr = source.CopyPalette(palette.get()); FAILED(hr))
        return hr;
    PaletteData data;
    if (const HRESULT hr = ReadPalette(palette.get(), data); FAILED(hr))
        return hr;
    colours = std::move(data.colors);
    return S_OK;
}

} // namespace StandIn::Wic
