// D2DColor: colour codes, WPF colours by their scRGB components, and colours from text.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include <System.Windows.h>
#include <System/FormatException.h>
#include <System/NullReferenceException.h>

#include <d2d1.h>

#include <gtest/gtest.h>

using Nimbrel::Core::Graphics::DirectX::D2D::Types::D2DColor;
using Code = D2DColor::Code;
using System::gcnew;
using System::ref;

namespace {

// A code component: multiplied by the float 1/255, which is not always the same as dividing by 255.
constexpr float Scaled(int component)
{
    return static_cast<float>(component) * (1.0f / 255.0f);
}

const float Half = Scaled(128);

struct Components {
    float r, g, b, a;
};

void ExpectComponents(const D2DColor& color, const Components& expected)
{
    const D2D1::ColorF native = color.get_D2D1_ColorF();
    EXPECT_EQ(native.r, expected.r);
    EXPECT_EQ(native.g, expected.g);
    EXPECT_EQ(native.b, expected.b);
    EXPECT_EQ(native.a, expected.a);
    EXPECT_EQ(color.get_Alpha(), expected.a);
}

TEST(D2DColor, ConstructorsAndCodes)
{
    struct Case {
        const char* name;
        ref<D2DColor> color;
        Components expected;
    };
    const Case cases[] = {
        {"()", gcnew<D2DColor>(), {0, 0, 0, 1}},
        {"(r, g, b, a)", gcnew<D2DColor>(0.25f, 2.0f, -1.0f, 0.5f), {0.25f, 2.0f, -1.0f, 0.5f}},
        {"Red", gcnew<D2DColor>(Code::Red), {1, 0, 0, 1}},
        {"Gray, 0.5", gcnew<D2DColor>(Code::Gray, 0.5f), {Half, Half, Half, 0.5f}},
        {"Green", gcnew<D2DColor>(Code::Green), {0, Half, 0, 1}},
        {"Lime", gcnew<D2DColor>(Code::Lime), {0, 1, 0, 1}},
        {"Navy", gcnew<D2DColor>(Code::Navy), {0, 0, Half, 1}},
        {"AliceBlue", gcnew<D2DColor>(Code::AliceBlue), {Scaled(0xF0), Scaled(0xF8), 1, 1}},
        {"YellowGreen", gcnew<D2DColor>(Code::YellowGreen), {Scaled(0x9A), Scaled(0xCD), Scaled(0x32), 1}},
        {"from ColorF", gcnew<D2DColor>(D2D1::ColorF(0.1f, 0.2f, 0.3f, 0.4f)), {0.1f, 0.2f, 0.3f, 0.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectComponents(*c.color, c.expected);
    }
}

// A WPF colour gives its linear-light components, not its bytes over 255.
TEST(D2DColor, WpfColourGivesScRgbComponents)
{
    using System::Windows::Media::Color;
    const auto grey = gcnew<D2DColor>(Color::FromArgb(255, 128, 128, 128));
    const D2D1::ColorF native = grey->get_D2D1_ColorF();
    EXPECT_NEAR(native.r, 0.2158605f, 1e-6);
    EXPECT_EQ(native.g, native.r);
    EXPECT_EQ(native.b, native.r);
    EXPECT_EQ(native.a, 1.0f);

    const auto linear = gcnew<D2DColor>(Color::FromScRgb(0.5f, 0.25f, 2.0f, -1.0f));
    ExpectComponents(*linear, {0.25f, 2.0f, -1.0f, 0.5f});
}

TEST(D2DColor, CreateColorReadsWpfColourText)
{
    struct Case {
        const char16_t* text;
        Components expected;
    };
    const Case cases[] = {
        {u"#FF0000", {1, 0, 0, 1}},
        {u"Red", {1, 0, 0, 1}},
        {u"red", {1, 0, 0, 1}},
        {u"#F00", {1, 0, 0, 1}},
        {u"#00FF0000", {1, 0, 0, 0}},
        {u"Transparent", {1, 1, 1, 0}},
        {u"sc#0.5, 0.25, 0, 1", {0.25f, 0, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(System::String(c.text).ToUtf8());
        ExpectComponents(*D2DColor::CreateColor(c.text), c.expected);
    }
    const ref<D2DColor> grey = D2DColor::CreateColor(u"#808080");
    EXPECT_NEAR(grey->get_D2D1_ColorF().r, 0.2158605f, 1e-6);
}

TEST(D2DColor, CreateColorPassesTheConvertersFailures)
{
    for (const char16_t* text : {u"", u"Redd", u"#12345", u"sc#1"}) {
        EXPECT_THROW(D2DColor::CreateColor(text), System::FormatException) << System::String(text);
    }
    EXPECT_THROW(D2DColor::CreateColor(System::String()), System::NullReferenceException);
}

TEST(D2DColor, AlphaAndNativeColourCanBeSet)
{
    const auto color = gcnew<D2DColor>(Code::Red);
    color->set_Alpha(0.25f);
    ExpectComponents(*color, {1, 0, 0, 0.25f});
    color->set_D2D1_ColorF(D2D1::ColorF(0.5f, 0.6f, 0.7f, 0.8f));
    ExpectComponents(*color, {0.5f, 0.6f, 0.7f, 0.8f});
}

} // namespace
