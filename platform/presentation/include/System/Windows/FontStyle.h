// System::Windows::FontStyle: normal, oblique or italic; named in FontStyles.
#pragma once

#include <cstdint>

namespace System::Windows {

class FontStyles;

// A value type compared by its style (0 normal, 1 oblique, 2 italic). A default instance is Normal.
class FontStyle final {
public:
    constexpr FontStyle() noexcept = default;

    friend constexpr bool operator==(const FontStyle&, const FontStyle&) noexcept = default;

private:
    friend class FontStyles;

    constexpr explicit FontStyle(std::int32_t style) noexcept : m_style(style) {}

    std::int32_t m_style = 0;
};

} // namespace System::Windows
