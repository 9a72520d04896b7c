// Bitmap state (resolution, palette, locks) is guarded by one mutex. CopyPixels reads under a read
// lock of its own, so it fails while the bitmap is locked for writing, as WIC documents.
#include "bitmaps/Bitmap.h"

#include <standin/MethodGuard.h>
#include "bitmaps/BitmapLock.h"
#include "palettes/PredefinedPalettes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace StandIn::Wic {
namespace {

constexpr DWORD lockFlags = WICBitmapLockRead | WICBitmapLockWrite;

bool ValidResolution(double dpi) { return std::isfinite(dpi) && dpi > 0.0; }

struct DefaultPalette {
    const GUID& format;
    WICBitmapPaletteType type;
};

// The gray ramp that spans each indexed format's indices.
const DefaultPalette defaultPalettes[] = {
    {GUID_WICPixelFormat1bppIndexed, WICBitmapPaletteTypeFixedBW},
    {GUID_WICPixelFormat2bppIndexed, WICBitmapPaletteTypeFixedGray4},
    {GUID_WICPixelFormat4bppIndexed, WICBitmapPaletteTypeFixedGray16},
    {GUID_WICPixelFormat8bppIndexed, WICBitmapPaletteTypeFixedGray256},
};

std::optional<PaletteData> DefaultPaletteOf(REFWICPixelFormatGUID format)
{
    const auto found = std::find_if(std::begin(defaultPalettes), std::end(defaultPalettes),
                                    [&](const DefaultPalette& row) { return row.format == format; });
    if (found == std::end(defaultPalettes))
        return std::nullopt;
    return PaletteData{found->type, PredefinedColors(found->type).value()};
}

} // namespace

HRESULT Bitmap::Create(const BitmapLayout& layout, Reference<Bitmap>& bitmap)
{
    PixelBuffer pixels;
    if (const HRESULT hr = PixelBuffer::Allocate(layout, pixels); FAILED(hr))
        return hr;
    bitmap = Reference<Bitmap>::Adopt(new Bitmap(std::move(pixels), DefaultPaletteOf(layout.format->guid)));
    return S_OK;
}

HRESULT Bitmap::GetSize(UINT* puiWidth, UINT* puiHeight)
{
    return Guarded("IWICBitmap::GetSize", [&] {
        if (AnyNull(puiWidth, puiHeight))
            return E_POINTER;
        *puiWidth = m_pixels.Layout().width;
        *puiHeight = m_pixels.Layout().height;
        return S_OK;
    });
}

HRESULT Bitmap::GetPixelFormat(WICPixelFormatGUID* pPixelFormat)
{
    return Guarded("IWICBitmap::GetPixelFormat", [&] {
        if (pPixelFormat == nullptr)
            return E_POINTER;
        *pPixelFormat = m_pixels.Layout().format->guid;
        return S_OK;
    });
}

HRESULT Bitmap::GetResolution(double* pDpiX, double* pDpiY)
{
    return Guarded("IWICBitmap::GetResolution", [&] {
        if (AnyNull(pDpiX, pDpiY))
            return E_POINTER;
        const std::lock_guard lock(m_mutex);
        *pDpiX = m_dpiX;
        *pDpiY = m_dpiY;
        return S_OK;
    });
}

HRESULT Bitmap::CopyPalette(IWICPalette* pIPalette)
{
    return Guarded("IWICBitmap::CopyPalette", [&] {
        if (pIPalette == nullptr)
            return E_INVALIDARG;
        std::optional<PaletteData> palette;
        {
            const std::lock_guard lock(m_mutex);
            palette = m_palette;
        }
        if (!palette)
            return WINCODEC_ERR_PALETTEUNAVAILABLE;
        return WritePalette(*palette, pIPalette);
    });
}

HRESULT Bitmap::CopyPixels(const WICRect* prc, UINT cbStride, UINT cbBufferSize, BYTE* pbBuffer)
{
    return Guarded("IWICBitmap::CopyPixels", [&] {
        WICRect region;
        if (const HRESULT hr = ResolveRegion(prc, m_pixels.Layout().width, m_pixels.Layout().height, region); FAILED(hr))
            return hr;
        if (const HRESULT hr = BeginLock(WICBitmapLockRead); FAILED(hr))
            return hr;
        const HRESULT copied = m_pixels.CopyOut(region, cbStride, cbBufferSize, pbBuffer);
        EndLock(WICBitmapLockRead);
        return copied;
    });
}

HRESULT Bitmap::Lock(const WICRect* prcLock, DWORD flags, IWICBitmapLock** ppILock)
{
    return Creating("IWICBitmap::Lock", ppILock, [&] {
        if (flags == 0 || (flags & ~lockFlags) != 0)
            return E_INVALIDARG;
        WICRect region;
        if (const HRESULT hr = ResolveRegion(prcLock, m_pixels.Layout().width, m_pixels.Layout().height, region); FAILED(hr))
            return hr;
        if (const HRESULT hr = BeginLock(flags); FAILED(hr))
            return hr;
        try {
            *ppILock = new BitmapLock(*this, region, flags);
        } catch (...) {
            EndLock(flags);
            throw;
        }
        return S_OK;
    });
}

HRESULT Bitmap::SetPalette(IWICPalette* pIPalette)
{
    return Guarded("IWICBitmap::SetPalette", [&] {
        if (pIPalette == nullptr)
            return E_INVALIDARG;
        PaletteData palette;
        if (const HRESULT hr = ReadPalette(pIPalette, palette); FAILED(hr))
            return hr;
        const std::lock_guard lock(m_mutex);
        m_palette = std::move(palette);
        return S_OK;
    });
}

HRESULT Bitmap::SetResolution(double dpiX, double dpiY)
{
    return Guarded("IWICBitmap::SetResolution", [&] {
        if (!ValidResolution(dpiX) || !ValidResolution(dpiY))
            return E_INVALIDARG;
        const std::lock_guard lock(m_mutex);
        m_dpiX = dpiX;
        m_dpiY = dpiY;
        return S_OK;
    });
}

void Bitmap::Describe(std::optional<PaletteData> palette, double dpiX, double dpiY)
{
    const std::lock_guard lock(m_mutex);
    m_palette = std::move(palette);
    m_dpiX = dpiX;
    m_dpiY = dpiY;
}

// A write lock (alone or with read) excludes every other lock; read locks exclude write locks.
HRESULT Bitmap::BeginLock(DWORD flags)
{
    const std::lock_guard lock(m_mutex);
    if (m_writeLocked)
        return WINCODEC_ERR_ALREADYLOCKED;
    if ((flags & WICBitmapLockWrite) != 0) {
        if (m_readLocks != 0)
            return WINCODEC_ERR_ALREADYLOCKED;
        m_writeLocked = true;
    } else {
        ++m_readLocks;
    }
    return S_OK;
}

void Bitmap::EndLock(DWORD flags)
{
    const std::lock_guard lock(m_mutex);
    if ((flags & WICBitmapLockWrite) != 0)
        m_writeLocked = false;
    else
        --m_readLocks;
}

} // namespace StandIn::Wic
