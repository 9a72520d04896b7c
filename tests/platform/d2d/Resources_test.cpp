// Brushes, stroke styles and layers: what they keep and how they paint.
#include <support/D2DPlatformTest.h>

namespace {

using namespace Testing;

// Makes brushes, stroke styles, gradients and layers, then checks them either by reading their
// properties back or by painting with them and measuring pixels. The painting tests run once per
// target format: each opens a Canvas, draws through its target and calls Finish for a Picture,
// whose Blue and Coverage are compared with values worked out from the geometry. BlackToWhite
// supplies the ramp that the linear and radial gradient tests share.
class Resources : public D2DFormatTest {
protected:
    Reference<ID2D1GradientStopCollection> BlackToWhite(ID2D1RenderTarget* target,
                                                       D2D1_EXTEND_MODE extend = D2D1_EXTEND_MODE_CLAMP) const
    {
        // Listed from the end to the start, so that the linear gradient test can see the
        // collection hand them back sorted by position.
        const D2D1_GRADIENT_STOP stops[] = {{1.0f, {1, 1, 1, 1}}, {0.0f, {0, 0, 0, 1}}};
        Reference<ID2D1GradientStopCollection> collection;
        // EXPECT_EQ, because ASSERT_EQ returns without a value and cannot be used in a function
        // that returns one.
        EXPECT_EQ(target->CreateGradientStopCollection(stops, 2, D2D1_GAMMA_2_2, extend, collection.Receive()), S_OK);
        return collection;
    }
};

TEST_F(Resources, StrokeStylesKeepWhatTheyWereMadeWith)
{
    // The three caps all differ, so a getter that answers for the wrong end is noticed. The miter
    // limit of 0.5 must come back as given, not raised to 1.
    const D2D1_STROKE_STYLE_PROPERTIES properties =
        D2D1::StrokeStyleProperties(D2D1_CAP_STYLE_ROUND, D2D1_CAP_STYLE_TRIANGLE, D2D1_CAP_STYLE_SQUARE,
                                    D2D1_LINE_JOIN_BEVEL, 0.5f, D2D1_DASH_STYLE_CUSTOM, 1.5f);
    const auto style = MakeStyle(properties, {4, 2, 1});
    EXPECT_EQ(style->GetStartCap(), D2D1_CAP_STYLE_ROUND);
    EXPECT_EQ(style->GetEndCap(), D2D1_CAP_STYLE_TRIANGLE);
    EXPECT_EQ(style->GetDashCap(), D2D1_CAP_STYLE_SQUARE);
    EXPECT_EQ(style->GetLineJoin(), D2D1_LINE_JOIN_BEVEL);
    EXPECT_EQ(style->GetMiterLimit(), 0.5f);
    EXPECT_EQ(style->GetDashStyle(), D2D1_DASH_STYLE_CUSTOM);
    EXPECT_EQ(style->GetDashOffset(), 1.5f);
    ASSERT_EQ(style->GetDashesCount(), 3u);
    // One element longer than the three dashes and filled with 9. The surplus element must be set
    // to 0, not left as it was.
    FLOAT dashes[4] = {9, 9, 9, 9};
    style->GetDashes(dashes, 4);
    EXPECT_EQ(dashes[0], 4.0f);
    EXPECT_EQ(dashes[2], 1.0f);
    EXPECT_EQ(dashes[3], 0.0f);
    EXPECT_EQ(MakeStyle(D2D1::StrokeStyleProperties())->GetDashesCount(), 0u);
}

TEST_F(Resources, StrokeStylesRefuseWhatDirect2DRefuses)
{
    const FLOAT dashes[] = {1, 2};
    const FLOAT negative[] = {1, -2};
    D2D1_STROKE_STYLE_PROPERTIES custom = D2D1::StrokeStyleProperties();
    custom.dashStyle = D2D1_DASH_STYLE_CUSTOM;
    D2D1_STROKE_STYLE_PROPERTIES badCap = D2D1::StrokeStyleProperties();
    // One past D2D1_CAP_STYLE_TRIANGLE, which is 3 and the last of the cap styles.
    badCap.endCap = static_cast<D2D1_CAP_STYLE>(4);
    struct Case {
        D2D1_STROKE_STYLE_PROPERTIES properties;
        const FLOAT* dashes;
        UINT32 count;
    };
    // In order: dashes given for a style that is not custom, a custom style without dashes, a
    // negative dash, a count of 2 with no array, and a cap outside the enumeration.
    const Case cases[] = {
        {D2D1::StrokeStyleProperties(), dashes, 2},
        {custom, nullptr, 0},
        {custom, negative, 2},
        {custom, nullptr, 2},
        {badCap, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Preset to a non-null value, so the check below shows that a refusal clears it.
        ID2D1StrokeStyle* style = reinterpret_cast<ID2D1StrokeStyle*>(1);
        EXPECT_EQ(Direct2D()->CreateStrokeStyle(&c.properties, c.dashes, c.count, &style), E_INVALIDARG);
        EXPECT_EQ(style, nullptr);
    }
}

TEST_F(Resources, BrushesKeepTheirOpacityTransformAndColour)
{
    // This test is not parameterised, so it names its pixel format itself.
    const auto target = MakeTarget(MakeBitmap(4, 4, GUID_WICPixelFormat32bppPBGRA).get());
    const D2D1_BRUSH_PROPERTIES properties = D2D1::BrushProperties(0.25f, D2D1::Matrix3x2F::Translation(10, 20));
    const D2D1_COLOR_F color{0.1f, 0.2f, 0.3f, 0.4f};
    Reference<ID2D1SolidColorBrush> brush;
    ASSERT_EQ(target->CreateSolidColorBrush(&color, &properties, brush.Receive()), S_OK);
    EXPECT_EQ(brush->GetOpacity(), 0.25f);
    D2D1_MATRIX_3X2_F transform{};
    brush->GetTransform(&transform);
    EXPECT_EQ(transform._32, 20.0f);
    EXPECT_EQ(brush->GetColor().b, 0.3f);
    const D2D1_COLOR_F other{1, 0, 0, 1};
    brush->SetColor(&other);
    EXPECT_EQ(brush->GetColor().r, 1.0f);

    Reference<ID2D1Layer> layer;
    const D2D1_SIZE_F size{30, 40};
    ASSERT_EQ(target->CreateLayer(&size, layer.Receive()), S_OK);
    EXPECT_EQ(layer->GetSize().height, 40.0f);
    // Receives into a Reference that still holds the 30 by 40 layer, which the new one replaces. A
    // layer made without a size reports 0.
    ASSERT_EQ(target->CreateLayer(nullptr, layer.Receive()), S_OK);
    EXPECT_EQ(layer->GetSize().width, 0.0f);
}

TEST_P(Resources, ALinearGradientRampsBetweenItsPointsAndClampsBeyond)
{
    Canvas canvas = Open(100, 10);
    const auto stops = BlackToWhite(canvas.Target());
    EXPECT_EQ(stops->GetGradientStopCount(), 2u);
    D2D1_GRADIENT_STOP sorted[2];
    stops->GetGradientStops(sorted, 2);
    EXPECT_EQ(sorted[0].position, 0.0f);
    Reference<ID2D1LinearGradientBrush> brush;
    const auto properties = D2D1::LinearGradientBrushProperties({20, 0}, {80, 0});
    ASSERT_EQ(canvas.Target()->CreateLinearGradientBrush(&properties, nullptr, stops.get(), brush.Receive()), S_OK);
    const D2D1_RECT_F all{0, 0, 100, 10};
    canvas.Target()->FillRectangle(&all, brush.get());
    const Picture picture = canvas.Finish();
    EXPECT_NEAR(picture.Blue(10, 5), 0.0, 0.01);
    // Colours are taken at pixel centres: (50.5 - 20) / 60 is about 0.51. Pixel 10 lies before the
    // start at 20 and stays black; pixel 95 lies past the end at 80 and stays white.
    EXPECT_NEAR(picture.Blue(50, 5), 30.5 / 60, 0.02);
    EXPECT_NEAR(picture.Blue(95, 5), 1.0, 0.01);
}

TEST_P(Resources, ARadialGradientRampsOutwardOverItsEllipse)
{
    Canvas canvas = Open(100, 100);
    const auto stops = BlackToWhite(canvas.Target());
    Reference<ID2D1RadialGradientBrush> brush;
    // Radii of 40 across and 20 down, so 20 pixels sideways and 10 downwards are both about half
    // way. Pixel (50, 75) lies 25.5 / 20 radii out and clamps to white.
    const auto properties = D2D1::RadialGradientBrushProperties({50, 50}, {0, 0}, 40, 20);
    ASSERT_EQ(canvas.Target()->CreateRadialGradientBrush(&properties, nullptr, stops.get(), brush.Receive()), S_OK);
    const D2D1_RECT_F all{0, 0, 100, 100};
    canvas.Target()->FillRectangle(&all, brush.get());
    const Picture picture = canvas.Finish();
    EXPECT_NEAR(picture.Blue(50, 50), 0.0, 0.03);
    EXPECT_NEAR(picture.Blue(70, 50), 0.5, 0.03);
    EXPECT_NEAR(picture.Blue(50, 60), 0.5, 0.03);
    EXPECT_NEAR(picture.Blue(50, 75), 1.0, 0.01);
}

TEST_P(Resources, ABitmapBrushTilesItsBitmapUnderTheBrushTransform)
{
    Canvas canvas = Open(40, 10);
    // A 2 by 1 bitmap: white, black.
    const BYTE pixels[] = {255, 255, 255, 255, 0, 0, 0, 255};
    const D2D1_BITMAP_PROPERTIES premultiplied =
        D2D1::BitmapProperties(D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED));
    Reference<ID2D1Bitmap> bitmap;
    // The pitch of 8 is one row: 2 pixels of 4 bytes.
    ASSERT_EQ(canvas.Target()->CreateBitmap({2, 1}, pixels, 8, &premultiplied, bitmap.Receive()), S_OK);
    // Nearest neighbour keeps the tile edges hard. Linear filtering would mix black and white
    // there, and the exact coverages below would not hold.
    const auto tiling = D2D1::BitmapBrushProperties(D2D1_EXTEND_MODE_WRAP, D2D1_EXTEND_MODE_WRAP,
                                                    D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR);
    // Each bitmap pixel becomes 5 by 10, so the pattern repeats every 10 pixels, four times across
    // the target: 4 * 5 * 10 = 200 white.
    const auto scaled = D2D1::BrushProperties(1.0f, D2D1::Matrix3x2F::Scale(5, 10));
    Reference<ID2D1BitmapBrush> brush;
    ASSERT_EQ(canvas.Target()->CreateBitmapBrush(bitmap.get(), &tiling, &scaled, brush.Receive()), S_OK);
    Reference<ID2D1Bitmap> held;
    brush->GetBitmap(held.Receive());
    // The brush must return the very bitmap it was given, not a copy.
    EXPECT_EQ(held.get(), bitmap.get());
    const D2D1_RECT_F all{0, 0, 40, 10};
    canvas.Target()->FillRectangle(&all, brush.get());
    const Picture picture = canvas.Finish();
    // Tiles of 5 pixels: white, black, white, ...
    EXPECT_DOUBLE_EQ(picture.Coverage(), 20 * 10);
    EXPECT_DOUBLE_EQ(picture.Coverage(0, 0, 5, 10), 50);
    EXPECT_DOUBLE_EQ(picture.Coverage(10, 0, 15, 10), 50);
}

TEST_P(Resources, ALayerPaintsThroughItsOpacityBrush)
{
    Canvas canvas = Open(100, 10);
    // Alpha ramps from 0 to 1 across the target: the layer shows half its content.
    const D2D1_GRADIENT_STOP fading[] = {{0.0f, {1, 1, 1, 0}}, {1.0f, {1, 1, 1, 1}}};
    Reference<ID2D1GradientStopCollection> stops;
    ASSERT_EQ(canvas.Target()->CreateGradientStopCollection(fading, 2, D2D1_GAMMA_2_2, D2D1_EXTEND_MODE_CLAMP,
                                                            stops.Receive()),
              S_OK);
    Reference<ID2D1LinearGradientBrush> ramp;
    const auto properties = D2D1::LinearGradientBrushProperties({0, 0}, {100, 0});
    ASSERT_EQ(canvas.Target()->CreateLinearGradientBrush(&properties, nullptr, stops.get(), ramp.Receive()), S_OK);
    Reference<ID2D1Layer> layer;
    ASSERT_EQ(canvas.Target()->CreateLayer(nullptr, layer.Receive()), S_OK);
    D2D1_LAYER_PARAMETERS parameters = D2D1::LayerParameters();
    parameters.opacityBrush = ramp.get();
    canvas.Target()->PushLayer(&parameters, layer.get());
    const D2D1_RECT_F all{0, 0, 100, 10};
    canvas.Target()->FillRectangle(&all, canvas.White());
    // The layer's content reaches the target when it is popped, so this has to come before Finish.
    canvas.Target()->PopLayer();
    const Picture picture = canvas.Finish();
    // The mean alpha is 0.5 over 100 by 10 white pixels, which gives 500. At pixel 75 the ramp
    // stands at 75.5 / 100 = 0.755.
    EXPECT_NEAR(picture.Coverage(), 500, 5);
    EXPECT_NEAR(picture.Blue(75, 5), 0.755, 0.02);
}

// Applies to the TEST_P cases alone; the TEST_F ones run once, outside this list of formats.
INSTANTIATE_TEST_SUITE_P(BothFormats, Resources, testing::ValuesIn(TargetFormats), FormatName);

} // namespace
