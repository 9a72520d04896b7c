#include "streams/Utf16ToUtf8.h"

namespace StandIn::Wic {
namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t code)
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

} // namespace

std::optional<std::string> Utf16ToUtf8(const WCHAR* text)
{
    std::string out;
    for (const WCHAR* unit = text; *unit != 0; ++unit) {
        const auto first = static_cast<char32_t>(*unit);
        if (first > 0xFFFF || IsLowSurrogate(first))
            return std::nullopt;
        if (!IsHighSurrogate(first)) {
            AppendUtf8(out, first);
            continue;
        }
        const auto second = static_cast<char32_t>(unit[1]);
        if (!IsLowSurrogate(second))
            return std::nullopt;
        AppendUtf8(out, 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
        ++unit;
    }
    return out;
}

} // namespace StandIn::Wic
