// System::Windows::FontStretch: how condensed or expanded a typeface is, as an OpenType stretch;
// named in FontStretches.
#pragma once

#include <compare>
#include <cstdint>

namespace System::Windows {

class FontStretches;

// A value type ordered and compared by its OpenType stretch (1 to 9). A default instance is Normal.
class FontStretch final {
public:
    constexpr FontStretch() noexcept = default;

    // ArgumentOutOfRangeException (parameter "stretchValue") outside 1 to 9.
    static FontStretch FromOpenTypeStretch(std::int32_t stretchValue);
    constexpr std::int32_t ToOpenTypeStretch() const noexcept { return m_stretch + NormalStretch; }

    friend constexpr bool operator==(const FontStretch&, const FontStretch&) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(const FontStretch&, const FontStretch&) noexcept = default;

private:
    friend class FontStretches;

    static constexpr std::int32_t NormalStretch = 5;

    constexpr explicit FontStretch(std::int32_t stretchValue) noexcept : m_stretch(stretchValue - NormalStretch) {}

    // Held as the distance from Normal, so a zeroed instance is Normal.
    std::int32_t m_stretch = 0;
};

} // namespace System::Windows
