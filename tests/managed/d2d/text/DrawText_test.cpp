// The render context's text operations end to end: placement on the drawn pixels, the shadow, the
// exact failure texts, and null arguments refused before anything is drawn.
#include "TextTest.h"

#include "support/ManagedFailure.h"
#include "support/TextShadow.h"

#include <System/InvalidOperationException.h>
#include <System/NullReferenceException.h>
#include <standin/Diagnostics.h>

#include <functional>
#include <vector>

using namespace TextTesting;

namespace {

class RenderContextText : public TextTest {};

bool AllWhite(const RgbaImage& image)
{
    return std::all_of(image.rgba.begin(), image.rgba.end(), [](std::uint8_t channel) { return channel == 255; });
}

} // namespace

TEST_F(RenderContextText, DrawTextCentresEachLineAndStacksThemOneFirstLineApart)
{
    const float h = LineHeight();
    Draw([&] {
        target->DrawText(MakeLines({u"H", u"HHHHHH", System::String(), u"HHH"}), Sans(), Layout(), black, {100, 20},
                         {-0.5F, 0});
    });
    const RgbaImage image = Locked();
    const Box first = InkedBoxOfRows(image, 20, static_cast<std::uint32_t>(20 + h));
    for (const int i : {0, 1, 3}) {
        SCOPED_TRACE(i);
        const Box line =
            InkedBoxOfRows(image, static_cast<std::uint32_t>(20 + i * h), static_cast<std::uint32_t>(20 + (i + 1) * h));
        ASSERT_NE(line, Box{});
        EXPECT_NEAR((line.left + line.right) / 2.0, 100.0, 1.0);
        EXPECT_NEAR(static_cast<double>(line.top) - first.top, i * h, 1.0);
    }
    EXPECT_EQ(InkedBoxOfRows(image, static_cast<std::uint32_t>(20 + 2 * h + 1), static_cast<std::uint32_t>(20 + 3 * h)),
              Box{})
        << "the null line keeps its slot empty";
}

TEST_F(RenderContextText, UpwardLinesAndARaisedFirstLineStandAtWholeStepsFromTheCorrectedOrigin)
{
    const float h = LineHeight();
    auto up = Layout();
    up->set_VerticalFlow(TextLayoutProperties::VerticalFlowOption::Up);
    Draw([&] { target->DrawText(MakeLines({u"H", u"H"}), Sans(), up, black, {20, 150}, {0, -1}); });
    const RgbaImage image = Locked();
    const Box first = InkedBoxOfRows(image, static_cast<std::uint32_t>(150 - h), 150);
    const Box second =
        InkedBoxOfRows(image, static_cast<std::uint32_t>(150 - 2 * h), static_cast<std::uint32_t>(150 - h));
    ASSERT_NE(first, Box{});
    ASSERT_NE(second, Box{});
    EXPECT_NEAR(static_cast<double>(first.top) - second.top, h, 1.0);
    EXPECT_EQ(InkedBoxOfRows(image, 150, Side), Box{});
}

TEST_F(RenderContextText, AFirstLineHoldingALineBreakMakesTheStepTwoLinesHigh)
{
    const float h = LineHeight();
    const float h2 = LineHeight(u"H\nH");
    EXPECT_NEAR(h2, 2 * h, 0.01);
    const RgbaImage image = DrawnText(MakeLines({u"H\nH", u"H"}), {20, 10});
    for (const int i : {0, 1, 2}) {
        const Box line =
            InkedBoxOfRows(image, static_cast<std::uint32_t>(10 + i * h), static_cast<std::uint32_t>(10 + (i + 1) * h));
        EXPECT_NE(line, Box{}) << i;
    }
}

TEST_F(RenderContextText, AShadowIsTheTextMovedByTheOffsetInTheShadowBrushWhereTheTextLeavesItUncovered)
{
    const auto lines = MakeLines({u"Shadow", u"text"});
    const RgbaImage text = DrawnText(lines, {20, 20});
    for (const std::uint32_t d : {3u, 0u}) {
        SCOPED_TRACE(d);
        const RgbaImage shadowed = DrawnShadowedText(lines, {20, 20}, D2DVector2F(float(d), float(d)));
        // Black text on white, the grey shadow brush 128 of 255: ink is what the pixel lost of white.
        const int shadowPixels = Testing::TextShadow::ExpectTextOverItsShadow(
            Side, Side, d, 255 - 128, [&](std::uint32_t x, std::uint32_t y) { return 255 - text.At(x, y)[0]; },
            [&](std::uint32_t x, std::uint32_t y) { return 255 - shadowed.At(x, y)[0]; });
        if (d == 0)
            EXPECT_EQ(shadowPixels, 0) << "the text covers its shadow";
        else
            EXPECT_GT(shadowPixels, 100);
    }
}

