// The parts of Direct2D's strokes that Cairo alone would draw wrong, measured on the pixels.
#include <support/D2DPlatformTest.h>

#include <cmath>

namespace {

using namespace Testing;

class Strokes : public D2DFormatTest {
protected:
    // The coverage of a 20-wide stroke of the square (50, 50)-(150, 150) in the join and miter limit.
    double Square(D2D1_LINE_JOIN join, FLOAT miterLimit) const
    {
        Canvas canvas = Open();
        const auto style = MakeStyle(D2D1::StrokeStyleProperties(D2D1_CAP_STYLE_FLAT, D2D1_CAP_STYLE_FLAT,
                                                                 D2D1_CAP_STYLE_FLAT, join, miterLimit));
        const D2D1_RECT_F square{50, 50, 150, 150};
        canvas.Target()->DrawRectangle(&square, canvas.White(), 20.0f, style.get());
        return canvas.Finish().Coverage();
    }
};

// Pixels along a curved edge are sampled and quantised to 8 bits: allow a little for each.
double EdgeTolerance(double curvedLength) { return 1 + curvedLength * 0.02; }

D2D1_STROKE_STYLE_PROPERTIES Style(D2D1_CAP_STYLE start, D2D1_CAP_STYLE end, D2D1_CAP_STYLE dash,
                                   D2D1_DASH_STYLE dashStyle = D2D1_DASH_STYLE_SOLID, FLOAT offset = 0.0f)
{
    return D2D1::StrokeStyleProperties(start, end, dash, D2D1_LINE_JOIN_MITER, 10.0f, dashStyle, offset);
}

TEST_P(Strokes, TriangleCapsReachHalfTheWidthPastTheEnds)
{
    const Picture picture = Line(Style(D2D1_CAP_STYLE_TRIANGLE, D2D1_CAP_STYLE_TRIANGLE, D2D1_CAP_STYLE_TRIANGLE));
    EXPECT_NEAR(picture.Coverage(), 1000 + 2 * 25, 2);
    EXPECT_NEAR(picture.Coverage(150, 90, 160, 110), 25, 1);
    EXPECT_DOUBLE_EQ(picture.Coverage(156, 0, 200, 200), 0);
}

TEST_P(Strokes, StartAndEndCapsAreDrawnEachAtItsOwnEnd)
{
    const Picture picture = Line(Style(D2D1_CAP_STYLE_ROUND, D2D1_CAP_STYLE_SQUARE, D2D1_CAP_STYLE_FLAT));
    EXPECT_NEAR(picture.Coverage(40, 90, 50, 110), Pi * 25 / 2, EdgeTolerance(Pi * 5));
    EXPECT_NEAR(picture.Coverage(150, 90, 160, 110), 50, 1);
    EXPECT_NEAR(picture.Coverage(), 1000 + Pi * 25 / 2 + 50, EdgeTolerance(Pi * 5));
}

TEST_P(Strokes, TheMiterLimitIsMeasuredAgainstHalfTheWidth)
{
    // A right angle's miter tip lies sqrt(2) half widths from its join.
    constexpr double FullMiters = 120 * 120 - 80 * 80;
    constexpr double Bevels = FullMiters - 4 * 50;
    EXPECT_NEAR(Square(D2D1_LINE_JOIN_MITER_OR_BEVEL, 1.45f), FullMiters, 1);
    EXPECT_NEAR(Square(D2D1_LINE_JOIN_MITER_OR_BEVEL, 1.40f), Bevels, 1);
    EXPECT_NEAR(Square(D2D1_LINE_JOIN_MITER, 1.45f), FullMiters, 1);
}

TEST_P(Strokes, AMiterBeyondTheLimitIsClippedUnderMiterAndBevelledUnderMiterOrBevel)
{
    // The limit cuts the miter 1.05 half widths from the join: each corner loses a triangle of
    // height (sqrt(2) - 1.05) * 10 and twice that base.
    constexpr double FullMiters = 120 * 120 - 80 * 80;
    const double cut = (std::sqrt(2.0) - 1.05) * 10;
    EXPECT_NEAR(Square(D2D1_LINE_JOIN_MITER, 1.05f), FullMiters - 4 * cut * cut, 1);
    EXPECT_NEAR(Square(D2D1_LINE_JOIN_MITER_OR_BEVEL, 1.05f), FullMiters - 4 * 50, 1);
    EXPECT_NEAR(Square(D2D1_LINE_JOIN_BEVEL, 10.0f), FullMiters - 4 * 50, 1);
}

TEST_P(Strokes, DashesAndTheirOffsetAreInMultiplesOfTheWidth)
{
    for (const D2D1_CAP_STYLE ends : {D2D1_CAP_STYLE_FLAT, D2D1_CAP_STYLE_TRIANGLE}) {
        // Dashes of one width from the start: 0-10, 20-30, ...
        const Picture plain = Line(Style(ends, ends, D2D1_CAP_STYLE_FLAT, D2D1_DASH_STYLE_CUSTOM), {1, 1});
        EXPECT_DOUBLE_EQ(plain.Blue(55, 100), 1);
        EXPECT_DOUBLE_EQ(plain.Blue(65, 100), 0);
        EXPECT_DOUBLE_EQ(plain.Blue(75, 100), 1);
        // Half a width of offset moves the pattern toward the start: 0-5, 15-25, ...
        const Picture shifted = Line(Style(ends, ends, D2D1_CAP_STYLE_FLAT, D2D1_DASH_STYLE_CUSTOM, 0.5f), {1, 1});
        EXPECT_DOUBLE_EQ(shifted.Blue(52, 100), 1);
        EXPECT_DOUBLE_EQ(shifted.Blue(57, 100), 0);
        EXPECT_DOUBLE_EQ(shifted.Blue(67, 100), 1);
        EXPECT_DOUBLE_EQ(shifted.Blue(77, 100), 0);
        const double capped = ends == D2D1_CAP_STYLE_TRIANGLE ? 25 : 0;
        EXPECT_NEAR(plain.Coverage(), 500 + capped, 2);
        EXPECT_NEAR(shifted.Coverage(), 500 + 2 * capped, 2);
    }
}

TEST_P(Strokes, TheDashCapGoesOnTheInnerEndsOfDashesOnly)
{
    // Dashes 0-20, 40-60, 80-100: four inner ends with half discs, flat at the figure's ends.
    const Picture picture = Line(Style(D2D1_CAP_STYLE_FLAT, D2D1_CAP_STYLE_FLAT, D2D1_CAP_STYLE_ROUND,
                                       D2D1_DASH_STYLE_DASH));
    EXPECT_NEAR(picture.Coverage(), 600 + 4 * Pi * 25 / 2, EdgeTolerance(4 * Pi * 5));
    EXPECT_DOUBLE_EQ(picture.Coverage(0, 0, 50, 200), 0);
    EXPECT_DOUBLE_EQ(picture.Coverage(150, 0, 200, 200), 0);
    EXPECT_NEAR(picture.Coverage(70, 90, 75, 110), Pi * 25 / 2, EdgeTolerance(Pi * 5));
}

TEST_P(Strokes, ZeroLengthDashesShowAsTheirCaps)
{
    // Dots two widths apart, moved one width toward the start: at 10, 30, 50, 70 and 90, inside the line.
    struct Case {
        D2D1_CAP_STYLE ends;
        D2D1_CAP_STYLE dash;
        double expected;
    };
    const Case cases[] = {
        {D2D1_CAP_STYLE_ROUND, D2D1_CAP_STYLE_ROUND, 5 * Pi * 25},
        {D2D1_CAP_STYLE_FLAT, D2D1_CAP_STYLE_ROUND, 5 * Pi * 25},
        {D2D1_CAP_STYLE_SQUARE, D2D1_CAP_STYLE_SQUARE, 5 * 100},
        {D2D1_CAP_STYLE_TRIANGLE, D2D1_CAP_STYLE_SQUARE, 5 * 100},
        {D2D1_CAP_STYLE_FLAT, D2D1_CAP_STYLE_FLAT, 0},
    };
    for (const Case& c : cases) {
        const Picture picture = Line(Style(c.ends, c.ends, c.dash, D2D1_DASH_STYLE_DOT, 1.0f));
        EXPECT_NEAR(picture.Coverage(), c.expected, EdgeTolerance(5 * 2 * Pi * 5)) << c.ends << " " << c.dash;
        EXPECT_DOUBLE_EQ(picture.Blue(60, 100), c.expected > 0 ? 1 : 0) << c.ends << " " << c.dash;
    }
}

TEST_P(Strokes, TheOutlineIsDrawnUnderTheTransform)
{
    // A 5-wide line of 50 with triangle caps, scaled by 2: 100 by 10 and two caps of 25.
    Canvas canvas = Open();
    const auto style = MakeStyle(Style(D2D1_CAP_STYLE_TRIANGLE, D2D1_CAP_STYLE_TRIANGLE, D2D1_CAP_STYLE_TRIANGLE));
    const D2D1_MATRIX_3X2_F scaled = D2D1::Matrix3x2F::Scale(2, 2);
    canvas.Target()->SetTransform(&scaled);
    canvas.Target()->DrawLine({25, 50}, {75, 50}, canvas.White(), 5.0f, style.get());
    const Picture picture = canvas.Finish();
    EXPECT_NEAR(picture.Coverage(), 1000 + 2 * 25, 2);
    EXPECT_NEAR(picture.Coverage(50, 95, 150, 105), 1000, 1);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, Strokes, testing::ValuesIn(TargetFormats), FormatName);

} // namespace
