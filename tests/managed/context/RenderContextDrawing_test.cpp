// The public drawing API end to end: drawn on the stand-in, checked on the locked pixels and on the
// same image through PNG and libpng, against analytic values.
#include "support/DrawingTest.h"

#include <numbers>
#include <string>

using namespace DrawingTesting;
using CapStyle = D2DStrokeStyleProperties::CapStyle;

namespace {

// Tests pass a drawing callback to Draw, which runs it on a page cleared to white, then compare
// the ink's area, its bounding box or single pixels with values worked out by hand. With black ink
// on white, the first channel alone tells them apart: 0 is inked, 255 is bare. A transform or
// resolution is set on the target before the Draw that should show its effect.
class RenderContextDrawing : public DrawingTest {};

constexpr double Pi = std::numbers::pi;

struct CapCase {
    const char* name;
    CapStyle cap;
    double area; // of a horizontal line 100 long and 10 wide
};

class LineCaps : public DrawingTest, public testing::WithParamInterface<CapCase> {};

// Four 2 x 2 pixels, premultiplied BGRA: red, green on top, blue, black below.
System::ref<System::array<std::uint8_t>> Quadrants()
{
    // Bytes run blue, green, red, alpha, so 0, 0, 255, 255 is opaque red. Each row is two pixels,
    // 8 bytes, with no padding, which is the stride the caller must pass.
    return System::gcnew<System::array<std::uint8_t>>(std::initializer_list<std::uint8_t>{
        0, 0, 255, 255, 0, 255, 0, 255, //
        255, 0, 0, 255, 0, 0, 0, 255});
}

} // namespace

TEST_F(RenderContextDrawing, ClearPaintsEveryPixelWhite)
{
    // The callback is empty, so the white comes from Draw itself; the area checks of the other
    // tests rest on that.
    Draw([] {});
    for (const RgbaImage& image : Images()) {
        ASSERT_EQ(image.width, Side);
        for (std::uint32_t y = 0; y < Side; ++y)
            for (std::uint32_t x = 0; x < Side; ++x)
                ASSERT_EQ(image.At(x, y), (std::array<std::uint8_t, 4>{255, 255, 255, 255})) << x << ", " << y;
    }
}

TEST_P(LineCaps, ALineCoversItsBodyAndBothCaps)
{
    const auto style = Style(GetParam().cap);
    Draw([&] { target->DrawLine(D2DLine2F({50, 100}, {150, 100}), black, style, 10.0f); });
    // One percent is about 10 square pixels, well below the 21 that separate the two closest caps,
    // Round and Square.
    for (const RgbaImage& image : Images())
        EXPECT_NEAR(InkedArea(image), GetParam().area, GetParam().area * 0.01);
}

