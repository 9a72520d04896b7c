// A bitmap source that is not a bitmap: pixels served by CopyPixels only, with a count of calls.
#pragma once

#include "EncodeTest.h"

#include <standin/Object.h>
#include <wic/formats/PixelFormatTable.h>

#include <wincodec.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace EncodeTesting {

// Owns its pixels and palette, so a test may build it from temporaries and still compare against
// its own copy of the pixels afterwards.
class TestSource final : public StandIn::Object<IWICBitmapSource> {
public:
    TestSource(Pixels pixels, std::vector<WICColor> palette = {}, double dpi = 96.0)
        : m_pixels(std::move(pixels)), m_palette(std::move(palette)), m_dpi(dpi)
    {
    }

    HRESULT GetSize(UINT* width, UINT* height) override
    {
        *width = m_pixels.width;
        *height = m_pixels.height;
        return S_OK;
    }

    HRESULT GetPixelFormat(WICPixelFormatGUID* format) override
    {
        *format = m_pixels.format;
        return S_OK;
    }

    HRESULT GetResolution(double* dpiX, double* dpiY) override
    {
        *dpiX = *dpiY = m_dpi;
        return S_OK;
    }

    HRESULT CopyPalette(IWICPalette* palette) override
    {
        // An empty palette stands for a source that has none, which is reported as an error and
        // not as a palette of zero colours.
        if (m_palette.empty())
            return WINCODEC_ERR_PALETTEUNAVAILABLE;
        return palette->InitializeCustom(m_palette.data(), static_cast<UINT>(m_palette.size()));
    }

    // Whole bytes only: the tests read rectangles that start on a byte.
    HRESULT CopyPixels(const WICRect* rect, UINT stride, UINT size, BYTE* buffer) override
    {
        // Counted before the arguments are checked, so a refused call counts as well.
        ++m_copies;
        const WICRect whole{0, 0, static_cast<INT>(m_pixels.width), static_cast<INT>(m_pixels.height)};
        const WICRect& region = rect != nullptr ? *rect : whole;
        // The format has to be one the table describes, because its entry is read straight away.
        const UINT bitsPerPixel = StandIn::Wic::FindPixelFormatDescription(m_pixels.format)->bitsPerPixel;
        // Rounded up to whole bytes: three pixels of 2 bits are 6 bits, and (6 + 7) / 8 gives 1
        // byte.
        const std::size_t rowBytes = (std::size_t(region.Width) * bitsPerPixel + 7) / 8;
        // The last row needs its pixels but not the rest of its stride. Three rows of 15 bytes
        // with a stride of 16 need 16 * 2 + 15 = 47 bytes, not 48.
        if (stride < rowBytes || size < std::size_t(stride) * (region.Height - 1) + rowBytes)
            return E_INVALIDARG;
        // Copied row by row since the caller's stride and the stored one may differ. Bytes between
        // rows in the caller's buffer are left untouched.
        for (INT y = 0; y < region.Height; ++y)
            std::memcpy(buffer + std::size_t(y) * stride,
                        m_pixels.bytes.data() + std::size_t(region.Y + y) * m_pixels.stride + std::size_t(region.X) * bitsPerPixel / 8,
                        rowBytes);
        return S_OK;
    }

    int Copies() const { return m_copies; }

private:
    Pixels m_pixels;
    std::vector<WICColor> m_palette;
    double m_dpi;
    int m_copies = 0;
};

} // namespace EncodeTesting
