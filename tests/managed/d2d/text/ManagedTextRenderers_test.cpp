// The managed text renderers: ownership of the brushes, disposal, when record changes take effect,
// the shadow offset, brush colours, and drawing after the contexts that made them are gone.
#include "TextTest.h"

#include "support/ComFailure.h"

#include <System/NullReferenceException.h>
#include <standin/Diagnostics.h>

using namespace TextTesting;

namespace {

class ManagedTextRenderers : public TextTest {};

} // namespace

TEST_F(ManagedTextRenderers, DisposingARendererDisposesItsBrushesAndEmptiesIt)
{
    const auto brush = Brush(D2DColor::Code::Black);
    const auto shadowBrush = Grey();
    const auto renderer = target->CreateD2DShadowedTextLayoutRenderer(brush, shadowBrush, {1, 1}, Sans(), Layout());
    EXPECT_TRUE(System::Object::ReferenceEquals(renderer->get_Brush(), brush));
    EXPECT_TRUE(System::Object::ReferenceEquals(renderer->get_ShadowBrush(), shadowBrush));
    renderer->Dispose();
    renderer->Dispose(); // finds nothing held: harmless
    EXPECT_THROW(brush->get_Opacity(), System::NullReferenceException);
    EXPECT_THROW(shadowBrush->get_Opacity(), System::NullReferenceException);
    EXPECT_FALSE(renderer->get_Brush());
    EXPECT_FALSE(renderer->get_ShadowBrush());
    EXPECT_FALSE(renderer->get_TextFormatProperties());
    EXPECT_FALSE(renderer->get_TextLayoutProperties());
    EXPECT_THROW(renderer->GetTextMetrics(u"x"), System::NullReferenceException);
    EXPECT_THROW(renderer->DrawTextLines(MakeLines({u"x"}), {}, {}), System::NullReferenceException);
    EXPECT_THROW(renderer->set_TextFormatProperties(Sans()), System::NullReferenceException);
    EXPECT_THROW(renderer->set_ShadowOffset({4, 4}), System::NullReferenceException);
}

TEST_F(ManagedTextRenderers, TheLayoutRecordIsReadAtEveryDrawTheFormatRecordOnlyWhenAssigned)
{
    const auto format = Sans();
    const auto layout = Layout();
    const auto renderer = target->CreateD2DNormalTextLayoutRenderer(Brush(D2DColor::Code::Black), format, layout);
    EXPECT_TRUE(System::Object::ReferenceEquals(renderer->get_TextFormatProperties(), format));
    EXPECT_TRUE(System::Object::ReferenceEquals(renderer->get_TextLayoutProperties(), layout));
    const float h = renderer->GetTextMetrics(u"H")->get_Height();

    const auto lines = MakeLines({u"H", u"H"});
    auto up = Layout();
    up->set_VerticalFlow(TextLayoutProperties::VerticalFlowOption::Up);
    Draw([&] { target->DrawText(lines, Sans(), up, black, {20, 100}, {}); });
    const RgbaImage upwards = Locked();
    ASSERT_NE(upwards.rgba, DrawnText(lines, {20, 100}).rgba);
    renderer->get_TextLayoutProperties()->set_VerticalFlow(TextLayoutProperties::VerticalFlowOption::Up);
    Draw([&] { renderer->DrawTextLines(lines, {20, 100}, {}); });
    EXPECT_EQ(Locked().rgba, upwards.rgba) << "the held record changed, without any assignment";

    format->set_FontSize(40.0F);
    EXPECT_EQ(renderer->GetTextMetrics(u"H")->get_Height(), h) << "not until assigned again";
    renderer->set_TextFormatProperties(format);
    EXPECT_NEAR(renderer->GetTextMetrics(u"H")->get_Height(), 2 * h, 0.01);

    renderer->set_TextFormatProperties(nullptr);
    EXPECT_FALSE(renderer->get_TextFormatProperties());
    EXPECT_NEAR(renderer->GetTextMetrics(u"H")->get_Height(), 2 * h, 0.01) << "the format in use stays";
    renderer->Dispose();
}

TEST_F(ManagedTextRenderers, ARendererWithoutAFormatFailsInTheLayoutUntilOneIsAssigned)
{
    const auto renderer = target->CreateD2DNormalTextLayoutRenderer(Brush(D2DColor::Code::Black), nullptr, Layout());
    EXPECT_FALSE(renderer->get_TextFormatProperties());
    target->BeginDraw();
    Testing::ExpectComFailure([&] { renderer->DrawTextLines(MakeLines({u"H"}), {10, 10}, {}); },
                              L"DirectWrite::DirectWriteFactory_Base::CreateTextLayout failed", E_INVALIDARG);
    Testing::ExpectComFailure([&] { renderer->GetTextMetrics(u"H"); },
                              L"DirectWrite::DirectWriteFactory_Base::CreateTextLayout failed", E_INVALIDARG);
    EXPECT_TRUE(target->EndDraw());
    renderer->set_TextFormatProperties(Sans());
    Draw([&] { renderer->DrawTextLines(MakeLines({u"H"}), {10, 10}, {}); });
    EXPECT_NE(InkedBox(Locked()), Box{});
    renderer->Dispose();
}