// The body is 100 x 10 = 1000. Square adds 5 x 10 at both ends, 100 together; Round adds two half
// discs of radius 5, 25 * Pi or about 78.5; Triangle adds two triangles of base 10 and height 5,
// 25 each.
INSTANTIATE_TEST_SUITE_P(EachCap, LineCaps,
                         testing::Values(CapCase{"Flat", CapStyle::Flat, 1000}, CapCase{"Square", CapStyle::Square, 1100},
                                         CapCase{"Round", CapStyle::Round, 1000 + 25 * Pi},
                                         CapCase{"Triangle", CapStyle::Triangle, 1050}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(RenderContextDrawing, ClipCircleFillsTheRegionMinusTheCircle)
{
    Draw([&] { target->ClipCircle({{100, 100}, 40}, D2DRectangleF(20, 20, 180, 180), black); });
    const double expected = 160.0 * 160.0 - Pi * 40 * 40;
    for (const RgbaImage& image : Images()) {
        EXPECT_NEAR(InkedArea(image), expected, expected * 0.01);
        EXPECT_EQ(image.At(100, 100)[0], 255); // inside the circle
        EXPECT_EQ(image.At(10, 10)[0], 255);   // outside the region
        EXPECT_EQ(image.At(30, 30)[0], 0);     // between the two
    }
}

TEST_F(RenderContextDrawing, ClipCircleHalfOutsideTheRegionDrawsNothing)
{
    // Centred on the region's left edge, the circle spans x from -20 to 60, so neither shape holds
    // the other and no ink at all is expected.
    Draw([&] { target->ClipCircle({{20, 100}, 40}, D2DRectangleF(20, 20, 180, 180), black); });
    for (const RgbaImage& image : Images())
        EXPECT_EQ(InkedArea(image), 0.0);
}

TEST_F(RenderContextDrawing, PixelDataOfTwoByTwoFillsFourQuadrants)
{
    Draw([&] {
        // Each source pixel is stretched to 50 x 50, and nearest neighbour keeps those blocks
        // flat, so their centres can be compared exactly.
        target->DrawPixelData(Quadrants(), 8, {2, 2}, D2DRectangleF(0, 0, 100, 100),
                              System::gcnew<D2D::Types::D2DPixelFormat>(), 1.0f,
                              D2DRenderContext::BitmapInterpolationMode::NearestNeighbor);
    });
    using Rgba = std::array<std::uint8_t, 4>;
    for (const RgbaImage& image : Images()) {
        EXPECT_EQ(image.At(25, 25), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(image.At(75, 25), (Rgba{0, 255, 0, 255}));
        EXPECT_EQ(image.At(25, 75), (Rgba{0, 0, 255, 255}));
        EXPECT_EQ(image.At(75, 75), (Rgba{0, 0, 0, 255}));
        EXPECT_EQ(image.At(150, 150), (Rgba{255, 255, 255, 255}));
        EXPECT_EQ(image.At(101, 50), (Rgba{255, 255, 255, 255}));
    }
}

TEST_F(RenderContextDrawing, ATranslationMovesARectangleByItsOffset)
{
    const auto style = Style();
    const D2DRectangleF rectangle(30, 40, 80, 70);
    Draw([&] { target->DrawRectangle(rectangle, black, style, 2.0f); });
    const Box plain = InkedBox(Locked());
    // The 2 wide stroke is centred on the outline and reaches 1 beyond each side: 30 - 1 = 29 on
    // the left, 80 + 1 = 81 on the right.
    EXPECT_EQ(plain, (Box{29, 39, 81, 71}));

    target->set_TransformMatrix(System::Windows::Media::Matrix(1, 0, 0, 1, 10, 20));
    Draw([&] { target->DrawRectangle(rectangle, black, style, 2.0f); });
    for (const RgbaImage& image : Images())
        EXPECT_EQ(InkedBox(image), (Box{plain.left + 10, plain.top + 20, plain.right + 10, plain.bottom + 20}));
}

TEST_F(RenderContextDrawing, DoubleResolutionDoublesARectangle)
{
    const auto style = Style();
    target->set_Resolution(System::gcnew<D2D::Types::D2DRenderTargetProperties::ResolutionDPI>(192.0f, 192.0f));
    Draw([&] { target->DrawRectangle(D2DRectangleF(15, 20, 40, 35), black, style, 2.0f); });
    // 192 DPI is twice the default 96, so the stroked bounds (14, 19)-(41, 36) double, stroke
    // width included.
    for (const RgbaImage& image : Images())
        EXPECT_EQ(InkedBox(image), (Box{28, 38, 82, 72}));
    // The size in drawing units halves to 100 while the pixel count stays the same.
    EXPECT_EQ(target->get_TargetSize().get_Width(), Side / 2.0);
    EXPECT_EQ(target->get_PixelSize().get_Width(), Side);
}

TEST_F(RenderContextDrawing, AnAxisAlignedClipLimitsALaterDraw)
{
    const auto style = Style();
    Draw([&] {
        target->PushAxisAlignedClip(D2DRectangleF(0, 0, 100, 200), D2DRenderContext::AntiAliasModeType::Aliased);
        target->DrawLine(D2DLine2F({0, 100}, {200, 100}), black, style, 10.0f);
        target->PopAxisAlignedClip();
        target->DrawLine(D2DLine2F({0, 150}, {50, 150}), black, style, 10.0f);
    });
    for (const RgbaImage& image : Images()) {
        // The first line keeps only x 0 to 100 of its 200, at y 95 to 105; the second adds y 145
        // to 155. Without the clip the box would reach x 200 and the area 2500.
        EXPECT_EQ(InkedBox(image), (Box{0, 95, 100, 155}));
        EXPECT_NEAR(InkedArea(image), 1000 + 500, 15);
    }
}
