// Samples narrower than a byte (indexed and gray formats of 1, 2 and 4 bits), packed most
// significant bits first; 8-bit samples read and write as whole bytes too.
#pragma once

#include <wincodec.h>

namespace StandIn::Wic {

// The sample of pixel x of a row.
inline UINT PackedSample(const BYTE* row, UINT x, UINT bits) noexcept
{
    const UINT64 bit = UINT64{x} * bits;
    return (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
}

// Adds the sample of pixel x to a row whose bytes start cleared.
inline void PutPackedSample(BYTE* row, UINT x, UINT bits, UINT value) noexcept
{
    const UINT64 bit = UINT64{x} * bits;
    row[bit / 8] = static_cast<BYTE>(row[bit / 8] | (value << (8 - bits - bit % 8)));
}

} // namespace StandIn::Wic
