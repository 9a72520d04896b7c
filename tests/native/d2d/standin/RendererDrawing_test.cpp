// The renderers over the drawing stand-in, checked on the drawn pixels against analytic values.
#include "native/d2d/D2DFactory.h"
#include "native/d2d/GraphicsRenderer.h"
#include "native/d2d/PixelDataRenderer.h"
#include "native/wic/ImagingFactory.h"

#include "support/ComApartment.h"

#include <gtest/gtest.h>

#include <array>
#include <list>
#include <numbers>
#include <stdexcept>
#include <vector>

using Implementation::COM::Interface;
using Implementation::D2D::D2DFactory;
using Implementation::D2D::GraphicsRenderer;
using Implementation::D2D::PixelDataRenderer;
using Implementation::D2D::RenderTargets::RenderTarget;
using Implementation::D2D::Resources::StrokeStyle;
using Implementation::WIC::BitmapCreateOptions;
using Implementation::WIC::ImagingFactory;
using namespace Implementation::D2D::Math;

namespace {

// A render target over a new 32bppPBGRA bitmap, in a frame cleared to black, and a white brush:
// what is drawn shows as coverage of the blue channel.
class NativeDrawing : public Testing::ComTest {
protected:
    static constexpr UINT Size = 200;

    ImagingFactory imaging;
    D2DFactory direct2D{D2DFactory::SingleThreaded(), D2DFactory::DebugNone};
    Interface<IWICBitmap> bitmap =
        imaging.CreateBitmap(BitmapCreateOptions(Size, Size, GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnLoad));
    RenderTarget target{MakeTarget()};
    Interface<ID2D1Brush> white{target.CreateSolidColorBrush(D3DCOLORVALUE{1, 1, 1, 1})};

    Interface<ID2D1RenderTarget> MakeTarget()
    {
        D2D1_RENDER_TARGET_PROPERTIES properties = D2D1::RenderTargetProperties();
        return direct2D.CreateWICBitmapRenderTarget(bitmap, properties);
    }

    void SetUp() override
    {
        target.BeginDraw();
        target.Clear(D3DCOLORVALUE{0, 0, 0, 1});
    }

    // Ends the frame and reads the pixels, B, G, R, A each.
    void Finish()
    {
        ASSERT_EQ(target.EndDraw(nullptr, nullptr), S_OK);
        pixels.resize(std::size_t{Size} * Size * 4);
        ASSERT_EQ(bitmap->CopyPixels(nullptr, Size * 4, static_cast<UINT>(pixels.size()), pixels.data()), S_OK);
    }

    // Ends the frame, reads the pixels and opens the next frame over them.
    void Reread()
    {
        Finish();
        target.BeginDraw();
    }

    const BYTE* At(UINT x, UINT y) const { return &pixels[(std::size_t{y} * Size + x) * 4]; }

    double Coverage(UINT left = 0, UINT top = 0, UINT right = Size, UINT bottom = Size) const
    {
        double sum = 0;
        for (UINT y = top; y < bottom; ++y)
            for (UINT x = left; x < right; ++x)
                sum += At(x, y)[0] / 255.0;
        return sum;
    }

    GraphicsRenderer Clipper() { return GraphicsRenderer(direct2D, target, white); }

    std::vector<BYTE> pixels;
};

constexpr double Pi = std::numbers::pi;

} // namespace

TEST_F(NativeDrawing, ACircleInsideTheClipRegionLeavesItsAreaUnfilled)
{
    Clipper().ClipGraphic(Circle<float>({100, 100}, 40), Rectangle<float>({20, 20}, {180, 180}));
    Finish();
    EXPECT_NEAR(Coverage(), 160.0 * 160.0 - Pi * 40 * 40, 0.01 * (160.0 * 160.0 - Pi * 40 * 40));
    EXPECT_EQ(At(100, 100)[0], 0);
    EXPECT_EQ(At(25, 25)[0], 255);
}

TEST_F(NativeDrawing, APolygonClipFillsTheRegionMinusTheTriangle)
{
    const std::list<Point2D<float>> triangle{{10, 10}, {50, 10}, {50, 50}};
    Clipper().ClipGraphic(triangle, Rectangle<float>({0, 0}, {100, 100}));
    Finish();
    EXPECT_NEAR(Coverage(0, 0, 100, 100), 100.0 * 100.0 - 800.0, 40.0);
    EXPECT_EQ(At(45, 20)[0], 0);  // inside the triangle
    EXPECT_EQ(At(20, 45)[0], 255); // beside it
    EXPECT_EQ(Coverage(100, 0, Size, Size), 0);
}

TEST_F(NativeDrawing, AShapeHalfOutsideFillsOnlyWithPartialOverlapAllowed)
{
    const Rectangle<float> region({0, 0}, {100, 100});
    const Rectangle<float> shape({50, 50}, {150, 150});
    GraphicsRenderer renderer = Clipper();
    renderer.ClipGraphic(shape, region);
    Reread();
    EXPECT_EQ(Coverage(), 0) << "with the default flags";
    renderer.setClipOptions(false, true);
    renderer.ClipGraphic(shape, region);
    Finish();
    // The symmetric difference: two L shapes of 7500 each.
    EXPECT_NEAR(Coverage(), 15000.0, 50.0);
    EXPECT_EQ(At(75, 75)[0], 0);
    EXPECT_EQ(At(25, 25)[0], 255);
    EXPECT_EQ(At(125, 125)[0], 255);
}

