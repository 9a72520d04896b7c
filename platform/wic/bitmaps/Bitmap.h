// The imaging component's in-memory bitmap.
#pragma once

#include <standin/Reference.h>
#include "bitmaps/PixelBuffer.h"
#include "palettes/PaletteData.h"

#include <standin/Object.h>

#include <wincodec.h>

#include <mutex>
#include <optional>

namespace StandIn::Wic {

class Bitmap final : public Object<IWICBitmap> {
public:
    // A bitmap of the planned layout with zeroed pixels and 96 dots per inch. An indexed bitmap starts
    // with the gray ramp of its index range as its palette (1bpp FixedBW, 2bpp FixedGray4, 4bpp
    // FixedGray16, 8bpp FixedGray256), so that it can be read and encoded before anyone sets one;
    // other formats have no palette. Bitmaps copied from a source take the source's (Describe).
    static HRESULT Create(const BitmapLayout& layout, Reference<Bitmap>& bitmap);

    const PixelBuffer& Pixels() const { return m_pixels; }
    PixelBuffer& Pixels() { return m_pixels; }

    // IWICBitmapSource
    HRESULT GetSize(UINT* puiWidth, UINT* puiHeight) override;
    HRESULT GetPixelFormat(WICPixelFormatGUID* pPixelFormat) override;
    HRESULT GetResolution(double* pDpiX, double* pDpiY) override;
    HRESULT CopyPalette(IWICPalette* pIPalette) override;
    HRESULT CopyPixels(const WICRect* prc, UINT cbStride, UINT cbBufferSize, BYTE* pbBuffer) override;

    // IWICBitmap
    HRESULT Lock(const WICRect* prcLock, DWORD flags, IWICBitmapLock** ppILock) override;
    HRESULT SetPalette(IWICPalette* pIPalette) override;
    HRESULT SetResolution(double dpiX, double dpiY) override;

    // Called by a lock when its last reference goes.
    void EndLock(DWORD flags);

    // Sets the palette and resolution in one step (bitmaps copied from a source).
    void Describe(std::optional<PaletteData> palette, double dpiX, double dpiY);

private:
    Bitmap(PixelBuffer pixels, std::optional<PaletteData> palette) noexcept
        : m_pixels(std::move(pixels)), m_palette(std::move(palette))
    {
    }

    // Records a new lock if the present ones allow it.
    HRESULT BeginLock(DWORD flags);

    PixelBuffer m_pixels;
    std::mutex m_mutex; // guards everything below
    double m_dpiX = 96.0;
    double m_dpiY = 96.0;
    std::optional<PaletteData> m_palette;
    UINT m_readLocks = 0;
    bool m_writeLocked = false;
};

} // namespace StandIn::Wic
