// System::Windows::Media::Color: 8-bit sRGB and linear scRGB components, kept in step by the sRGB
// transfer curve, and the named colours of Colors.
#include <System.Windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using System::Windows::Media::Color;
using System::Windows::Media::Colors;

// The curve as IEC 61966-2-1 states it, in double precision.
double Linear(int component)
{
    const double value = component / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

TEST(Color, DefaultIsTransparentBlackInBothForms)
{
    const Color color;
    EXPECT_EQ(color.get_A() | color.get_R() | color.get_G() | color.get_B(), 0);
    EXPECT_EQ(color.get_ScA(), 0.0f);
    EXPECT_EQ(color.get_ScR(), 0.0f);
    EXPECT_EQ(color.get_ScG(), 0.0f);
    EXPECT_EQ(color.get_ScB(), 0.0f);
}

TEST(Color, BytesGiveLinearLight)
{
    struct Case {
        std::uint8_t component;
        float linear;
    };
    const Case cases[] = {
        {0, 0.0f}, {10, 0.0030353f}, {11, 0.0033465f}, {128, 0.2158605f}, {188, 0.5028865f}, {255, 1.0f},
    };
    for (const Case& c : cases) {
        const Color color = Color::FromArgb(c.component, c.component, 0, 255);
        EXPECT_NEAR(color.get_ScR(), c.linear, 1e-6) << int(c.component);
        EXPECT_NEAR(color.get_ScA(), c.component / 255.0f, 1e-7) << int(c.component);
        EXPECT_EQ(color.get_ScG(), 0.0f);
        EXPECT_EQ(color.get_ScB(), 1.0f);
    }
}

// The table built at compile time agrees with the curve computed at run time, and taking a linear
// value back to a byte gives the byte it came from.
TEST(Color, EveryByteRoundTripsThroughLinearLight)
{
    for (int component = 0; component < 256; ++component) {
        const auto byte = static_cast<std::uint8_t>(component);
        const Color color = Color::FromRgb(byte, byte, byte);
        EXPECT_NEAR(color.get_ScG(), Linear(component), 1e-7) << component;
        const Color back = Color::FromScRgb(1.0f, color.get_ScR(), color.get_ScG(), color.get_ScB());
        EXPECT_EQ(back.get_R(), byte);
        EXPECT_EQ(back, color) << component;
    }
}

TEST(Color, LinearValuesAreKeptAndTheirBytesClamped)
{
    struct Case {
        float value;
        std::uint8_t colourByte;
        std::uint8_t alphaByte;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.0f, 0, 0},          {0.0030353f, 10, 1}, {0.2158605f, 128, 55}, {0.5f, 188, 128},
        {1.0f, 255, 255},      {1.5f, 255, 255},    {-0.25f, 0, 0},        {nan, 0, 0},
        {std::numeric_limits<float>::infinity(), 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Color color = Color::FromScRgb(c.value, c.value, c.value, c.value);
        EXPECT_EQ(color.get_R(), c.colourByte);
        EXPECT_EQ(color.get_B(), c.colourByte);
        EXPECT_EQ(color.get_A(), c.alphaByte);
        if (!std::isnan(c.value)) {
            EXPECT_EQ(color.get_ScR(), c.value);
            EXPECT_EQ(color.get_ScA(), c.value);
        }
    }
}

TEST(Color, SettingOneFormSetsTheOther)
{
    Color color = Color::FromRgb(0, 0, 0);
    color.set_R(128);
    EXPECT_NEAR(color.get_ScR(), 0.2158605f, 1e-6);
    color.set_ScG(1.0f);
    EXPECT_EQ(color.get_G(), 255);
    color.set_A(51);
    EXPECT_FLOAT_EQ(color.get_ScA(), 0.2f);
    color.set_ScA(0.5f);
    EXPECT_EQ(color.get_A(), 128);
    color.set_B(255);
    color.set_ScB(0.0f);
    EXPECT_EQ(color.get_B(), 0);
    EXPECT_EQ(color, Color::FromScRgb(0.5f, color.get_ScR(), 1.0f, 0.0f));
}

TEST(Colors, NamedColoursHoldTheirValues)
{
    struct Case {
        const char* name;
        Color color;
        std::uint32_t argb;
    };
    const Case cases[] = {
        {"AliceBlue", Colors::AliceBlue, 0xFFF0F8FF}, {"Black", Colors::Black, 0xFF000000},
        {"Gray", Colors::Gray, 0xFF808080},           {"DarkGray", Colors::DarkGray, 0xFFA9A9A9},
        {"Green", Colors::Green, 0xFF008000},         {"Lime", Colors::Lime, 0xFF00FF00},
        {"Red", Colors::Red, 0xFFFF0000},             {"Transparent", Colors::Transparent, 0x00FFFFFF},
        {"White", Colors::White, 0xFFFFFFFF},         {"YellowGreen", Colors::YellowGreen, 0xFF9ACD32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t argb = std::uint32_t{c.color.get_A()} << 24 | std::uint32_t{c.color.get_R()} << 16 |
                                   std::uint32_t{c.color.get_G()} << 8 | c.color.get_B();
        EXPECT_EQ(argb, c.argb);
        EXPECT_EQ(c.color, Color::FromArgb(c.color.get_A(), c.color.get_R(), c.color.get_G(), c.color.get_B()));
    }
    EXPECT_EQ(Colors::Aqua, Colors::Cyan);
    EXPECT_EQ(Colors::Fuchsia, Colors::Magenta);
    EXPECT_NEAR(Colors::Gray.get_ScR(), 0.2158605f, 1e-6);
}

} // namespace
