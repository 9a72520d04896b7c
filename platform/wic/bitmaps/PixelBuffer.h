// A bitmap's own pixel memory: zero-initialised rows of WIC's stride.
#pragma once

#include "bitmaps/BitmapLayout.h"

#include <cstdlib>
#include <memory>

namespace StandIn::Wic {

class PixelBuffer {
public:
    PixelBuffer() = default;

    // E_OUTOFMEMORY when the memory cannot be had.
    static HRESULT Allocate(const BitmapLayout& layout, PixelBuffer& buffer);

    const BitmapLayout& Layout() const { return m_layout; }
    BYTE* Data() const { return m_bytes.get(); }

    // The byte that holds the region's first pixel.
    BYTE* RegionStart(const WICRect& region) const;

    // Bytes from RegionStart to the end of the region's last row: the byte of its last pixel, or
    // the end of the row's stride when the region reaches the right edge.
    UINT64 RegionBytes(const WICRect& region) const;

    // Copies the region to the caller's rows (each starting at bit 0), checking the caller's
    // stride and buffer size (E_INVALIDARG); nothing is written past the buffer.
    HRESULT CopyOut(const WICRect& region, UINT stride, UINT bufferSize, BYTE* buffer) const;

    // Fills every row from the caller's rows, stride bytes apart (the caller's sizes already checked).
    void CopyIn(const BYTE* source, UINT stride);

private:
    struct Free {
        void operator()(BYTE* bytes) const noexcept { std::free(bytes); }
    };

    BitmapLayout m_layout;
    std::unique_ptr<BYTE, Free> m_bytes;
};

// Copies rows of rowBits bits that start firstBit bits into each source row (most significant bit
// first) to target rows that start at bit 0; reads only the bytes that hold those bits.
void CopyBitRows(const BYTE* source, UINT64 sourceStride, UINT64 firstBit, BYTE* target, UINT64 targetStride, UINT rows,
                 UINT64 rowBits);

} // namespace StandIn::Wic
