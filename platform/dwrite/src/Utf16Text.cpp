#include "Utf16Text.h"

#include <standin/Utf8.h>

#include <glib.h>

#include <algorithm>

namespace StandIn::DWrite {

namespace {

// Pango refuses embedded NULs; a word joiner keeps the position, draws nothing and breaks nothing.
constexpr UINT32 nulStandIn = 0x2060;

using StandIn::Detail::AppendUtf8;
using StandIn::Detail::IsHighSurrogate;
using StandIn::Detail::IsLowSurrogate;

// The code point at units[i] and how many units it takes.
std::pair<UINT32, UINT32> Decode(const WCHAR* units, std::size_t count, std::size_t i)
{
    const UINT32 unit = static_cast<UINT32>(units[i]);
    if (IsHighSurrogate(unit) && i + 1 < count && IsLowSurrogate(static_cast<UINT32>(units[i + 1])))
        return {0x10000 + ((unit - 0xD800) << 10) + (static_cast<UINT32>(units[i + 1]) - 0xDC00), 2};
    if (IsHighSurrogate(unit) || IsLowSurrogate(unit) || unit > 0xFFFF)
        return {StandIn::Detail::ReplacementCharacter, 1};
    if (unit == 0)
        return {nulStandIn, 1};
    return {unit, 1};
}

} // namespace

std::string ToUtf8(const WCHAR* units, std::size_t count)
{
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count;) {
        const auto [c, taken] = Decode(units, count, i);
        AppendUtf8(out, c);
        i += taken;
    }
    return out;
}

std::string ToUtf8(const std::wstring& units)
{
    return ToUtf8(units.data(), units.size());
}

std::wstring ToUtf16(const char* utf8)
{
    std::wstring out;
    for (const char* p = utf8; *p != '\0'; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (c >= 0x10000) {
            out += static_cast<WCHAR>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<WCHAR>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<WCHAR>(c);
        }
    }
    return out;
}

Utf16Text::Utf16Text(const WCHAR* units, UINT32 count)
{
    m_ascii = std::all_of(units, units + count, [](WCHAR unit) { return unit > 0 && unit < 0x80; });
    if (m_ascii)
        m_utf8.assign(units, units + count);
    else
        MapPositions(units, count);
}

void Utf16Text::MapPositions(const WCHAR* units, UINT32 count)
{
    m_utf8.reserve(count);
    m_codePoints.reserve(count);
    m_unitOfChar.reserve(count + 1);
    m_byteOfChar.reserve(count + 1);
    m_charOfUnit.reserve(count + 1);
    for (UINT32 i = 0; i < count;) {
        const auto [c, taken] = Decode(units, count, i);
        const auto character = static_cast<UINT32>(m_codePoints.size());
        m_codePoints.push_back(c);
        m_unitOfChar.push_back(i);
        m_byteOfChar.push_back(static_cast<UINT32>(m_utf8.size()));
        m_charOfUnit.insert(m_charOfUnit.end(), taken, character);
        AppendUtf8(m_utf8, c);
        i += taken;
    }
    m_unitOfChar.push_back(count);
    m_byteOfChar.push_back(static_cast<UINT32>(m_utf8.size()));
    m_charOfUnit.push_back(static_cast<UINT32>(m_codePoints.size()));
}

UINT32 Utf16Text::CharacterOfUnit(UINT32 unit) const
{
    if (m_ascii)
        return std::min(unit, AsciiLength());
    return m_charOfUnit[std::min<std::size_t>(unit, m_charOfUnit.size() - 1)];
}

UINT32 Utf16Text::CharacterOfByte(int byte) const
{
    if (m_ascii)
        return std::min(static_cast<UINT32>(std::max(byte, 0)), AsciiLength());
    const auto at = std::upper_bound(m_byteOfChar.begin(), m_byteOfChar.end(), static_cast<UINT32>(std::max(byte, 0)));
    return static_cast<UINT32>(at - m_byteOfChar.begin() - 1);
}

} // namespace StandIn::DWrite
