#include <System/Guid.h>

#include <System/ArgumentException.h>
#include <System/ArgumentNullException.h>

#include <algorithm>

namespace System {

namespace {

constexpr std::int32_t ByteCount = 16;

// The field stored little-endian at `offset`.
template <typename Field>
Field ReadLittleEndian(const array<std::uint8_t>& bytes, std::int32_t offset)
{
    Field value = 0;
    for (std::int32_t i = static_cast<std::int32_t>(sizeof(Field)) - 1; i >= 0; --i) {
        value = static_cast<Field>((value << 8) | bytes[offset + i]);
    }
    return value;
}

template <typename Field>
void WriteLittleEndian(array<std::uint8_t>& bytes, std::int32_t offset, Field value)
{
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(sizeof(Field)); ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

const array<std::uint8_t>& CheckedGuidBytes(const ref<array<std::uint8_t>>& b)
{
    if (!b) {
        throw ArgumentNullException(u"b");
    }
    if (b->get_Length() != ByteCount) {
        throw ArgumentException(u"Byte array for GUID must be exactly 16 bytes long.", u"b");
    }
    return *b;
}

} // namespace

Guid::Guid(const ref<array<std::uint8_t>>& b)
{
    const array<std::uint8_t>& bytes = CheckedGuidBytes(b);
    m_a = ReadLittleEndian<std::uint32_t>(bytes, 0);
    m_b = ReadLittleEndian<std::uint16_t>(bytes, 4);
    m_c = ReadLittleEndian<std::uint16_t>(bytes, 6);
    std::copy(bytes.begin() + 8, bytes.end(), m_d.begin());
}

ref<array<std::uint8_t>> Guid::ToByteArray() const
{
    auto bytes = gcnew<array<std::uint8_t>>(ByteCount);
    WriteLittleEndian(*bytes, 0, m_a);
    WriteLittleEndian(*bytes, 4, m_b);
    WriteLittleEndian(*bytes, 6, m_c);
    std::copy(m_d.begin(), m_d.end(), bytes->begin() + 8);
    return bytes;
}

} // namespace System
