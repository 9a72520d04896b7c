#include "palettes/PaletteData.h"

#include "palettes/Palette.h"

#include <algorithm>

namespace StandIn::Wic {

HRESULT ReadPalette(IWICPalette* palette, PaletteData& data)
{
    PaletteData read;
    if (const HRESULT hr = palette->GetType(&read.type); FAILED(hr))
        return hr;
    UINT count = 0;
    if (const HRESULT hr = palette->GetColorCount(&count); FAILED(hr))
        return hr;
    if (count > largestPalette)
        return E_INVALIDARG;
    if (count != 0) {
        read.colors.resize(count);
        UINT actual = 0;
        if (const HRESULT hr = palette->GetColors(count, read.colors.data(), &actual); FAILED(hr))
            return hr;
        read.colors.resize(std::min(actual, count));
    }
    data = std::move(read);
    return S_OK;
}

HRESULT WritePalette(const PaletteData& data, IWICPalette* palette)
{
    if (auto* ours = dynamic_cast<Palette*>(palette)) {
        ours->Assign(data);
        return S_OK;
    }
    std::vector<WICColor> colors = data.colors;
    return palette->InitializeCustom(colors.data(), static_cast<UINT>(colors.size()));
}

} // namespace StandIn::Wic
