// A Direct2D bitmap: pixels in one of Direct2D's bitmap formats, drawn through Cairo.
#pragma once

#include "Cairo.h"
#include "PixelFormats.h"
#include "Resource.h"

#include <memory>
#include <vector>

namespace StandIn::D2D {

// The memory of a bitmap: its own rows, or rows another object owns (a shared WIC lock).
struct PixelStore {
    BYTE* data = nullptr;
    UINT32 stride = 0;
    std::vector<BYTE> owned;
    Reference<IUnknown> keeper;
};

class Bitmap final : public Resource<ID2D1Bitmap> {
public:
    // A bitmap of zeroed pixels; D2DERR_MAX_TEXTURE_SIZE_EXCEEDED beyond the maximum size, E_INVALIDARG
    // for an empty size.
    static HRESULT Create(ID2D1Factory* factory, D2D1_SIZE_U size, const BitmapFormat& format, FLOAT dpiX, FLOAT dpiY,
                          Reference<Bitmap>& bitmap);
    // A bitmap over a store that other bitmaps may share.
    static Reference<Bitmap> Over(ID2D1Factory* factory, D2D1_SIZE_U size, const BitmapFormat& format, FLOAT dpiX,
                                  FLOAT dpiY, std::shared_ptr<PixelStore> store);

    D2D1_SIZE_F GetSize() const override;
    D2D1_SIZE_U GetPixelSize() const override { return m_size; }
    D2D1_PIXEL_FORMAT GetPixelFormat() const override { return m_format->pixelFormat; }
    void GetDpi(FLOAT* dpiX, FLOAT* dpiY) const override;
    HRESULT CopyFromBitmap(const D2D1_POINT_2U* destPoint, ID2D1Bitmap* bitmap, const D2D1_RECT_U* srcRect) override;
    HRESULT CopyFromRenderTarget(const D2D1_POINT_2U* destPoint, ID2D1RenderTarget* renderTarget,
                                 const D2D1_RECT_U* srcRect) override;
    HRESULT CopyFromMemory(const D2D1_RECT_U* dstRect, const void* srcData, UINT32 pitch) override;

    const BitmapFormat& Format() const noexcept { return *m_format; }
    const std::shared_ptr<PixelStore>& Store() const noexcept { return m_store; }
    FLOAT DpiX() const noexcept { return m_dpiX; }
    FLOAT DpiY() const noexcept { return m_dpiY; }
    PixelView View() const noexcept { return {m_store->data, m_store->stride, m_size.width, m_size.height}; }

    // The pixels as a Cairo surface: over the bitmap's memory, or a converted copy for R8G8B8A8.
    CairoSurface Surface() const;

private:
    Bitmap(ID2D1Factory* factory, D2D1_SIZE_U size, const BitmapFormat& format, FLOAT dpiX, FLOAT dpiY,
           std::shared_ptr<PixelStore> store) noexcept
        : Resource(factory), m_size(size), m_format(&format), m_dpiX(dpiX), m_dpiY(dpiY), m_store(std::move(store))
    {
    }

    // Copies the rows of another view's rectangle to destPoint (both already checked).
    void CopyRows(const PixelView& source, const D2D1_RECT_U& sourceRect, D2D1_POINT_2U destPoint);

    D2D1_SIZE_U m_size;
    const BitmapFormat* m_format;
    FLOAT m_dpiX;
    FLOAT m_dpiY;
    std::shared_ptr<PixelStore> m_store;
};

} // namespace StandIn::D2D
