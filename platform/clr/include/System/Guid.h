// System::Guid: a 128-bit identifier.
#pragma once

#include <System/array.h>
#include <System/ref.h>

#include <array>
#include <cstdint>

namespace System {

class Guid final {
public:
    // Guid::Empty, all zeros.
    constexpr Guid() noexcept = default;
    constexpr Guid(std::uint32_t a, std::uint16_t b, std::uint16_t c, std::uint8_t d, std::uint8_t e, std::uint8_t f,
                   std::uint8_t g, std::uint8_t h, std::uint8_t i, std::uint8_t j, std::uint8_t k) noexcept
        : m_a(a), m_b(b), m_c(c), m_d{d, e, f, g, h, i, j, k}
    {
    }
    // From the 16 bytes ToByteArray gives. ArgumentNullException for null, ArgumentException unless
    // there are exactly 16 bytes.
    explicit Guid(const ref<array<std::uint8_t>>& b);

    static const Guid Empty;

    // The 16 bytes in .NET order: the first three fields little-endian, then the last eight bytes.
    ref<array<std::uint8_t>> ToByteArray() const;

    friend constexpr bool operator==(const Guid&, const Guid&) noexcept = default;

private:
    std::uint32_t m_a = 0;
    std::uint16_t m_b = 0;
    std::uint16_t m_c = 0;
    std::array<std::uint8_t, 8> m_d{};
};

inline constexpr Guid Guid::Empty{};

} // namespace System
