// Palette contents are guarded by a mutex; a palette answers no query before it is initialised.
#include "palettes/Palette.h"

#include <standin/MethodGuard.h>
#include "palettes/MedianCut.h"
#include "palettes/PredefinedPalettes.h"
#include "palettes/SourceColors.h"

#include <algorithm>

namespace StandIn::Wic {
namespace {

constexpr WICColor transparent = 0x00000000u;

UINT Alpha(WICColor color) { return color >> 24; }
UINT Red(WICColor color) { return (color >> 16) & 0xFFu; }
UINT Green(WICColor color) { return (color >> 8) & 0xFFu; }
UINT Blue(WICColor color) { return color & 0xFFu; }

// A full palette gives up its last colour for the transparent one.
void AddTransparentColor(std::vector<WICColor>& colors)
{
    if (colors.size() < largestPalette)
        colors.push_back(transparent);
    else
        colors.back() = transparent;
}

bool IsGray(WICColor color) { return Red(color) == Green(color) && Green(color) == Blue(color); }

bool BlackAndWhite(const std::vector<WICColor>& colors)
{
    constexpr WICColor blackAndWhite[] = {0xFF000000u, 0xFFFFFFFFu};
    return colors.size() == 2 && std::is_permutation(colors.begin(), colors.end(), std::begin(blackAndWhite));
}

} // namespace

void Palette::Assign(PaletteData data)
{
    const std::lock_guard lock(m_mutex);
    m_data = std::move(data);
}

HRESULT Palette::InitializePredefined(WICBitmapPaletteType ePaletteType, BOOL fAddTransparentColor)
{
    return Guarded("IWICPalette::InitializePredefined", [&] {
        std::optional<std::vector<WICColor>> colors = PredefinedColors(ePaletteType);
        if (!colors)
            return E_INVALIDARG;
        if (fAddTransparentColor)
            AddTransparentColor(*colors);
        Assign({ePaletteType, std::move(*colors)});
        return S_OK;
    });
}

HRESULT Palette::InitializeCustom(WICColor* pColors, UINT cCount)
{
    return Guarded("IWICPalette::InitializeCustom", [&] {
        if ((pColors == nullptr && cCount != 0) || cCount > largestPalette)
            return E_INVALIDARG;
        Assign({WICBitmapPaletteTypeCustom, std::vector<WICColor>(pColors, pColors + cCount)});
        return S_OK;
    });
}

// With a transparent colour, fully transparent pixels are left to it and the last of the cCount
// colours is transparent.
HRESULT Palette::InitializeFromBitmap(IWICBitmapSource* pISurface, UINT cCount, BOOL fAddTransparentColor)
{
    return Guarded("IWICPalette::InitializeFromBitmap", [&] {
        if (pISurface == nullptr || cCount == 0 || cCount > largestPalette)
            return E_INVALIDARG;
        std::vector<WICColor> pixels;
        if (const HRESULT hr = ReadSourceColors(pISurface, pixels); FAILED(hr))
            return hr;
        if (fAddTransparentColor)
            std::erase_if(pixels, [](WICColor color) { return Alpha(color) == 0; });
        std::vector<WICColor> colors = MedianCut(pixels, fAddTransparentColor ? cCount - 1 : cCount);
        if (fAddTransparentColor)
            colors.push_back(transparent);
        Assign({WICBitmapPaletteTypeMedianCut, std::move(colors)});
        return S_OK;
    });
}

HRESULT Palette::InitializeFromPalette(IWICPalette* pIPalette)
{
    return Guarded("IWICPalette::InitializeFromPalette", [&] {
        if (pIPalette == nullptr)
            return E_INVALIDARG;
        PaletteData data;
        if (const HRESULT hr = ReadPalette(pIPalette, data); FAILED(hr))
            return hr;
        Assign(std::move(data));
        return S_OK;
    });
}

template <class Query>
HRESULT Palette::Read(std::string_view method, Query&& query)
{
    return Guarded(method, [&] {
        const std::lock_guard lock(m_mutex);
        if (!m_data)
            return WINCODEC_ERR_PALETTEUNAVAILABLE;
        return query(*m_data);
    });
}

template <class Test>
HRESULT Palette::AnswerWhether(std::string_view method, BOOL* answer, Test&& test)
{
    return Read(method, [&](const PaletteData& data) { return Answer(answer, test(data.colors) ? TRUE : FALSE); });
}

HRESULT Palette::GetType(WICBitmapPaletteType* pePaletteType)
{
    return Read("IWICPalette::GetType", [&](const PaletteData& data) { return Answer(pePaletteType, data.type); });
}

HRESULT Palette::GetColorCount(UINT* pcCount)
{
    return Read("IWICPalette::GetColorCount",
                [&](const PaletteData& data) { return Answer(pcCount, static_cast<UINT>(data.colors.size())); });
}

// Copies as many colours as the caller's buffer holds.
HRESULT Palette::GetColors(UINT cCount, WICColor* pColors, UINT* pcActualColors)
{
    return Read("IWICPalette::GetColors", [&](const PaletteData& data) {
        if (pcActualColors == nullptr)
            return E_POINTER;
        if (pColors == nullptr && cCount != 0)
            return E_INVALIDARG;
        const std::size_t copied = std::min<std::size_t>(cCount, data.colors.size());
        std::copy_n(data.colors.begin(), copied, pColors);
        *pcActualColors = static_cast<UINT>(copied);
        return S_OK;
    });
}

HRESULT Palette::IsBlackWhite(BOOL* pfIsBlackWhite)
{
    return AnswerWhether("IWICPalette::IsBlackWhite", pfIsBlackWhite, BlackAndWhite);
}

HRESULT Palette::IsGrayscale(BOOL* pfIsGrayscale)
{
    return AnswerWhether("IWICPalette::IsGrayscale", pfIsGrayscale, [](const std::vector<WICColor>& colors) {
        return !colors.empty() && std::all_of(colors.begin(), colors.end(), IsGray);
    });
}

HRESULT Palette::HasAlpha(BOOL* pfHasAlpha)
{
    return AnswerWhether("IWICPalette::HasAlpha", pfHasAlpha, [](const std::vector<WICColor>& colors) {
        return std::any_of(colors.begin(), colors.end(), [](WICColor color) { return Alpha(color) != 0xFFu; });
    });
}

} // namespace StandIn::Wic
