#include <System/String.h>

#include <System/Detail/Bounds.h>
#include <System/NullReferenceException.h>
#include <System/OverflowException.h>

#include <standin/Utf8.h>

#include <limits>
#include <ostream>

namespace System {

namespace {

constexpr char16_t ReplacementCharacter = u'\uFFFD';

// The lead bytes of multi-byte UTF-8 sequences, with the range their first continuation byte must
// lie in (which excludes overlong forms, surrogates and values above U+10FFFF).
struct LeadByteRange {
    unsigned char first;
    unsigned char last;
    int continuations;
    unsigned char secondMin;
    unsigned char secondMax;
};

constexpr LeadByteRange LeadByteRanges[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF},
    {0xE0, 0xE0, 2, 0xA0, 0xBF},
    {0xE1, 0xEC, 2, 0x80, 0xBF},
    {0xED, 0xED, 2, 0x80, 0x9F},
    {0xEE, 0xEF, 2, 0x80, 0xBF},
    {0xF0, 0xF0, 3, 0x90, 0xBF},
    {0xF1, 0xF3, 3, 0x80, 0xBF},
    {0xF4, 0xF4, 3, 0x80, 0x8F},
};

const LeadByteRange* FindLeadByteRange(unsigned char lead)
{
    for (const auto& range : LeadByteRanges) {
        if (lead >= range.first && lead <= range.last) {
            return &range;
        }
    }
    return nullptr;
}

void AppendUtf16(std::u16string& out, char32_t codePoint)
{
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    const char32_t offset = codePoint - 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

// Decodes the sequence starting at `position` and moves past it. An invalid sequence yields U+FFFD
// and stops before the byte that broke it, so that byte starts the next sequence.
char32_t DecodeUtf8(std::string_view text, std::size_t& position)
{
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) {
        return lead;
    }
    const LeadByteRange* range = FindLeadByteRange(lead);
    if (range == nullptr) {
        return ReplacementCharacter;
    }
    char32_t codePoint = lead & (0xFF >> (range->continuations + 2));
    unsigned char min = range->secondMin;
    unsigned char max = range->secondMax;
    for (int i = 0; i < range->continuations; ++i) {
        if (position == text.size()) {
            return ReplacementCharacter;
        }
        const auto next = static_cast<unsigned char>(text[position]);
        if (next < min || next > max) {
            return ReplacementCharacter;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
        ++position;
        min = 0x80;
        max = 0xBF;
    }
    return codePoint;
}

const std::u16string& EmptyText()
{
    static const std::u16string empty;
    return empty;
}

} // namespace

constinit const String String::Empty{EmptyTag{}};

String::String(const char16_t* text)
    : String(text == nullptr ? String() : String(std::u16string_view(text)))
{
}

String::String(std::u16string_view text) : String(std::u16string(text)) {}

String::String(std::u16string text) : m_null(false)
{
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw OverflowException();
    }
    if (!text.empty()) {
        m_text = std::make_shared<const std::u16string>(std::move(text));
    }
}

String String::FromUtf8(std::string_view text)
{
    std::u16string decoded;
    decoded.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        AppendUtf16(decoded, DecodeUtf8(text, position));
    }
    return String(std::move(decoded));
}

std::string String::ToUtf8() const
{
    return *StandIn::Utf16ToUtf8(std::u16string_view(u16()), StandIn::UnpairedSurrogate::Replace);
}

std::int32_t String::get_Length() const
{
    if (m_null) {
        throw NullReferenceException();
    }
    return static_cast<std::int32_t>(u16().size());
}

char16_t String::get_Chars(std::int64_t index) const
{
    return u16()[Detail::CheckedIndex(index, get_Length())];
}

bool String::IsNullOrEmpty(const String& value) noexcept
{
    return value.m_text == nullptr;
}

const char16_t* String::data() const noexcept
{
    return u16().data();
}

const std::u16string& String::u16() const noexcept
{
    return m_text != nullptr ? *m_text : EmptyText();
}

bool operator==(const String& left, const String& right) noexcept
{
    return left.m_null == right.m_null && left.u16() == right.u16();
}

String operator+(const String& left, const String& right)
{
    if (left.m_text == nullptr) {
        return right.m_null ? String::Empty : right;
    }
    if (right.m_text == nullptr) {
        return left;
    }
    return String(left.u16() + right.u16());
}

String& String::operator+=(const String& other)
{
    return *this = *this + other;
}

std::ostream& operator<<(std::ostream& stream, const String& value)
{
    return stream << value.ToUtf8();
}

} // namespace System
