// System::String: null and empty, embedded NUL, bounds, concatenation and UTF-8.
#include "support/ManagedFailure.h"

#include <System/IndexOutOfRangeException.h>
#include <System/NullReferenceException.h>
#include <System/String.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace {

using System::String;
using namespace std::string_literals;
using namespace std::string_view_literals;

TEST(String, NullAndEmptyDiffer)
{
    struct Case {
        const char* name;
        String value;
        bool isNull;
        bool isNullOrEmpty;
    };
    const Case cases[] = {
        {"default", String(), true, true},
        {"nullptr", nullptr, true, true},
        {"null pointer", static_cast<const char16_t*>(nullptr), true, true},
        {"Empty", String::Empty, false, true},
        {"empty literal", u"", false, true},
        {"empty u16string", std::u16string(), false, true},
        {"text", u"a", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value == nullptr, c.isNull);
        EXPECT_EQ(String::IsNullOrEmpty(c.value), c.isNullOrEmpty);
        EXPECT_EQ(c.value == String(), c.isNull);
        EXPECT_EQ(c.value == String::Empty, c.isNullOrEmpty && !c.isNull);
        EXPECT_EQ(c.value.data(), c.value.u16().data());
        EXPECT_EQ(c.value.u16(), c.isNullOrEmpty ? u"" : u"a");
    }
}

TEST(String, NullStringThrowsOnMembers)
{
    const String null;
    EXPECT_THROW(null.get_Length(), System::NullReferenceException);
    EXPECT_THROW(null.get_Chars(0), System::NullReferenceException);
    EXPECT_THROW(null[0], System::NullReferenceException);
    EXPECT_EQ(null.ToUtf8(), "");
}

TEST(String, EmbeddedNulIsKept)
{
    const String text(u"a\0b"s);
    EXPECT_EQ(text.get_Length(), 3);
    EXPECT_EQ(text[1], u'\0');
    EXPECT_EQ(text[2], u'b');
    EXPECT_NE(text, String(u"a"));
    EXPECT_EQ(text, String(u"a\0b"sv));
    EXPECT_EQ(text.ToUtf8(), "a\0b"s);
    EXPECT_EQ(String::FromUtf8("a\0b"sv), text);
    EXPECT_EQ((text + text).u16(), u"a\0ba\0b"s);
    EXPECT_EQ(text.data()[3], u'\0');
}

TEST(String, CharacterPointerStopsAtTheFirstNul)
{
    const char16_t units[] = u"ab\0cd";
    EXPECT_EQ(String(units).get_Length(), 2);
}

TEST(String, IndexOutsideTheTextThrows)
{
    const String text(u"abc");
    EXPECT_EQ(text.get_Chars(0), u'a');
    EXPECT_EQ(text[2], u'c');
    for (const std::int64_t index : {-1LL, 3LL, 1LL << 40}) {
        SCOPED_TRACE(index);
        Testing::ExpectManagedFailure<System::IndexOutOfRangeException>([&] { (void)text.get_Chars(index); },
                                                                        u"Index was outside the bounds of the array.");
    }
    EXPECT_THROW(String::Empty[0], System::IndexOutOfRangeException);
}

TEST(String, ConcatenationTreatsNullAsEmpty)
{
    struct Case {
        String left;
        String right;
        std::u16string expected;
    };
    const Case cases[] = {
        {String(), String(), u""},
        {String(), u"b", u"b"},
        {u"a", String(), u"a"},
        {String::Empty, String(), u""},
        {u"a", u"b", u"ab"},
    };
    for (const auto& c : cases) {
        const String sum = c.left + c.right;
        EXPECT_FALSE(sum == nullptr);
        EXPECT_EQ(sum.u16(), c.expected);
    }
    String text = u"x";
    text += u"y";
    text += String();
    EXPECT_EQ(text, u"xy");
}

TEST(String, CopiesShareTheText)
{
    const String original(u"shared text");
    const String copy = original;
    EXPECT_EQ(copy.data(), original.data());
    EXPECT_EQ(copy, original);
}

TEST(String, Utf8RoundTrip)
{
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"plain ASCII", u"plain ASCII"},
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
        {"\xE2\x82\xAC 5", u"\u20AC 5"},
        {"\xEF\xBF\xBD", u"\uFFFD"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"a\xF0\x9D\x84\x9E" "b", u"a\xD834\xDD1E" u"b"},
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        const String decoded = String::FromUtf8(c.utf8);
        EXPECT_EQ(decoded.u16(), c.utf16);
        EXPECT_EQ(decoded.ToUtf8(), c.utf8);
    }
}

// Each maximal invalid sequence becomes one U+FFFD; the byte that broke a sequence starts the next.
TEST(String, InvalidUtf8BecomesReplacementCharacters)
{
    struct Case {
        std::string_view utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"\x80", u"\uFFFD"},
        {"a\xBF" "b", u"a\uFFFDb"},
        {"\xFF\xFE", u"\uFFFD\uFFFD"},
        {"\xC3", u"\uFFFD"},
        {"\xC3" "A", u"\uFFFDA"},
        {"\xE2\x82", u"\uFFFD"},
        {"\xE2\x82" "A", u"\uFFFDA"},
        {"\xF0\x9F\x98", u"\uFFFD"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF5\x80", u"\uFFFD\uFFFD"},
        {"\xE2\x82\xAC\xE2", u"\u20AC\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.utf8)));
        EXPECT_EQ(String::FromUtf8(c.utf8).u16(), c.utf16);
    }
}

TEST(String, UnpairedSurrogatesEncodeAsReplacementCharacters)
{
    struct Case {
        std::u16string utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {u"\xD800", "\xEF\xBF\xBD"},
        {u"\xDC00" u"a", "\xEF\xBF\xBD" "a"},
        {u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {u"a\xD83D", "a\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(String(c.utf16).ToUtf8(), c.utf8);
        EXPECT_EQ(String(c.utf16).get_Length(), static_cast<std::int32_t>(c.utf16.size()));
    }
}

TEST(String, PrintsAsUtf8)
{
    std::ostringstream out;
    out << String(u"\u00E9!") << String();
    EXPECT_EQ(out.str(), "\xC3\xA9!");
}

} // namespace
