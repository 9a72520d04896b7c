// A lock hands out the bitmap's own memory: no copy is made in either direction.
#include "bitmaps/BitmapLock.h"

#include <standin/MethodGuard.h>

namespace StandIn::Wic {

BitmapLock::BitmapLock(Bitmap& bitmap, const WICRect& region, DWORD flags) noexcept
    : m_bitmap(Reference<Bitmap>::Retain(&bitmap)), m_region(region), m_flags(flags)
{
}

BitmapLock::~BitmapLock() { m_bitmap->EndLock(m_flags); }

HRESULT BitmapLock::GetSize(UINT* puiWidth, UINT* puiHeight)
{
    return Guarded("IWICBitmapLock::GetSize", [&] {
        if (AnyNull(puiWidth, puiHeight))
            return E_POINTER;
        *puiWidth = static_cast<UINT>(m_region.Width);
        *puiHeight = static_cast<UINT>(m_region.Height);
        return S_OK;
    });
}

HRESULT BitmapLock::GetStride(UINT* pcbStride)
{
    return Guarded("IWICBitmapLock::GetStride", [&] {
        if (pcbStride == nullptr)
            return E_POINTER;
        *pcbStride = m_bitmap->Pixels().Layout().stride;
        return S_OK;
    });
}

// The region starts at the byte holding its first pixel and ends with the last byte of its last row;
// a region reaching the right edge keeps that row's padding, so a whole-bitmap lock spans
// stride * height bytes.
HRESULT BitmapLock::GetDataPointer(UINT* pcbBufferSize, WICInProcPointer* ppbData)
{
    return Guarded("IWICBitmapLock::GetDataPointer", [&] {
        if (AnyNull(pcbBufferSize, ppbData))
            return E_POINTER;
        const PixelBuffer& pixels = m_bitmap->Pixels();
        *pcbBufferSize = static_cast<UINT>(pixels.RegionBytes(m_region));
        *ppbData = pixels.RegionStart(m_region);
        return S_OK;
    });
}

HRESULT BitmapLock::GetPixelFormat(WICPixelFormatGUID* pPixelFormat)
{
    return Guarded("IWICBitmapLock::GetPixelFormat", [&] {
        if (pPixelFormat == nullptr)
            return E_POINTER;
        *pPixelFormat = m_bitmap->Pixels().Layout().format->guid;
        return S_OK;
    });
}

} // namespace StandIn::Wic