TEST_F(RenderContextText, AFormatTheFactoryRefusesFailsUnderEachOperationsPrefix)
{
    struct Case {
        const char* prefix;
        std::function<void()> call;
    };
    const auto lines = MakeLines({u"x"});
    const auto grey = Grey();
    const std::vector<Case> cases{
        {"D2DRenderContext::DrawText error: ",
         [&] { target->DrawText(lines, Sans(0), Layout(), black, {}, {}); }},
        {"D2DRenderContext::DrawShadowedText error: ",
         [&] { target->DrawShadowedText(lines, Sans(0), Layout(), black, grey, {}, {}, {}); }},
        {"D2DRenderContext::CreateD2DNormalTextLayoutRenderer error: ",
         [&] { target->CreateD2DNormalTextLayoutRenderer(black, Sans(0), Layout()); }},
        {"D2DRenderContext::CreateD2DShadowedTextLayoutRenderer error: ",
         [&] { target->CreateD2DShadowedTextLayoutRenderer(black, grey, {}, Sans(0), Layout()); }},
    };
    target->BeginDraw();
    const std::size_t live = StandIn::Diagnostics::LiveObjects();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        Testing::ExpectManagedFailure<System::InvalidOperationException>(
            c.call, System::String::FromUtf8(c.prefix) +
                        u"DirectWrite::DirectWriteFactory_Base::CreateTextFormat failedError code = 0x80070057");
        EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), live) << "the renderer's references are given back at once";
    }
    EXPECT_TRUE(target->EndDraw());
    // A renderer that could not be made leaves its brushes with the caller.
    EXPECT_EQ(black->get_Opacity(), 1.0F);
    EXPECT_EQ(grey->get_Opacity(), 1.0F);
    grey->Dispose();
}

TEST_F(RenderContextText, NullArgumentsAreRefusedBeforeAnythingIsDrawn)
{
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    const auto lines = MakeLines({u"x"});
    const auto grey = Grey();
    const std::vector<Case> cases{
        {"lines", [&] { target->DrawText(nullptr, Sans(), Layout(), black, {10, 10}, {}); }},
        {"format", [&] { target->DrawText(lines, nullptr, Layout(), black, {10, 10}, {}); }},
        {"layout", [&] { target->DrawText(lines, Sans(), nullptr, black, {10, 10}, {}); }},
        {"brush", [&] { target->DrawText(lines, Sans(), Layout(), nullptr, {10, 10}, {}); }},
        {"shadowed lines", [&] { target->DrawShadowedText(nullptr, Sans(), Layout(), black, grey, {}, {10, 10}, {}); }},
        {"shadow brush", [&] { target->DrawShadowedText(lines, Sans(), Layout(), black, nullptr, {}, {10, 10}, {}); }},
        {"shadowed layout", [&] { target->DrawShadowedText(lines, Sans(), nullptr, black, grey, {}, {10, 10}, {}); }},
        {"renderer's layout", [&] { target->CreateD2DNormalTextLayoutRenderer(black, Sans(), nullptr); }},
        {"renderer's brush", [&] { target->CreateD2DNormalTextLayoutRenderer(nullptr, Sans(), Layout()); }},
        {"shadowed renderer's shadow brush",
         [&] { target->CreateD2DShadowedTextLayoutRenderer(black, nullptr, {}, Sans(), Layout()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw([&] { EXPECT_THROW(c.call(), System::NullReferenceException); });
        EXPECT_TRUE(AllWhite(Locked()));
    }
    grey->Dispose();
}

TEST_F(RenderContextText, UnderlineAndStrikethroughOfTheLayoutRecordAreNotApplied)
{
    const auto lines = MakeLines({u"Plain"});
    const RgbaImage plain = DrawnText(lines, {20, 20});
    auto decorated = Layout();
    decorated->set_HasUnderline(true);
    decorated->set_HasStrikeThrough(true);
    Draw([&] { target->DrawText(lines, Sans(), decorated, black, {20, 20}, {}); });
    EXPECT_EQ(Locked().rgba, plain.rgba);
}
