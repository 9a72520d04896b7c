#include "Bitmap.h"

#include "rendertargets/TargetPixels.h"

#include <standin/MethodGuard.h>

#include <cstring>
#include <utility>

namespace StandIn::D2D {
namespace {

D2D1_RECT_U Whole(D2D1_SIZE_U size) { return {0, 0, size.width, size.height}; }

// A non-empty rectangle inside the size.
bool Inside(const D2D1_RECT_U& rect, D2D1_SIZE_U size)
{
    return rect.left < rect.right && rect.top < rect.bottom && rect.right <= size.width && rect.bottom <= size.height;
}

// The source rectangle (whole source when null) and the destination point (origin when null), if the
// copy fits both bitmaps.
bool ResolveCopy(const D2D1_POINT_2U* destPoint, const D2D1_RECT_U* srcRect, D2D1_SIZE_U sourceSize,
                 D2D1_SIZE_U destSize, D2D1_RECT_U& source, D2D1_POINT_2U& dest)
{
    source = srcRect != nullptr ? *srcRect : Whole(sourceSize);
    dest = destPoint != nullptr ? *destPoint : D2D1_POINT_2U{0, 0};
    if (!Inside(source, sourceSize))
        return false;
    const UINT64 right = UINT64{dest.x} + (source.right - source.left);
    const UINT64 bottom = UINT64{dest.y} + (source.bottom - source.top);
    return right <= destSize.width && bottom <= destSize.height;
}

// Swaps bytes 0 and 2 of every 32-bit pixel of the rows.
void SwapRedBlue(BYTE* data, UINT32 stride, UINT32 width, UINT32 height)
{
    for (UINT32 y = 0; y < height; ++y) {
        BYTE* pixel = data + std::size_t{y} * stride;
        for (UINT32 x = 0; x < width; ++x, pixel += 4)
            std::swap(pixel[0], pixel[2]);
    }
}

} // namespace

HRESULT Bitmap::Create(ID2D1Factory* factory, D2D1_SIZE_U size, const BitmapFormat& format, FLOAT dpiX, FLOAT dpiY,
                       Reference<Bitmap>& bitmap)
{
    if (size.width == 0 || size.height == 0)
        return E_INVALIDARG;
    if (size.width > MaximumBitmapSize || size.height > MaximumBitmapSize)
        return D2DERR_MAX_TEXTURE_SIZE_EXCEEDED;
    auto store = std::make_shared<PixelStore>();
    store->stride = CairoStride(format, size.width);
    store->owned.assign(std::size_t{store->stride} * size.height, 0);
    store->data = store->owned.data();
    bitmap = Over(factory, size, format, dpiX, dpiY, std::move(store));
    return S_OK;
}

Reference<Bitmap> Bitmap::Over(ID2D1Factory* factory, D2D1_SIZE_U size, const BitmapFormat& format, FLOAT dpiX,
                               FLOAT dpiY, std::shared_ptr<PixelStore> store)
{
    return Reference<Bitmap>::Adopt(new Bitmap(factory, size, format, dpiX, dpiY, std::move(store)));
}

D2D1_SIZE_F Bitmap::GetSize() const
{
    return {static_cast<FLOAT>(m_size.width * DefaultDpi / m_dpiX),
            static_cast<FLOAT>(m_size.height * DefaultDpi / m_dpiY)};
}

void Bitmap::GetDpi(FLOAT* dpiX, FLOAT* dpiY) const
{
    WriteIfGiven(dpiX, m_dpiX);
    WriteIfGiven(dpiY, m_dpiY);
}

HRESULT Bitmap::CopyFromBitmap(const D2D1_POINT_2U* destPoint, ID2D1Bitmap* bitmap, const D2D1_RECT_U* srcRect)
{
    return Guarded("ID2D1Bitmap::CopyFromBitmap", [&] {
        const auto* source = dynamic_cast<const Bitmap*>(bitmap);
        if (source == nullptr)
            return E_INVALIDARG;
        if (!(source->GetPixelFormat() == GetPixelFormat()))
            return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
        D2D1_RECT_U rect;
        D2D1_POINT_2U point;
        if (!ResolveCopy(destPoint, srcRect, source->m_size, m_size, rect, point))
            return E_INVALIDARG;
        const PixelView view = source->View();
        if (source->m_store != m_store) {
            CopyRows(view, rect, point);
            return S_OK;
        }
        // A copy within one store reads from a copy of its rows, as the rectangles may overlap.
        std::vector<BYTE> rows(view.data, view.data + std::size_t{view.stride} * view.height);
        CopyRows({rows.data(), view.stride, view.width, view.height}, rect, point);
        return S_OK;
    });
}

HRESULT Bitmap::CopyFromRenderTarget(const D2D1_POINT_2U* destPoint, ID2D1RenderTarget* renderTarget,
                                     const D2D1_RECT_U* srcRect)
{
    return Guarded("ID2D1Bitmap::CopyFromRenderTarget", [&]() -> HRESULT {
        auto* target = dynamic_cast<TargetPixels*>(renderTarget);
        if (target == nullptr)
            return E_INVALIDARG;
        if (m_format->pixelFormat.format != target->PixelFormat().format)
            return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
        HRESULT copied = S_OK;
        const HRESULT read = target->ReadPixels([&](const PixelView& view) {
            D2D1_RECT_U rect;
            D2D1_POINT_2U point;
            if (!ResolveCopy(destPoint, srcRect, {view.width, view.height}, m_size, rect, point))
                copied = E_INVALIDARG;
            else
                CopyRows(view, rect, point);
        });
        return FAILED(read) ? read : copied;
    });
}

HRESULT Bitmap::CopyFromMemory(const D2D1_RECT_U* dstRect, const void* srcData, UINT32 pitch)
{
    return Guarded("ID2D1Bitmap::CopyFromMemory", [&] {
        const D2D1_RECT_U rect = dstRect != nullptr ? *dstRect : Whole(m_size);
        if (srcData == nullptr || !Inside(rect, m_size))
            return E_INVALIDARG;
        // Reads exactly the rectangle's rows: (rows - 1) * pitch + one row of bytes in all.
        const std::size_t rowBytes = std::size_t{rect.right - rect.left} * m_format->bytesPerPixel;
        const auto* source = static_cast<const BYTE*>(srcData);
        for (UINT32 y = rect.top; y < rect.bottom; ++y) {
            BYTE* target = m_store->data + std::size_t{y} * m_store->stride + std::size_t{rect.left} * m_format->bytesPerPixel;
            std::memcpy(target, source + std::size_t{y - rect.top} * pitch, rowBytes);
        }
        return S_OK;
    });
}

void Bitmap::CopyRows(const PixelView& source, const D2D1_RECT_U& sourceRect, D2D1_POINT_2U destPoint)
{
    const std::size_t bytes = m_format->bytesPerPixel;
    const std::size_t rowBytes = std::size_t{sourceRect.right - sourceRect.left} * bytes;
    for (UINT32 row = 0; row < sourceRect.bottom - sourceRect.top; ++row) {
        const BYTE* from = source.data + std::size_t{sourceRect.top + row} * source.stride + sourceRect.left * bytes;
        BYTE* to = m_store->data + std::size_t{destPoint.y + row} * m_store->stride + destPoint.x * bytes;
        std::memcpy(to, from, rowBytes);
    }
}

CairoSurface Bitmap::Surface() const
{
    const auto width = static_cast<int>(m_size.width);
    const auto height = static_cast<int>(m_size.height);
    if (!m_format->swapRedBlue)
        return CairoSurface(cairo_image_surface_create_for_data(m_store->data, m_format->cairoFormat, width, height,
                                                                static_cast<int>(m_store->stride)));
    CairoSurface copy(cairo_image_surface_create(m_format->cairoFormat, width, height));
    if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS)
        return copy;
    cairo_surface_flush(copy.get());
    BYTE* data = cairo_image_surface_get_data(copy.get());
    const auto stride = static_cast<UINT32>(cairo_image_surface_get_stride(copy.get()));
    for (UINT32 y = 0; y < m_size.height; ++y)
        std::memcpy(data + std::size_t{y} * stride, m_store->data + std::size_t{y} * m_store->stride, m_size.width * 4u);
    SwapRedBlue(data, stride, m_size.width, m_size.height);
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

} // namespace StandIn::D2D