TEST_F(NativeDrawing, ADisjointShapeFillsOnlyWithDisjointAllowed)
{
    const Rectangle<float> region({0, 0}, {50, 50});
    const Circle<float> shape({150, 150}, 20);
    GraphicsRenderer renderer = Clipper();
    renderer.ClipGraphic(shape, region);
    Reread();
    EXPECT_EQ(Coverage(), 0) << "with the default flags";
    renderer.setClipOptions(false, true);
    renderer.ClipGraphic(shape, region);
    Reread();
    EXPECT_EQ(Coverage(), 0) << "with partial overlaps only";
    renderer.setClipOptions(true, false);
    renderer.ClipGraphic(shape, region);
    Finish();
    EXPECT_NEAR(Coverage(), 50.0 * 50.0 + Pi * 20 * 20, 0.01 * (2500 + Pi * 400));
}

TEST_F(NativeDrawing, TheSweepAngleOfAnArcChangesNothingDrawn)
{
    StrokeStyle style{[&] {
        D2D1_STROKE_STYLE_PROPERTIES properties{};
        properties.miterLimit = 10;
        return direct2D.CreateStrokeStyle(properties);
    }()};
    ArcSegment<float> arc;
    arc.setStartPoint({40, 100});
    arc.setEndPoint({160, 100});
    arc.setRadius({60, 60});
    arc.setSweepDirection(ArcSegment<float>::Clockwise);

    arc.setSweepAngle(180);
    GraphicsRenderer(direct2D, target, white, style, 4).DrawGraphic(arc);
    Finish();
    const std::vector<BYTE> first = pixels;

    target.BeginDraw();
    target.Clear(D3DCOLORVALUE{0, 0, 0, 1});
    arc.setSweepAngle(30);
    GraphicsRenderer(direct2D, target, white, style, 4).DrawGraphic(arc);
    Finish();
    EXPECT_EQ(pixels, first);
    // Half a circle of radius 60, stroked 4 wide with flat caps: its length times the width.
    EXPECT_NEAR(Coverage(), Pi * 60 * 4, 0.03 * Pi * 60 * 4);
    EXPECT_EQ(Coverage(0, 101, Size, Size), 0) << "a clockwise arc from left to right runs above the chord";
}

namespace {

// A 2 x 2 premultiplied BGRA image: red, green / blue, white.
const std::array<BYTE, 16> Quadrants{0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 255, 255, 255};
constexpr D2D1_PIXEL_FORMAT Bgra{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED};

} // namespace

TEST_F(NativeDrawing, PixelDataScaledWithNearestNeighbourKeepsItsFourColoursInQuadrants)
{
    std::vector<BYTE> buffer(Quadrants.begin(), Quadrants.end());
    PixelDataRenderer renderer(target, Size2D<unsigned int>(2, 2), Bgra, D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR);
    renderer.Draw(boost::multi_array_ref<unsigned char, 1>(buffer.data(), boost::extents[buffer.size()]), 8,
                  Rectangle<float>({0, 0}, {100, 100}), 1.0f);
    Finish();
    const std::array<std::array<UINT, 2>, 4> corners{{{10, 10}, {90, 10}, {10, 90}, {90, 90}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const BYTE* pixel = At(corners[i][0], corners[i][1]);
        EXPECT_EQ((std::array{pixel[0], pixel[1], pixel[2]}),
                  (std::array{Quadrants[i * 4], Quadrants[i * 4 + 1], Quadrants[i * 4 + 2]}))
            << "quadrant " << i;
    }
    EXPECT_EQ(At(150, 150)[2], 0) << "nothing outside the area";
}

TEST_F(NativeDrawing, PixelDataReadsNoByteOutsideAnExactBuffer)
{
    // Rows 12 bytes apart: the copy reads 12 + 8 bytes, and the buffer holds exactly those.
    std::vector<BYTE> buffer(20, 255);
    PixelDataRenderer renderer(target, Size2D<unsigned int>(2, 2), Bgra, D2D1_BITMAP_INTERPOLATION_MODE_LINEAR);
    renderer.Draw(boost::multi_array_ref<unsigned char, 1>(buffer.data(), boost::extents[buffer.size()]), 12,
                  Rectangle<float>({0, 0}, {2, 2}), 1.0f);
    Finish();
    EXPECT_EQ(At(1, 1)[0], 255);
}

TEST_F(NativeDrawing, AShortPixelBufferIsRefusedBeforeAnyRead)
{
    std::vector<BYTE> buffer(8, 255);
    PixelDataRenderer renderer(target, Size2D<unsigned int>(2, 2), Bgra, D2D1_BITMAP_INTERPOLATION_MODE_LINEAR);
    try {
        renderer.Draw(boost::multi_array_ref<unsigned char, 1>(buffer.data(), boost::extents[buffer.size()]), 8,
                      Rectangle<float>({0, 0}, {2, 2}), 1.0f);
        ADD_FAILURE() << "no std::invalid_argument";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "D2D::PixelDataRenderer::Draw - buffer of 8 bytes is shorter than the 16 bytes the copy reads");
    }
    Finish();
    EXPECT_EQ(Coverage(), 0);
}
