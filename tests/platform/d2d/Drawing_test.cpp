// Drawing through the stand-in, measured on the pixels against analytic areas, on both target formats.
#include <support/D2DPlatformTest.h>

#include <cmath>

namespace {

using namespace Testing;

class Drawing : public D2DFormatTest {};

D2D1_STROKE_STYLE_PROPERTIES Caps(D2D1_CAP_STYLE cap)
{
    return D2D1::StrokeStyleProperties(cap, cap, cap);
}

TEST_P(Drawing, ALineWithFlatCapsCoversItsLengthTimesItsWidth)
{
    Canvas canvas = Open();
    canvas.Target()->DrawLine({50, 100}, {150, 100}, canvas.White(), 10.0f, nullptr);
    const Picture picture = canvas.Finish();
    EXPECT_NEAR(picture.Coverage(), 100 * 10, 1);
    EXPECT_NEAR(picture.Coverage(50, 95, 150, 105), 100 * 10, 1);
}

TEST_P(Drawing, CapsAddTheirAreaAtBothEnds)
{
    struct Case {
        D2D1_CAP_STYLE cap;
        double added;
    };
    const Case cases[] = {
        {D2D1_CAP_STYLE_FLAT, 0},
        {D2D1_CAP_STYLE_SQUARE, 10 * 10},
        {D2D1_CAP_STYLE_ROUND, Pi * 25},
        {D2D1_CAP_STYLE_TRIANGLE, 2 * 25},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Line(Caps(c.cap)).Coverage(), 1000 + c.added, 2) << "cap " << c.cap;
}

TEST_P(Drawing, ADashedLineCoversItsDashFraction)
{
    // Dashes of 2 and gaps of 2 widths: dashes at 0-20, 40-60 and 80-100.
    D2D1_STROKE_STYLE_PROPERTIES properties = Caps(D2D1_CAP_STYLE_FLAT);
    properties.dashStyle = D2D1_DASH_STYLE_DASH;
    EXPECT_NEAR(Line(properties).Coverage(), 0.6 * 1000, 1);
}

TEST_P(Drawing, ClearUnderAnAxisAlignedClipChangesOnlyTheClip)
{
    Canvas canvas = Open();
    const D2D1_RECT_F clip{10, 20, 40, 60};
    canvas.Target()->PushAxisAlignedClip(&clip, D2D1_ANTIALIAS_MODE_ALIASED);
    const D2D1_COLOR_F white{1, 1, 1, 1};
    canvas.Target()->Clear(&white);
    canvas.Target()->PopAxisAlignedClip();
    const Picture picture = canvas.Finish();
    EXPECT_DOUBLE_EQ(picture.Coverage(), 30 * 40);
    EXPECT_DOUBLE_EQ(picture.Coverage(10, 20, 40, 60), 30 * 40);
}

TEST_P(Drawing, ClearIgnoresTheTransformAndNestedClipsIntersect)
{
    Canvas canvas = Open();
    const D2D1_RECT_F outer{0, 0, 100, 100};
    const D2D1_RECT_F inner{50, 50, 150, 150};
    canvas.Target()->PushAxisAlignedClip(&outer, D2D1_ANTIALIAS_MODE_ALIASED);
    canvas.Target()->PushAxisAlignedClip(&inner, D2D1_ANTIALIAS_MODE_ALIASED);
    const D2D1_MATRIX_3X2_F moved = D2D1::Matrix3x2F::Translation(30, 30);
    canvas.Target()->SetTransform(&moved);
    const D2D1_COLOR_F white{1, 1, 1, 1};
    canvas.Target()->Clear(&white);
    canvas.Target()->PopAxisAlignedClip();
    canvas.Target()->PopAxisAlignedClip();
    const Picture picture = canvas.Finish();
    EXPECT_DOUBLE_EQ(picture.Coverage(), 50 * 50);
    EXPECT_DOUBLE_EQ(picture.Coverage(50, 50, 100, 100), 50 * 50);
}

TEST_P(Drawing, ATranslationAScaleAndTheResolutionMoveAndScaleWhatIsDrawn)
{
    struct Case {
        D2D1_MATRIX_3X2_F transform;
        FLOAT dpi;
        D2D1_RECT_U expected;
    };
    const Case cases[] = {
        {D2D1::Matrix3x2F::Translation(20, 30), 96, {30, 40, 50, 60}},
        {D2D1::Matrix3x2F::Scale(2, 3), 96, {20, 30, 60, 90}},
        {D2D1::Matrix3x2F::Identity(), 192, {20, 20, 60, 60}},
        {D2D1::Matrix3x2F::Translation(5, 5), 192, {30, 30, 70, 70}},
    };
    for (const Case& c : cases) {
        Canvas canvas = Open();
        canvas.Target()->SetDpi(c.dpi, c.dpi);
        canvas.Target()->SetTransform(&c.transform);
        const D2D1_RECT_F rect{10, 10, 30, 30};
        canvas.Target()->FillRectangle(&rect, canvas.White());
        const Picture picture = canvas.Finish();
        const D2D1_RECT_U& e = c.expected;
        const double area = double(e.right - e.left) * (e.bottom - e.top);
        EXPECT_DOUBLE_EQ(picture.Coverage(), area) << "dpi " << c.dpi;
        EXPECT_DOUBLE_EQ(picture.Coverage(e.left, e.top, e.right, e.bottom), area) << "dpi " << c.dpi;
    }
}

TEST_P(Drawing, AliasedModeLeavesNoPartlyCoveredPixel)
{
    for (const D2D1_ANTIALIAS_MODE mode : {D2D1_ANTIALIAS_MODE_PER_PRIMITIVE, D2D1_ANTIALIAS_MODE_ALIASED}) {
        Canvas canvas = Open();
        canvas.Target()->SetAntialiasMode(mode);
        const D2D1_ELLIPSE ellipse{{100.3f, 100.6f}, 40.2f, 30.7f};
        canvas.Target()->FillEllipse(&ellipse, canvas.White());
        canvas.Target()->DrawLine({10.5f, 10.5f}, {190.2f, 60.1f}, canvas.White(), 3.3f, nullptr);
        const Picture picture = canvas.Finish();
        std::size_t partial = 0;
        for (UINT y = 0; y < picture.height; ++y)
            for (UINT x = 0; x < picture.width; ++x)
                partial += picture.Blue(x, y) > 0.0 && picture.Blue(x, y) < 1.0;
        if (mode == D2D1_ANTIALIAS_MODE_ALIASED)
            EXPECT_EQ(partial, 0u);
        else
            EXPECT_GT(partial, 100u);
    }
}

TEST_P(Drawing, BrushOpacityOneHalfGivesHalfCoverage)
{
    Canvas canvas = Open();
    canvas.White()->SetOpacity(0.5f);
    const D2D1_RECT_F rect{10, 10, 50, 60};
    canvas.Target()->FillRectangle(&rect, canvas.White());
    const Picture picture = canvas.Finish();
    EXPECT_NEAR(picture.Coverage(), 0.5 * 40 * 50, 40 * 50 / 255.0);
    EXPECT_NEAR(picture.Blue(30, 30), 0.5, 1 / 255.0);
}

TEST_P(Drawing, FilledShapesCoverTheirAreas)
{
    Canvas canvas = Open();
    const D2D1_ELLIPSE ellipse{{60, 60}, 40, 25};
    canvas.Target()->FillEllipse(&ellipse, canvas.White());
    const D2D1_ROUNDED_RECT rounded{{110, 110, 190, 170}, 10, 10};
    canvas.Target()->FillRoundedRectangle(&rounded, canvas.White());
    const Picture picture = canvas.Finish();
    EXPECT_NEAR(picture.Coverage(0, 0, 105, 105), Pi * 40 * 25, CurveTolerance(Pi * 40 * 25));
    EXPECT_NEAR(picture.Coverage(105, 105, 200, 200), 80 * 60 - (4 - Pi) * 100, CurveTolerance(80 * 60));
}

TEST_P(Drawing, StrokedShapesCoverTheirOutlines)
{
    Canvas canvas = Open();
    const D2D1_RECT_F rect{20, 20, 80, 80};
    canvas.Target()->DrawRectangle(&rect, canvas.White(), 10.0f, nullptr);
    const D2D1_ELLIPSE circle{{140, 140}, 40, 40};
    canvas.Target()->DrawEllipse(&circle, canvas.White(), 10.0f, nullptr);
    const Picture picture = canvas.Finish();
    EXPECT_NEAR(picture.Coverage(0, 0, 100, 100), 70 * 70 - 50 * 50, 1);
    EXPECT_NEAR(picture.Coverage(95, 95, 200, 200), Pi * (45 * 45 - 35 * 35), CurveTolerance(Pi * 45 * 45));
}

TEST_P(Drawing, ALayerComposesItsContentAtItsOpacityWithinItsBounds)
{
    Canvas canvas = Open();
    Reference<ID2D1Layer> layer;
    ASSERT_EQ(canvas.Target()->CreateLayer(nullptr, layer.Receive()), S_OK);
    D2D1_LAYER_PARAMETERS parameters = D2D1::LayerParameters(D2D1::RectF(0, 0, 100, 200));
    parameters.opacity = 0.5f;
    canvas.Target()->PushLayer(&parameters, layer.get());
    const D2D1_RECT_F rect{50, 50, 150, 150};
    canvas.Target()->FillRectangle(&rect, canvas.White());
    canvas.Target()->PopLayer();
    const Picture picture = canvas.Finish();
    EXPECT_NEAR(picture.Coverage(), 0.5 * 50 * 100, 50 * 100 / 255.0);
    EXPECT_DOUBLE_EQ(picture.Coverage(100, 0, 200, 200), 0);
}

TEST_P(Drawing, AClipUnderARotationIsTheBoundingBoxOfTheRotatedRectangle)
{
    Canvas canvas = Open();
    const D2D1_MATRIX_3X2_F rotated = D2D1::Matrix3x2F::Rotation(45, {100, 100});
    canvas.Target()->SetTransform(&rotated);
    // A 20 by 20 square about the centre turns into a diamond whose bounds are 20 * sqrt(2) wide.
    const D2D1_RECT_F clip{90, 90, 110, 110};
    canvas.Target()->PushAxisAlignedClip(&clip, D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    const D2D1_COLOR_F white{1, 1, 1, 1};
    canvas.Target()->Clear(&white);
    canvas.Target()->PopAxisAlignedClip();
    const Picture picture = canvas.Finish();
    EXPECT_NEAR(picture.Coverage(), 2 * 20 * 20, 1);
    EXPECT_DOUBLE_EQ(picture.Blue(86, 86), 1);
}

TEST_P(Drawing, AnOpacityMaskLetsTheBrushThroughWhereItIsOpaque)
{
    Canvas canvas = Open();
    // A 2 by 1 mask: opaque on the left, clear on the right.
    const BYTE mask[] = {255, 0, 0, 0};
    const D2D1_BITMAP_PROPERTIES alpha =
        D2D1::BitmapProperties(D2D1::PixelFormat(DXGI_FORMAT_A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED));
    Reference<ID2D1Bitmap> bitmap;
    ASSERT_EQ(canvas.Target()->CreateBitmap({2, 1}, mask, 4, &alpha, bitmap.Receive()), S_OK);
    canvas.Target()->SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED);
    const D2D1_RECT_F destination{0, 0, 100, 50};
    const D2D1_RECT_F source{0, 0, 2, 1};
    canvas.Target()->FillOpacityMask(bitmap.get(), canvas.White(), D2D1_OPACITY_MASK_CONTENT_GRAPHICS, &destination,
                                     &source);
    const Picture picture = canvas.Finish();
    EXPECT_NEAR(picture.Coverage(), 50 * 50, 60);
    EXPECT_DOUBLE_EQ(picture.Blue(10, 25), 1);
    EXPECT_DOUBLE_EQ(picture.Blue(90, 25), 0);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, Drawing, testing::ValuesIn(TargetFormats), FormatName);

} // namespace
