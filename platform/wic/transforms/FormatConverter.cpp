#include "transforms/FormatConverter.h"

#include <standin/MethodGuard.h>
#include "bitmaps/BitmapLayout.h"
#include "encoders/SourceRows.h"
#include "convert/PixelConverter.h"
#include "palettes/PaletteData.h"
#include "palettes/PredefinedPalettes.h"
#include "palettes/SourcePalette.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace StandIn::Wic {
namespace {

// Rows converted per source read, so a large source is never copied whole.
constexpr UINT bandRows = 256;

UINT PaletteCapacity(const PixelFormatDescription& format) { return 1u << format.bitsPerPixel; }

bool ValidArguments(WICBitmapDitherType dither, double alphaThresholdPercent, WICBitmapPaletteType paletteTranslate)
{
    return dither <= WICBitmapDitherTypeErrorDiffusion && paletteTranslate <= WICBitmapPaletteTypeFixedGray256 &&
           std::isfinite(alphaThresholdPercent) && alphaThresholdPercent >= 0.0 && alphaThresholdPercent <= 100.0;
}

// A median cut of the colours of the whole source.
HRESULT QuantizeSource(IWICBitmapSource& source, const PixelFormatDescription& from, std::span<const WICColor> sourcePalette,
                       UINT width, UINT height, UINT count, std::vector<WICColor>& palette)
{
    SourceRows rows;
    const WICRect whole{0, 0, static_cast<INT>(width), static_cast<INT>(height)};
    if (const HRESULT hr = SourceRows::Acquire(source, whole, from, rows); FAILED(hr))
        return hr;
    return QuantizePixels(from, rows.Bytes().data(), rows.Stride(), sourcePalette, width, height, count, palette);
}

// The palette an indexed target takes (see Initialize).
HRESULT ChooseTargetPalette(IWICBitmapSource& source, const PixelFormatDescription& from,
                            std::span<const WICColor> sourcePalette, UINT width, UINT height,
                            const PixelFormatDescription& to, IWICPalette* given, WICBitmapPaletteType translate,
                            std::vector<WICColor>& palette)
{
    const UINT capacity = PaletteCapacity(to);
    if (given != nullptr) {
        PaletteData data;
        if (const HRESULT hr = ReadPalette(given, data); FAILED(hr))
            return hr;
        palette = std::move(data.colors);
    } else if (std::optional<std::vector<WICColor>> predefined = PredefinedColors(translate)) {
        palette = std::move(*predefined);
    } else if (IsIndexed(from) && sourcePalette.size() <= capacity) {
        palette.assign(sourcePalette.begin(), sourcePalette.end());
    } else if (const HRESULT hr = QuantizeSource(source, from, sourcePalette, width, height, capacity, palette); FAILED(hr)) {
        return hr;
    }
    if (palette.empty())
        return WINCODEC_ERR_PALETTEUNAVAILABLE;
    return palette.size() <= capacity ? S_OK : E_INVALIDARG;
}

} // namespace

HRESULT FormatConverter::Initialize(IWICBitmapSource* pISource, REFWICPixelFormatGUID dstFormat, WICBitmapDitherType dither,
                                    IWICPalette* pIPalette, double alphaThresholdPercent,
                                    WICBitmapPaletteType paletteTranslate)
{
    return Guarded("IWICFormatConverter::Initialize", [&]() -> HRESULT {
        if (pISource == nullptr || !ValidArguments(dither, alphaThresholdPercent, paletteTranslate))
            return E_INVALIDARG;
        Conversion conversion;
        conversion.source = Reference<IWICBitmapSource>::Retain(pISource);
        WICPixelFormatGUID sourceFormat{};
        if (const HRESULT hr = pISource->GetPixelFormat(&sourceFormat); FAILED(hr))
            return hr;
        if (const HRESULT hr = pISource->GetSize(&conversion.width, &conversion.height); FAILED(hr))
            return hr;
        conversion.from = FindPixelFormatDescription(sourceFormat);
        conversion.to = FindPixelFormatDescription(dstFormat);
        if (conversion.from == nullptr || conversion.to == nullptr || !Wic::CanConvert(*conversion.from, *conversion.to))
            return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
        if (IsIndexed(*conversion.from))
            if (const HRESULT hr = ReadSourcePalette(*pISource, conversion.sourcePalette); FAILED(hr))
                return hr;
        if (IsIndexed(*conversion.to))
            if (const HRESULT hr = ChooseTargetPalette(*pISource, *conversion.from, conversion.sourcePalette, conversion.width,
                                                       conversion.height, *conversion.to, pIPalette, paletteTranslate,
                                                       conversion.targetPalette);
                FAILED(hr))
                return hr;
        return m_conversion.Set(std::move(conversion));
    });
}

