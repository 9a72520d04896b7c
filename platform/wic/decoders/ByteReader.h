// Little-endian fields of a file held in memory, read without ever passing its end.
#pragma once

#include <wtypesbase.h>

#include <cstddef>
#include <span>

namespace StandIn::Wic {

class ByteReader {
public:
    explicit ByteReader(std::span<const BYTE> bytes) noexcept : m_bytes(bytes) {}

    // Whether count bytes are there from offset on.
    bool Has(std::size_t offset, std::size_t count) const noexcept
    {
        return offset <= m_bytes.size() && count <= m_bytes.size() - offset;
    }

    // The fields at offset; the caller has checked Has.
    BYTE U8(std::size_t offset) const noexcept { return m_bytes[offset]; }
    UINT16 U16(std::size_t offset) const noexcept { return static_cast<UINT16>(U8(offset) | U8(offset + 1) << 8); }
    UINT32 U32(std::size_t offset) const noexcept { return U16(offset) | static_cast<UINT32>(U16(offset + 2)) << 16; }
    INT32 I32(std::size_t offset) const noexcept { return static_cast<INT32>(U32(offset)); }

    std::span<const BYTE> Bytes() const noexcept { return m_bytes; }

private:
    std::span<const BYTE> m_bytes;
};

} // namespace StandIn::Wic