TEST_F(ManagedTextRenderers, AShadowOffsetMovesOnlyLaterShadows)
{
    const auto lines = MakeLines({u"Shadow"});
    const RgbaImage at3 = DrawnShadowedText(lines, {20, 20}, {3, 3});
    const RgbaImage at4 = DrawnShadowedText(lines, {20, 20}, {4, 4});
    ASSERT_NE(at3.rgba, at4.rgba);
    const auto renderer =
        target->CreateD2DShadowedTextLayoutRenderer(Brush(D2DColor::Code::Black), Grey(), {3, 3}, Sans(), Layout());
    Draw([&] { renderer->DrawTextLines(lines, {20, 20}, {}); });
    EXPECT_EQ(Locked().rgba, at3.rgba);
    renderer->set_ShadowOffset({4, 4});
    EXPECT_EQ(renderer->get_ShadowOffset().get_X(), 4.0F);
    EXPECT_EQ(renderer->get_ShadowOffset().get_Y(), 4.0F);
    Draw([&] { renderer->DrawTextLines(lines, {20, 20}, {}); });
    EXPECT_EQ(Locked().rgba, at4.rgba);
    renderer->Dispose();
}

TEST_F(ManagedTextRenderers, ANewBrushColourChangesLaterDraws)
{
    const auto brush = Brush(D2DColor::Code::Black);
    const auto renderer = target->CreateD2DNormalTextLayoutRenderer(brush, Sans(), Layout());
    brush->set_Color(System::gcnew<D2DColor>(D2DColor::Code::Red));
    Draw([&] { renderer->DrawTextLines(MakeLines({u"HHHH"}), {10, 10}, {}); });
    const RgbaImage image = Locked();
    EXPECT_EQ(InkedBox(image), Box{}) << "red keeps the red channel full";
    bool red = false;
    for (std::uint32_t y = 0; y < Side; ++y)
        for (std::uint32_t x = 0; x < Side; ++x)
            red = red || (image.At(x, y)[0] == 255 && image.At(x, y)[1] == 0);
    EXPECT_TRUE(red);
    renderer->Dispose();
}

TEST_F(ManagedTextRenderers, ARendererOutlivesTheGraphicsAndRenderContextsThatMadeIt)
{
    const auto renderer = target->CreateD2DNormalTextLayoutRenderer(Brush(D2DColor::Code::Black), Sans(), Layout());
    target->BeginDraw();
    target->Clear(System::gcnew<D2DColor>(D2DColor::Code::White));
    context->Dispose();
    EXPECT_THROW(target->DrawText(MakeLines({u"H"}), Sans(), Layout(), black, {}, {}), System::NullReferenceException);
    renderer->DrawTextLines(MakeLines({u"H"}), {10, 10}, {});
    EXPECT_TRUE(target->EndDraw());
    EXPECT_NE(InkedBox(Locked()), Box{});
    target->Dispose();
    EXPECT_GT(renderer->GetTextMetrics(u"H")->get_Height(), 0.0F);
    renderer->DrawTextLines(MakeLines({u"H"}), {10, 10}, {});
    renderer->Dispose();
}

TEST_F(ManagedTextRenderers, MeasuringALineWiderThanTheMaximumWidthReportsItUnwrapped)
{
    auto wrapping = Sans();
    wrapping->set_WordWrapping(TextFormatProperties::WordWrappingOption::Wrap);
    const auto narrow = System::gcnew<TextLayoutProperties>(30.0F, 30.0F);
    const auto renderer = target->CreateD2DNormalTextLayoutRenderer(Brush(D2DColor::Code::Black), wrapping, narrow);
    const auto metrics = renderer->GetTextMetrics(u"wider than thirty");
    EXPECT_GT(metrics->get_Width(), 30.0F);
    EXPECT_EQ(metrics->get_LineCount(), 1u);
    renderer->Dispose();
}

TEST_F(ManagedTextRenderers, RenderersNeverDisposedLeaveNothingAlive)
{
    {
        auto plain = target->CreateD2DNormalTextLayoutRenderer(Brush(D2DColor::Code::Black), Sans(), Layout());
        auto shadowed = target->CreateD2DShadowedTextLayoutRenderer(Brush(D2DColor::Code::Black), Grey(), {2, 2},
                                                                    Sans(), Layout());
        Draw([&] {
            plain->DrawTextLines(MakeLines({u"plain"}), {10, 10}, {});
            shadowed->DrawTextLines(MakeLines({u"shadowed"}), {10, 50}, {});
        });
    }
    black->Dispose();
    target->Dispose();
    bitmap->Dispose();
    context->Dispose();
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 0u);
}
