// Drawing calls given a point, width, radius or origin that is not finite: each draws nothing, the
// frame's EndDraw raises, and the good calls around it keep their pixels.
#include "support/DrawingTest.h"
#include "support/ManagedFailure.h"

#include <System/InvalidOperationException.h>

#include <functional>
#include <limits>
#include <string>

using namespace DrawingTesting;

namespace {

using D2D::Types::D2DArcSegment;
using D2D::Types::D2DCircle;
using D2D::Types::D2DEllipse;
using D2D::Types::D2DVector2F;

// NaN and infinity are both tried because they fail differently: every ordered comparison with NaN
// is false, while infinity compares as a very large number and can slip through a range check.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// A case's test is named by the case.
template <class Case>
std::string NameOf(const testing::TestParamInfo<Case>& param)
{
    // GoogleTest makes this part of the test's name, so the case names must be unique and hold no
    // spaces or punctuation.
    return param.param.name;
}

// One row of the table: a drawing call that receives the target, the brush and the stroke style
// from the test body. Rows leave the parameters they don't need unnamed.
struct Call {
    const char* name;
    std::function<void(D2DRenderContext&, const System::ref<D2D::ID2DBrush>&,
                       const System::ref<D2D::D2DStrokeStyle>&)>
        draw;
};

class NotFiniteDrawing : public DrawingTest, public testing::WithParamInterface<Call> {};

// Keeps the order of the points, which is the order in which a polyline joins them.
System::ref<D2DRenderContext::PointList> Points(std::initializer_list<D2DPoint2F> points)
{
    auto list = System::gcnew<D2DRenderContext::PointList>();
    for (const D2DPoint2F& point : points)
        list->Add(point);
    return list;
}

System::ref<System::array<System::String>> Lines()
{
    return System::gcnew<System::array<System::String>>(std::initializer_list<System::String>{u"Hello"});
}

System::ref<DirectWrite::Types::TextFormatProperties> Format()
{
    return System::gcnew<DirectWrite::Types::TextFormatProperties>(u"DejaVu Sans", u"en-us", 20.0f);
}

// A finite box of 180 by 100, so that in the text rows the origin or the correction is the only
// bad value.
System::ref<DirectWrite::Types::TextLayoutProperties> Layout()
{
    return System::gcnew<DirectWrite::Types::TextLayoutProperties>(180.0f, 100.0f);
}

// Two 100 by 10 bands, at the top and at the bottom, and nothing between them.
TEST_P(NotFiniteDrawing, DrawsNothingAndTheFrameRaisesAtEndDraw)
{
    const auto style = Style();
    // The frame is opened and closed by hand instead of through Draw, because EndDraw itself is
    // the call expected to raise.
    target->BeginDraw();
    target->Clear(System::gcnew<D2DColor>(D2DColor::Code::White));
    // Centred on y = 15 and 10 wide, so it inks rows 10 to 19 and columns 50 to 149.
    target->DrawLine(D2DLine2F({50, 15}, {150, 15}), black, style, 10.0f);
    // The bad call must return normally. An exception here would fail the test, since the error
    // may surface only at EndDraw.
    GetParam().draw(*target, black, style);
    // Comes after the bad call to show that the frame still accepts drawing once the error is
    // pending.
    target->DrawLine(D2DLine2F({50, 185}, {150, 185}), black, style, 10.0f);
    Testing::ExpectManagedFailure<System::InvalidOperationException>([&] { target->EndDraw(); },
                                                                     u"D2DRenderContext::EndDraw::Error");
    // The pixels are checked although EndDraw raised: the error must not cost the frame its good
    // ink.
    for (const RgbaImage& image : Images()) {
        // Two bands of 100 by 10 give 2000, with one percent allowed.
        EXPECT_NEAR(InkedArea(image), 2000, 20);
        // From the top of the first band to the bottom of the second: 185 + 5 = 190.
        EXPECT_EQ(InkedBox(image), (Box{50, 10, 150, 190}));
        // The box and the area could both miss faint ink between the bands, so each pixel of rows
        // 20 to 179 must be pure white. One channel is enough because the ink is black. ASSERT
        // stops at the first bad pixel instead of reporting thousands.
        for (std::uint32_t y = 20; y < 180; ++y)
            for (std::uint32_t x = 0; x < Side; ++x)
                ASSERT_EQ(image.At(x, y)[0], 255) << x << ", " << y;
    }
}

using Brush = System::ref<D2D::ID2DBrush>;
using StrokeStyle = System::ref<D2D::D2DStrokeStyle>;

// Each row holds exactly one value that is not finite, and the others are ordinary, so a failure
// points to that argument. A new row should keep to this, and its shape should fall between the
// bands, where stray ink is noticed.
const Call calls[] = {
    {"LineFromNaN", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         t.DrawLine(D2DLine2F({NaN, 8}, {56, 56}), b, s, 4.0f);
     }},
    {"LineToInfinity", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         t.DrawLine(D2DLine2F({20, 100}, {180, Inf}), b, s, 4.0f);
     }},
    {"LineOfNaNWidth", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         // The end points are good and lie in the middle of the blank area, so any width
         // substituted for NaN would leave visible ink.
         t.DrawLine(D2DLine2F({20, 100}, {180, 100}), b, s, NaN);
     }},
    {"LineOfInfiniteWidth", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         t.DrawLine(D2DLine2F({20, 100}, {180, 100}), b, s, Inf);
     }},
    {"RectangleToNaN", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         t.DrawRectangle(D2DRectangleF(20, 40, 180, NaN), b, s, 2.0f);
     }},
    {"RectangleFromMinusInfinity", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         t.DrawRectangle(D2DRectangleF(-Inf, 40, 180, 160), b, s, 2.0f);
     }},
    {"CircleOfNaNRadius", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         t.DrawCircle(D2DCircle({100, 100}, NaN), b, s, 2.0f);
     }},
    {"CircleOfInfiniteRadius", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         t.DrawCircle(D2DCircle({100, 100}, Inf), b, s, 2.0f);
     }},
    {"CircleAtNaN", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         t.DrawCircle(D2DCircle({NaN, 100}, 30), b, s, 2.0f);
     }},
    {"EllipseOfInfiniteRadius", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         t.DrawEllipse(D2DEllipse({100, 100}, 40, Inf), b, s, 2.0f);
     }},
    {"EllipseOfNaNWidth", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         t.DrawEllipse(D2DEllipse({100, 100}, 40, 30), b, s, NaN);
     }},
    {"ArcOfNaNRadius", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         // With a finite radius of 60 this would be an exact half circle over the 120 long chord.
         t.DrawArc(D2DArcSegment({40, 100}, {160, 100}, D2DVector2F(NaN, 60), 180.0f), b, s, 2.0f);
     }},
    {"ArcOfInfiniteRadius", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         t.DrawArc(D2DArcSegment({40, 100}, {160, 100}, D2DVector2F(60, Inf), 180.0f), b, s, 2.0f);
     }},
    {"ArcToNaN", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         t.DrawArc(D2DArcSegment({40, 100}, {NaN, 100}, D2DVector2F(60, 60), 180.0f), b, s, 2.0f);
     }},
    {"PolyLineThroughNaN", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         // The bad point is the middle one. The closing side from (160, 60) back to (40, 60) is
         // finite, so the test also shows that the whole shape is dropped and not just the sides
         // touching NaN.
         t.DrawPolyLine(Points({{40, 60}, {NaN, 140}, {160, 60}}), b, s, 2.0f);
     }},
    {"PolyLineThroughInfinity", [](D2DRenderContext& t, const Brush& b, const StrokeStyle& s) {
         t.DrawPolyLine(Points({{40, 60}, {100, Inf}, {160, 60}}), b, s, 2.0f);
     }},
    {"PixelDataIntoNaN", [](D2DRenderContext& t, const Brush&, const StrokeStyle&) {
         // Two rows of two pixels at 4 bytes each: 16 bytes, 8 per row. The data matches its size,
         // leaving the rectangle as the only fault.
         auto pixels = System::gcnew<System::array<std::uint8_t>>(16);
         t.DrawPixelData(pixels, 8, {2, 2}, D2DRectangleF(40, 40, NaN, 160),
                         System::gcnew<D2D::Types::D2DPixelFormat>(), 1.0f,
                         D2DRenderContext::BitmapInterpolationMode::NearestNeighbor);
     }},
    {"TextAtNaN", [](D2DRenderContext& t, const Brush& b, const StrokeStyle&) {
         t.DrawText(Lines(), Format(), Layout(), b, {NaN, 100}, {});
     }},
    {"TextAtInfinity", [](D2DRenderContext& t, const Brush& b, const StrokeStyle&) {
         t.DrawText(Lines(), Format(), Layout(), b, {20, -Inf}, {});
     }},
    {"TextOfNaNCorrection", [](D2DRenderContext& t, const Brush& b, const StrokeStyle&) {
         t.DrawText(Lines(), Format(), Layout(), b, {20, 100}, D2DVector2F(NaN, 0));
     }},
    {"ShadowedTextAtNaN", [](D2DRenderContext& t, const Brush& b, const StrokeStyle&) {
         // The same brush fills both brush arguments, and neither the text nor its shadow may
         // leave ink.
         t.DrawShadowedText(Lines(), Format(), Layout(), b, b, D2DVector2F(2, 2), {NaN, 100}, {});
     }},
    {"ClipToNaN", [](D2DRenderContext& t, const Brush&, const StrokeStyle&) {
         // Draws nothing itself. The pop keeps the clips balanced, so EndDraw raises because of
         // the NaN and not because of a clip left open, and the second band is drawn unclipped.
         t.PushAxisAlignedClip(D2DRectangleF(NaN, 0, 200, 200), D2DRenderContext::AntiAliasModeType::Aliased);
         t.PopAxisAlignedClip();
     }},
};

INSTANTIATE_TEST_SUITE_P(EachOperation, NotFiniteDrawing, testing::ValuesIn(calls),
                         NameOf<Call>);

} // namespace
