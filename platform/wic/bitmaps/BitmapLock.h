// Access to a region of a bitmap's pixels; the lock ends when its last reference goes.
#pragma once

#include <standin/Reference.h>
#include "bitmaps/Bitmap.h"

#include <standin/Object.h>

#include <wincodec.h>

namespace StandIn::Wic {

class BitmapLock final : public Object<IWICBitmapLock> {
public:
    // Takes a reference to the bitmap, whose lock state already counts this lock.
    BitmapLock(Bitmap& bitmap, const WICRect& region, DWORD flags) noexcept;
    ~BitmapLock() override;

    HRESULT GetSize(UINT* puiWidth, UINT* puiHeight) override;
    HRESULT GetStride(UINT* pcbStride) override;
    HRESULT GetDataPointer(UINT* pcbBufferSize, WICInProcPointer* ppbData) override;
    HRESULT GetPixelFormat(WICPixelFormatGUID* pPixelFormat) override;

private:
    Reference<Bitmap> m_bitmap;
    WICRect m_region;
    DWORD m_flags;
};

} // namespace StandIn::Wic
