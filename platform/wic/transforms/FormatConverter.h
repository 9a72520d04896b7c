// Another bitmap source's pixels in a chosen pixel format, converted through the conversion hub on
// every CopyPixels.
#pragma once

#include <standin/Reference.h>
#include <standin/SetOnce.h>
#include "formats/PixelFormatTable.h"

#include <standin/Object.h>

#include <wincodec.h>

#include <vector>

namespace StandIn::Wic {

class FormatConverter final : public Object<IWICFormatConverter> {
public:
    FormatConverter() = default;

    // IWICBitmapSource: the source's size and resolution, the target format and its palette.
    HRESULT GetSize(UINT* puiWidth, UINT* puiHeight) override;
    HRESULT GetPixelFormat(WICPixelFormatGUID* pPixelFormat) override;
    HRESULT GetResolution(double* pDpiX, double* pDpiY) override;
    HRESULT CopyPalette(IWICPalette* pIPalette) override;
    HRESULT CopyPixels(const WICRect* prc, UINT cbStride, UINT cbBufferSize, BYTE* pbBuffer) override;

    // IWICFormatConverter. An indexed target takes the given palette, else the predefined palette
    // of paletteTranslate, else the source's own palette when the source is indexed and it fits,
    // else a median cut of the source's colours. Pixels take the nearest palette entry: dithering
    // and the alpha threshold are accepted and not applied.
    HRESULT Initialize(IWICBitmapSource* pISource, REFWICPixelFormatGUID dstFormat, WICBitmapDitherType dither,
                       IWICPalette* pIPalette, double alphaThresholdPercent, WICBitmapPaletteType paletteTranslate) override;
    HRESULT CanConvert(REFWICPixelFormatGUID srcPixelFormat, REFWICPixelFormatGUID dstPixelFormat, BOOL* pfCanConvert) override;

private:
    struct Conversion {
        Reference<IWICBitmapSource> source;
        const PixelFormatDescription* from = nullptr;
        const PixelFormatDescription* to = nullptr;
        UINT width = 0;
        UINT height = 0;
        std::vector<WICColor> sourcePalette; // indexed sources
        std::vector<WICColor> targetPalette; // indexed targets
    };

    SetOnce<Conversion> m_conversion;
};

} // namespace StandIn::Wic
