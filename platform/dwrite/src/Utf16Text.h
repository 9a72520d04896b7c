// A UTF-16 string as Pango sees it (UTF-8), with the positions of one mapped onto the other.
#pragma once

#include <wtypesbase.h>

#include <string>
#include <vector>

namespace StandIn::DWrite {

// UTF-8 of UTF-16 code units held one per WCHAR; a lone surrogate becomes U+FFFD.
std::string ToUtf8(const WCHAR* units, std::size_t count);
std::string ToUtf8(const std::wstring& units);
// UTF-16 code units, one per WCHAR, of valid UTF-8.
std::wstring ToUtf16(const char* utf8);

class Utf16Text {
public:
    Utf16Text(const WCHAR* units, UINT32 count);

    const std::string& utf8() const noexcept { return m_utf8; }
    UINT32 units() const noexcept { return m_ascii ? AsciiLength() : m_unitOfChar.back(); }
    UINT32 characters() const noexcept
    {
        return m_ascii ? AsciiLength() : static_cast<UINT32>(m_unitOfChar.size() - 1);
    }

    // The character (code point) at a UTF-16 position; the low half of a pair belongs to its pair.
    UINT32 CharacterOfUnit(UINT32 unit) const;
    UINT32 CharacterOfByte(int byte) const;
    UINT32 UnitOfCharacter(UINT32 character) const { return m_ascii ? character : m_unitOfChar[character]; }
    int ByteOfCharacter(UINT32 character) const
    {
        return static_cast<int>(m_ascii ? character : m_byteOfChar[character]);
    }
    UINT32 UnitOfByte(int byte) const { return UnitOfCharacter(CharacterOfByte(byte)); }
    int ByteOfUnit(UINT32 unit) const { return ByteOfCharacter(CharacterOfUnit(unit)); }
    // The code point that starts at a character index.
    UINT32 CodePoint(UINT32 character) const
    {
        return m_ascii ? static_cast<unsigned char>(m_utf8[character]) : m_codePoints[character];
    }

private:
    UINT32 AsciiLength() const noexcept { return static_cast<UINT32>(m_utf8.size()); }
    void MapPositions(const WCHAR* units, UINT32 count);

    // Text of ASCII only maps every position onto itself and keeps no maps.
    bool m_ascii = true;
    std::string m_utf8;
    std::vector<UINT32> m_codePoints;
    std::vector<UINT32> m_unitOfChar;
    std::vector<UINT32> m_byteOfChar;
    std::vector<UINT32> m_charOfUnit;
};

} // namespace StandIn::DWrite