HRESULT FormatConverter::CanConvert(REFWICPixelFormatGUID srcPixelFormat, REFWICPixelFormatGUID dstPixelFormat,
                                    BOOL* pfCanConvert)
{
    return Guarded("IWICFormatConverter::CanConvert", [&] {
        if (pfCanConvert == nullptr)
            return E_INVALIDARG;
        const PixelFormatDescription* from = FindPixelFormatDescription(srcPixelFormat);
        const PixelFormatDescription* to = FindPixelFormatDescription(dstPixelFormat);
        *pfCanConvert = from != nullptr && to != nullptr && Wic::CanConvert(*from, *to) ? TRUE : FALSE;
        return S_OK;
    });
}

HRESULT FormatConverter::GetSize(UINT* puiWidth, UINT* puiHeight)
{
    return m_conversion.Read("IWICFormatConverter::GetSize", [&](const Conversion& conversion) {
        return Answer(puiWidth, conversion.width, puiHeight, conversion.height);
    });
}

HRESULT FormatConverter::GetPixelFormat(WICPixelFormatGUID* pPixelFormat)
{
    return m_conversion.Read("IWICFormatConverter::GetPixelFormat",
                             [&](const Conversion& conversion) { return Answer(pPixelFormat, conversion.to->guid); });
}

HRESULT FormatConverter::GetResolution(double* pDpiX, double* pDpiY)
{
    return m_conversion.Read("IWICFormatConverter::GetResolution",
                             [&](const Conversion& conversion) { return conversion.source->GetResolution(pDpiX, pDpiY); });
}

HRESULT FormatConverter::CopyPalette(IWICPalette* pIPalette)
{
    return m_conversion.Read("IWICFormatConverter::CopyPalette", [&](const Conversion& conversion) {
        if (pIPalette == nullptr)
            return E_INVALIDARG;
        if (conversion.targetPalette.empty())
            return WINCODEC_ERR_PALETTEUNAVAILABLE;
        return WritePalette({WICBitmapPaletteTypeCustom, conversion.targetPalette}, pIPalette);
    });
}

HRESULT FormatConverter::CopyPixels(const WICRect* prc, UINT cbStride, UINT cbBufferSize, BYTE* pbBuffer)
{
    return m_conversion.Read("IWICFormatConverter::CopyPixels", [&](const Conversion& conversion) -> HRESULT {
        WICRect region;
        if (const HRESULT hr = ResolveRegion(prc, conversion.width, conversion.height, region); FAILED(hr))
            return hr;
        const auto width = static_cast<UINT>(region.Width);
        const auto height = static_cast<UINT>(region.Height);
        const UINT64 rowBytes = RowBytes(*conversion.to, width);
        if (pbBuffer == nullptr || rowBytes == 0 || cbStride < rowBytes || cbBufferSize < SpanBytes(cbStride, rowBytes, height))
            return E_INVALIDARG;
        for (UINT done = 0; done < height; done += bandRows) {
            const UINT rows = std::min(bandRows, height - done);
            const WICRect band{region.X, region.Y + static_cast<INT>(done), region.Width, static_cast<INT>(rows)};
            SourceRows source;
            if (const HRESULT hr = SourceRows::Acquire(*conversion.source.get(), band, *conversion.from, source); FAILED(hr))
                return hr;
            if (const HRESULT hr = ConvertPixels(*conversion.from, source.Bytes().data(), source.Stride(), conversion.sourcePalette,
                                                 *conversion.to, pbBuffer + UINT64{done} * cbStride, cbStride,
                                                 conversion.targetPalette, width, rows);
                FAILED(hr))
                return hr;
        }
        return S_OK;
    });
}

} // namespace StandIn::Wic
