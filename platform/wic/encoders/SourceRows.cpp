#include "encoders/SourceRows.h"

namespace StandIn::Wic {

HRESULT SourceRows::Acquire(IWICBitmapSource& source, const WICRect& rect, const PixelFormatDescription& format,
                            SourceRows& rows)
{
    SourceRows acquired;
    const bool byteAligned = (UINT64(rect.X) * format.bitsPerPixel) % 8 == 0;
    if (!byteAligned || FAILED(acquired.Lock(source, rect))) {
        if (const HRESULT hr = acquired.Copy(source, rect, format); FAILED(hr))
            return hr;
    }
    rows = std::move(acquired);
    return S_OK;
}

HRESULT SourceRows::Lock(IWICBitmapSource& source, const WICRect& rect)
{
    Reference<IWICBitmap> bitmap;
    if (HRESULT hr = source.QueryInterface(uuidof<IWICBitmap>(), reinterpret_cast<void**>(bitmap.Receive())); FAILED(hr))
        return hr;
    Reference<IWICBitmapLock> lock;
    if (HRESULT hr = bitmap->Lock(&rect, WICBitmapLockRead, lock.Receive()); FAILED(hr))
        return hr;
    UINT stride = 0;
    UINT size = 0;
    WICInProcPointer data = nullptr;
    if (HRESULT hr = lock->GetStride(&stride); FAILED(hr))
        return hr;
    if (HRESULT hr = lock->GetDataPointer(&size, &data); FAILED(hr))
        return hr;
    m_bytes = std::span<const BYTE>(data, size);
    m_stride = stride;
    m_lock = std::move(lock);
    return S_OK;
}

HRESULT SourceRows::Copy(IWICBitmapSource& source, const WICRect& rect, const PixelFormatDescription& format)
{
    const UINT64 stride = DefaultStride(format, static_cast<UINT>(rect.Width));
    const UINT64 size = stride * static_cast<UINT64>(rect.Height);
    if (stride == 0 || size > 0xFFFFFFFFu)
        return WINCODEC_ERR_VALUEOVERFLOW;
    auto copy = std::make_unique_for_overwrite<BYTE[]>(static_cast<std::size_t>(size));
    const HRESULT hr = source.CopyPixels(&rect, static_cast<UINT>(stride), static_cast<UINT>(size), copy.get());
    if (FAILED(hr))
        return hr;
    m_bytes = std::span<const BYTE>(copy.get(), static_cast<std::size_t>(size));
    m_stride = static_cast<UINT>(stride);
    m_copy = std::move(copy);
    return S_OK;
}

} // namespace StandIn::Wic
