// A bitmap's pixels seen through a source without a palette: an indexed source need not have one,
// though every new indexed bitmap does.
#pragma once

#include <standin/Object.h>
#include <standin/Reference.h>

#include <wincodec.h>

namespace Testing {

class PalettelessSource final : public StandIn::Object<IWICBitmapSource> {
public:
    explicit PalettelessSource(IWICBitmap* bitmap) : m_bitmap(StandIn::Reference<IWICBitmap>::Retain(bitmap)) {}

    HRESULT GetSize(UINT* width, UINT* height) override { return m_bitmap->GetSize(width, height); }
    HRESULT GetPixelFormat(WICPixelFormatGUID* format) override { return m_bitmap->GetPixelFormat(format); }
    HRESULT GetResolution(double* dpiX, double* dpiY) override { return m_bitmap->GetResolution(dpiX, dpiY); }
    HRESULT CopyPalette(IWICPalette*) override { return WINCODEC_ERR_PALETTEUNAVAILABLE; }
    HRESULT CopyPixels(const WICRect* rect, UINT stride, UINT size, BYTE* buffer) override
    {
        return m_bitmap->CopyPixels(rect, stride, size, buffer);
    }

private:
    StandIn::Reference<IWICBitmap> m_bitmap;
};

} // namespace Testing
