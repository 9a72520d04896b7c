// Read access to a rectangle of a bitmap source's pixels.
#pragma once

#include <standin/Reference.h>
#include "formats/PixelFormatTable.h"

#include <memory>
#include <span>

namespace StandIn::Wic {

// The source's own memory when it is a bitmap that lends a read lock on the rectangle (whose rows
// then start on a byte), else a copy made with CopyPixels at the format's default stride.
class SourceRows {
public:
    static HRESULT Acquire(IWICBitmapSource& source, const WICRect& rect, const PixelFormatDescription& format,
                           SourceRows& rows);

    std::span<const BYTE> Bytes() const noexcept { return m_bytes; }
    UINT Stride() const noexcept { return m_stride; }

    // Hands over what keeps the bytes valid.
    std::unique_ptr<BYTE[]> TakeCopy() noexcept { return std::move(m_copy); }
    Reference<IWICBitmapLock> TakeLock() noexcept { return std::move(m_lock); }

private:
    HRESULT Lock(IWICBitmapSource& source, const WICRect& rect);
    HRESULT Copy(IWICBitmapSource& source, const WICRect& rect, const PixelFormatDescription& format);

    std::span<const BYTE> m_bytes;
    UINT m_stride = 0;
    std::unique_ptr<BYTE[]> m_copy;
    Reference<IWICBitmapLock> m_lock;
};

} // namespace StandIn::Wic
