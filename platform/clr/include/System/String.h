// System::String: null or an immutable UTF-16 text, shared between copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace System {

// A value type that is either null or an immutable sequence of UTF-16 code units (unpaired
// surrogates and NUL characters included). Copies share the text.
class String final {
public:
    // The null string.
    constexpr String() noexcept = default;
    constexpr String(std::nullptr_t) noexcept {}
    // The code units up to the first NUL; a null pointer gives the null string.
    String(const char16_t* text);
    String(std::u16string_view text);
    String(std::u16string text);

    static const String Empty;

    // Decodes UTF-8; each maximal invalid sequence becomes one U+FFFD.
    static String FromUtf8(std::string_view text);
    // Encodes as UTF-8; an unpaired surrogate becomes U+FFFD. The null string gives "".
    std::string ToUtf8() const;

    // Throws NullReferenceException for the null string.
    std::int32_t get_Length() const;
    // Throws NullReferenceException for the null string, IndexOutOfRangeException outside it.
    char16_t get_Chars(std::int64_t index) const;
    char16_t operator[](std::int64_t index) const { return get_Chars(index); }

    static bool IsNullOrEmpty(const String& value) noexcept;

    // The code units, NUL-terminated; empty (never null) for the null string.
    const char16_t* data() const noexcept;
    const std::u16string& u16() const noexcept;

    // Null equals only null; null differs from "".
    friend bool operator==(const String& left, const String& right) noexcept;
    friend bool operator==(const String& value, std::nullptr_t) noexcept { return value.m_null; }

    // Concatenation treats null as empty; the result is never null.
    friend String operator+(const String& left, const String& right);
    String& operator+=(const String& other);

    // Writes the text as UTF-8 (nothing for the null string).
    friend std::ostream& operator<<(std::ostream& stream, const String& value);

private:
    struct EmptyTag {};
    constexpr explicit String(EmptyTag) noexcept : m_null(false) {}

    // Null for the null string and for "": neither needs storage, so Empty is constant-initialised.
    std::shared_ptr<const std::u16string> m_text;
    bool m_null = true;
};

} // namespace System
