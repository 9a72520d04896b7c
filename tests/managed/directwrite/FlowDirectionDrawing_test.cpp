// Every flow direction the managed API can hand DirectWrite lays text out and draws it, and the text
// still reads as its reading direction says: checked on the drawn pixels.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include "native/directwrite/standin/TextCanvas.h"

#include "support/ComApartment.h"

#include <System.Windows.h>

#include <gtest/gtest.h>

using namespace Nimbrel::Core::Graphics::DirectX;
using DirectWrite::Types::TextFormatProperties;
using Flow = TextFormatProperties::FlowDirectionOption;
using Reading = TextFormatProperties::ReadingDirectionOption;

namespace {

constexpr float BoxWidth = 140.0F;
constexpr float BoxHeight = 60.0F;
constexpr float Origin = 10.0F;

class FlowDirectionDrawing : public Testing::ComTest {
protected:
    System::ref<D2DGraphicsContext> context = System::gcnew<D2DGraphicsContext>();

    void SetUp() override { context->InitializeContext(System::gcnew<Types::ExecutionControlContext>()); }
    void TearDown() override { context->Dispose(); }

    struct Drawn {
        DWRITE_TEXT_METRICS metrics{};
        std::vector<int> ink;
    };

    // "Hello" in the format, in the box at (10, 10).
    Drawn Draw(const DirectWrite::DWriteTextFormat& format)
    {
        const Implementation::DirectWrite::TextLayout layout =
            Testing::Layout(context->get_DirectWriteFactoryHandle(), format.get_NativeInstanceHandle(), L"Hello",
                            BoxWidth, BoxHeight);
        Drawn drawn;
        layout.GetMetrics(drawn.metrics);
        Testing::TextCanvas canvas(context->get_ImagingFactoryHandle(), context->get_D2DFactoryHandle(), 160, 80);
        canvas.Draw(layout, Origin, Origin);
        drawn.ink = canvas.Finish().Ink();
        return drawn;
    }
};

} // namespace

TEST_F(FlowDirectionDrawing, EveryTranslatedFlowDrawsAndTheReadingDirectionPlacesTheLine)
{
    struct Row {
        const char* name;
        Flow flow;
    };
    // TopToBottom, the managed default, and the two values ConvertFlowDirection yields.
    const Row rows[] = {
        {"TopToBottom", Flow::TopToBottom},
        {"LeftToRight", TextFormatProperties::ConvertFlowDirection(System::Windows::FlowDirection::LeftToRight)},
        {"RightToLeft", TextFormatProperties::ConvertFlowDirection(System::Windows::FlowDirection::RightToLeft)},
    };
    const auto format = context->CreateTextFormat(
        System::gcnew<TextFormatProperties>(u"DejaVu Sans", System::String::Empty, 20.0F));
    for (const Row& row : rows) {
        for (const Reading reading : {Reading::LeftToRight, Reading::RightToLeft}) {
            SCOPED_TRACE(std::string(row.name) + (reading == Reading::LeftToRight ? ", read LTR" : ", read RTL"));
            format->set_FlowDirection(row.flow);
            format->set_ReadingDirection(reading);
            const Drawn drawn = Draw(*format);
            const DWRITE_TEXT_METRICS& m = drawn.metrics;
            const std::vector<int>& ink = drawn.ink;
            ASSERT_LT(ink[0], ink[2]) << "nothing drawn";
            EXPECT_EQ(m.lineCount, 1u);

            // Across: a left-to-right line starts at the box's left, a right-to-left one ends at its right.
            if (reading == Reading::LeftToRight) {
                EXPECT_EQ(m.left, 0.0F);
                EXPECT_LE(ink[0], Origin + 3);
            } else {
                EXPECT_NEAR(m.left + m.width, BoxWidth, 0.01F);
                EXPECT_GE(ink[2], Origin + BoxWidth - 3);
            }
            EXPECT_GE(ink[0], Origin + m.left - 1);
            EXPECT_LE(ink[2], Origin + m.left + m.width + 1);

            // Down: the line lies at the top of the box, and the ink with it.
            EXPECT_EQ(m.top, 0.0F);
            EXPECT_GE(ink[1], Origin + m.top);
            EXPECT_LE(ink[3], Origin + m.top + m.height);
            EXPECT_LE(ink[1], Origin + m.top + m.height / 2);
        }
    }
}
