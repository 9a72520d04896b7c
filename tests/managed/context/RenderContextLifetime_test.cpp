// What outlives what: render contexts, renderers, brushes and stroke styles against the disposal of
// the objects they came from, and finalisation without Dispose.
#include "support/DrawingTest.h"

#include <standin/Diagnostics.h>

#include <System/NullReferenceException.h>

using namespace DrawingTesting;

namespace {

class RenderContextLifetime : public DrawingTest {};

// Built on ComTest because the fixture the other tests use brings a context and target of its own,
// and those would keep the live object count above zero.
class Lifetime : public Testing::ComTest {};

} // namespace

TEST_F(RenderContextLifetime, AfterTheGraphicsContextIsDisposedOnlyTheFactoryReadersFail)
{
    // Made before the disposal, so the calls expected to throw below get a usable brush and style,
    // and the disposed context is what they trip over.
    const auto style = Style();
    const auto renderer = target->CreateD2DGraphicsRenderer(Brush(D2DColor::Code::Black), Style());
    renderer->set_StrokeWidth(10.0f);
    context->Dispose();

    Draw([&] {
        // The renderer already holds its brush, style and width, and its line still lands: 100
        // long by 10 wide, 1000 pixels.
        renderer->DrawLine(D2DLine2F({50, 50}, {150, 50}));
        // One opaque black pixel, 4 bytes per row, stretched over a 10 by 10 rectangle: 100 pixels
        // of ink.
        target->DrawPixelData(System::gcnew<System::array<std::uint8_t>>(std::initializer_list<std::uint8_t>{0, 0, 0, 255}),
                              4, {1, 1}, D2DRectangleF(50, 100, 60, 110), System::gcnew<D2D::Types::D2DPixelFormat>(),
                              1.0f, D2DRenderContext::BitmapInterpolationMode::NearestNeighbor);
        EXPECT_THROW(target->DrawLine(D2DLine2F({0, 150}, {200, 150}), black, style, 10.0f),
                     System::NullReferenceException);
        EXPECT_THROW(target->ClipCircle({{100, 100}, 10}, D2DRectangleF(0, 0, 200, 200), black),
                     System::NullReferenceException);
        EXPECT_THROW(target->CreateD2DGraphicsRenderer(Brush(D2DColor::Code::Red), style),
                     System::NullReferenceException);
        // The three exceptions must not have put the open frame into an error state.
        EXPECT_TRUE(target->Flush());
    });
    // Also shows that the refused calls left nothing behind: the line at y = 150 alone would have
    // added 2000.
    EXPECT_NEAR(InkedArea(Locked()), 1000 + 100, 2);
    renderer->Dispose();
}

TEST_F(RenderContextLifetime, DisposingARendererDisposesItsBrushAndStrokeStyle)
{
    const auto brush = Brush(D2DColor::Code::Red);
    const auto style = Style();
    const auto renderer = target->CreateD2DGraphicsRenderer(brush, style);
    // The renderer hands back the very objects it was given, so disposing it reaches the caller's
    // own brush and style.
    EXPECT_TRUE(System::Object::ReferenceEquals(renderer->get_Brush(), brush));
    EXPECT_TRUE(System::Object::ReferenceEquals(renderer->get_StrokeStyle(), style));
    renderer->Dispose();
    EXPECT_THROW(brush->get_Color(), System::NullReferenceException);
    EXPECT_THROW(style->get_MiterLimit(), System::NullReferenceException);
    EXPECT_THROW(renderer->DrawLine(D2DLine2F({0, 0}, {1, 1})), System::NullReferenceException);
    // A second Dispose has to pass quietly.
    renderer->Dispose();
}

TEST_F(Lifetime, NothingIsLeftAliveWithoutDispose)
{
    {
        // Every handle lives in this inner scope and none is disposed; the closing brace drops the
        // last references held here.
        auto context = System::gcnew<D2DGraphicsContext>();
        context->InitializeContext(System::gcnew<Types::ExecutionControlContext>());
        auto bitmap = context->CreateWICBitmap(System::gcnew<WIC::Types::BitmapProperties>(Side, Side));
        auto target = context->CreateRenderingContext(bitmap, System::gcnew<D2D::Types::D2DRenderTargetProperties>());
        auto brush = target->CreateSolidColorBrush(System::gcnew<D2DColor>(D2DColor::Code::Blue));
        auto dashes = System::gcnew<System::array<float>>(std::initializer_list<float>{4, 2});
        auto properties = System::gcnew<D2DStrokeStyleProperties>();
        properties->set_DashStyle(D2DStrokeStyleProperties::DashStyleType::Custom);
        auto style = context->CreateStrokeStyle(properties, dashes);
        // No local keeps this brush and style, so they can go away only together with the
        // renderer.
        auto renderer = target->CreateD2DGraphicsRenderer(target->CreateSolidColorBrush(System::gcnew<D2DColor>()),
                                                          context->CreateStrokeStyle(System::gcnew<D2DStrokeStyleProperties>()));
        auto layer = target->CreateLayer();
        target->BeginDraw();
        target->DrawCircle({{100, 100}, 50}, brush, style, 3.0f);
        target->ClipRectangle(D2DRectangleF(90, 90, 110, 110), D2DRectangleF(10, 10, 190, 190), brush);
        // Proves that the counter sees these objects, without which the zero below would mean
        // nothing.
        renderer->DrawEllipse({{100, 100}, 30, 20});
        // The frame is left open as well.
        EXPECT_GT(StandIn::Diagnostics::LiveObjects(), 0u);
    }
    // Has to stand outside the scope. Objects that kept each other alive in a cycle would show up
    // here as a count above zero.
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 0u);
}
