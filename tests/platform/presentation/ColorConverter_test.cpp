// System::Windows::Media::ColorConverter: named, hexadecimal and scRGB forms; what it rejects.
#include <System.Windows.h>

#include <System/FormatException.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using System::Windows::Media::Color;
using System::Windows::Media::ColorConverter;
using System::Windows::Media::Colors;

TEST(ColorConverter, AcceptedForms)
{
    struct Case {
        const char16_t* text;
        Color expected;
    };
    const Case cases[] = {
        {u"Red", Colors::Red},
        {u"red", Colors::Red},
        {u"  rEd\t\n", Colors::Red},
        {u"LightGoldenrodYellow", Colors::LightGoldenrodYellow},
        {u"transparent", Colors::Transparent},
        {u"#F00", Color::FromArgb(0xFF, 0xFF, 0x00, 0x00)},
        {u"#8F0a", Color::FromArgb(0x88, 0xFF, 0x00, 0xAA)},
        {u"#FF0000", Colors::Red},
        {u"#abcDEF", Color::FromRgb(0xAB, 0xCD, 0xEF)},
        {u"#80FF0000", Color::FromArgb(0x80, 0xFF, 0x00, 0x00)},
        {u" #00000000 ", Color()},
        {u"sc#1,0,0", Color::FromScRgb(1.0f, 1.0f, 0.0f, 0.0f)},
        {u"sc# 0.5, 1, 0.25, 0", Color::FromScRgb(0.5f, 1.0f, 0.25f, 0.0f)},
        {u"sc#0.5 1 0.25 0", Color::FromScRgb(0.5f, 1.0f, 0.25f, 0.0f)},
        {u"sc#.5 ,-1e-1, +2", Color::FromScRgb(1.0f, 0.5f, -0.1f, 2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(System::String(c.text).ToUtf8());
        const System::Nullable<Color> color = ColorConverter::ConvertFromString(c.text);
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ(*color, c.expected);
    }
}

TEST(ColorConverter, RejectedTextsRaiseFormatException)
{
    const char16_t* const texts[] = {
        u"",          u"   ",          u"Reddish",   u"Dark Gray", u"DarkGrey",   u"#",
        u"#12",       u"#12345",       u"#1234567",  u"#123456789", u"#GGG",      u"# FFF",
        u"#FF 000",   u"sc#",          u"sc#1,2",    u"sc#1,2,3,4,5", u"sc#1,,2,3", u"sc#1,2,3,",
        u",sc#1,2,3", u"sc#a,b,c",     u"sc#1,2,inf", u"sc#0x1,0,0",
    };
    for (const char16_t* text : texts) {
        SCOPED_TRACE(System::String(text).ToUtf8());
        try {
            ColorConverter::ConvertFromString(text);
            ADD_FAILURE() << "accepted";
        } catch (const System::FormatException& e) {
            EXPECT_EQ(e.get_Message(), u"Token is not valid.");
        }
    }
}

TEST(ColorConverter, NullGivesNoColour)
{
    EXPECT_FALSE(ColorConverter::ConvertFromString(System::String()).has_value());
}

} // namespace
