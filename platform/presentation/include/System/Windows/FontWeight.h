// System::Windows::FontWeight: the density of a typeface, as an OpenType weight; named in FontWeights.
#pragma once

#include <compare>
#include <cstdint>

namespace System::Windows {

class FontWeights;

// A value type ordered and compared by its OpenType weight (1 to 999). A default instance is Normal.
class FontWeight final {
public:
    constexpr FontWeight() noexcept = default;

    // ArgumentOutOfRangeException (parameter "weightValue") outside 1 to 999.
    static FontWeight FromOpenTypeWeight(std::int32_t weightValue);
    constexpr std::int32_t ToOpenTypeWeight() const noexcept { return m_weight + NormalWeight; }

    friend constexpr bool operator==(const FontWeight&, const FontWeight&) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(const FontWeight&, const FontWeight&) noexcept = default;

private:
    friend class FontWeights;

    static constexpr std::int32_t NormalWeight = 400;

    constexpr explicit FontWeight(std::int32_t weightValue) noexcept : m_weight(weightValue - NormalWeight) {}

    // Held as the distance from Normal, so a zeroed instance is Normal.
    std::int32_t m_weight = 0;
};

} // namespace System::Windows
