// The memory comes from calloc: zeroed without touching every page of a large bitmap.
#include "bitmaps/PixelBuffer.h"

#include <cstring>

namespace StandIn::Wic {
namespace {

// One row from a bit offset that is not on a byte boundary.
void ShiftRow(const BYTE* source, unsigned shift, BYTE* target, UINT64 targetBytes, UINT64 sourceBytes)
{
    for (UINT64 i = 0; i < targetBytes; ++i) {
        const unsigned high = static_cast<unsigned>(source[i]) << shift;
        const unsigned low = i + 1 < sourceBytes ? source[i + 1] >> (8 - shift) : 0u;
        target[i] = static_cast<BYTE>(high | low);
    }
}

// The bit, counted from the start of its row, where pixel x begins.
UINT64 FirstBit(const BitmapLayout& layout, INT x) { return UINT64(x) * layout.format->bitsPerPixel; }

} // namespace

HRESULT PixelBuffer::Allocate(const BitmapLayout& layout, PixelBuffer& buffer)
{
    auto* bytes = static_cast<BYTE*>(std::calloc(layout.size, 1));
    if (bytes == nullptr)
        return E_OUTOFMEMORY;
    buffer.m_layout = layout;
    buffer.m_bytes.reset(bytes);
    return S_OK;
}

BYTE* PixelBuffer::RegionStart(const WICRect& region) const
{
    return Data() + UINT64(region.Y) * m_layout.stride + FirstBit(m_layout, region.X) / 8;
}

UINT64 PixelBuffer::RegionBytes(const WICRect& region) const
{
    const UINT x = static_cast<UINT>(region.X);
    const UINT width = static_cast<UINT>(region.Width);
    const bool reachesRightEdge = UINT64{x} + width == m_layout.width;
    const UINT64 lastRowBytes = reachesRightEdge ? m_layout.stride - FirstBit(m_layout, region.X) / 8
                                                 : RegionRowBytes(*m_layout.format, x, width);
    return SpanBytes(m_layout.stride, lastRowBytes, static_cast<UINT>(region.Height));
}

HRESULT PixelBuffer::CopyOut(const WICRect& region, UINT stride, UINT bufferSize, BYTE* buffer) const
{
    const UINT64 rowBits = UINT64(region.Width) * m_layout.format->bitsPerPixel;
    const UINT64 rowBytes = (rowBits + 7) / 8;
    if (buffer == nullptr || stride < rowBytes)
        return E_INVALIDARG;
    if (bufferSize < SpanBytes(stride, rowBytes, static_cast<UINT>(region.Height)))
        return E_INVALIDARG;
    CopyBitRows(Data() + UINT64(region.Y) * m_layout.stride, m_layout.stride, FirstBit(m_layout, region.X), buffer, stride,
                static_cast<UINT>(region.Height), rowBits);
    return S_OK;
}

void PixelBuffer::CopyIn(const BYTE* source, UINT stride)
{
    CopyBitRows(source, stride, 0, Data(), m_layout.stride, m_layout.height, UINT64{m_layout.width} * m_layout.format->bitsPerPixel);
}

void CopyBitRows(const BYTE* source, UINT64 sourceStride, UINT64 firstBit, BYTE* target, UINT64 targetStride, UINT rows,
                 UINT64 rowBits)
{
    const UINT64 targetBytes = (rowBits + 7) / 8;
    const UINT64 sourceBytes = (firstBit % 8 + rowBits + 7) / 8;
    const unsigned shift = static_cast<unsigned>(firstBit % 8);
    for (UINT row = 0; row < rows; ++row) {
        const BYTE* from = source + row * sourceStride + firstBit / 8;
        BYTE* to = target + row * targetStride;
        if (shift == 0)
            std::memcpy(to, from, targetBytes);
        else
            ShiftRow(from, shift, to, targetBytes, sourceBytes);
    }
}

} // namespace StandIn::Wic
