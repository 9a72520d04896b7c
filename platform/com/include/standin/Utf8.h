// The one UTF-16 to UTF-8 encoder, for the services that hand platform or managed text (UTF-16
// code units) to C libraries and streams that take UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace StandIn {

// What an unpaired surrogate (or a unit above 0xFFFF) does to the encoding.
enum class UnpairedSurrogate {
    Fail,    // no encoding at all
    Replace, // becomes U+FFFD
};

namespace Detail {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

constexpr bool IsHighSurrogate(char32_t unit) noexcept { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) noexcept { return unit >= 0xDC00 && unit <= 0xDFFF; }

inline void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace Detail

// The UTF-8 form of text, one UTF-16 code unit per element (char16_t, or the platform's WCHAR).
template <class Unit>
std::optional<std::string> Utf16ToUtf8(std::basic_string_view<Unit> text, UnpairedSurrogate unpaired)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t position = 0; position < text.size(); ++position) {
        const auto unit = static_cast<char32_t>(text[position]);
        const auto next = position + 1 < text.size() ? static_cast<char32_t>(text[position + 1]) : char32_t{0};
        if (Detail::IsHighSurrogate(unit) && Detail::IsLowSurrogate(next)) {
            Detail::AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
            ++position;
        } else if (unit > 0xFFFF || Detail::IsHighSurrogate(unit) || Detail::IsLowSurrogate(unit)) {
            if (unpaired == UnpairedSurrogate::Fail)
                return std::nullopt;
            Detail::AppendUtf8(out, Detail::ReplacementCharacter);
        } else {
            Detail::AppendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace StandIn
