#include "GeometryTest.h"

#include "d2d/src/geometry/Bounds.h"
#include "d2d/src/geometry/FigureArea.h"
#include "d2d/src/geometry/Joins.h"
#include "d2d/src/geometry/Measures.h"
#include "d2d/src/geometry/Simplification.h"
#include "d2d/src/geometry/Tessellation.h"
#include "d2d/src/geometry/Transforming.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace GeometryTest;

const StandIn::D2D::Stroke::Style FlatStroke{StandIn::D2D::Stroke::Cap::Flat, StandIn::D2D::Stroke::Cap::Flat,
                                             StandIn::D2D::Stroke::Cap::Flat, StandIn::D2D::Stroke::Join::Miter,
                                             10, {}, 0};

// The length of the quarter of an ellipse, by fine summation.
double QuarterEllipseLength(double a, double b)
{
    double length = 0;
    const int steps = 200000;
    for (int i = 0; i < steps; ++i) {
        const double t0 = Pi / 2 * i / steps, t1 = Pi / 2 * (i + 1) / steps;
        length += std::hypot(a * (std::cos(t1) - std::cos(t0)), b * (std::sin(t1) - std::sin(t0)));
    }
    return length;
}

TEST(GeometryMeasures, AnEllipseCoversPiTimesItsRadii)
{
    EXPECT_NEAR(Area(EllipsePath({{50, 50}, 30, 20}), 0.25), 600 * Pi, 0.005 * 600 * Pi);
    EXPECT_NEAR(Area(EllipsePath({{50, 50}, 30, 20}), 0.001), 600 * Pi, 0.0001 * 600 * Pi);
    EXPECT_NEAR(Area(RoundedRectanglePath({0, 0, 100, 50}, 10, 5), 0.001), 5000 - (4 - Pi) * 50, 0.1);
    EXPECT_NEAR(Area(RectanglePath({10, 10, 0, 0}), 0.25), 100, 1e-6);
}

TEST(GeometryMeasures, AFiguresSignedAreaIsExact)
{
    EXPECT_NEAR(SignedArea(EllipsePath({{50, 50}, 30, 20}).figures.front()), 600 * Pi, 1e-9);
    EXPECT_NEAR(SignedArea(Reversed(EllipsePath({{50, 50}, 30, 20}).figures.front())), -600 * Pi, 1e-9);
    EXPECT_NEAR(SignedArea(RoundedRectanglePath({0, 0, 100, 50}, 10, 5).figures.front()), 5000 - (4 - Pi) * 50, 1e-9);
    const Path bulge = OneFigure({0, 0}, {Cubic{{0, 100}, {100, 100}, {100, 0}}}, true);
    EXPECT_NEAR(std::abs(SignedArea(bulge.figures.front())), Area(bulge, 0.0001), 0.01);
    const Path quadratic = OneFigure({0, 0}, {Quadratic{{50, 100}, {100, 0}}}, true);
    EXPECT_NEAR(std::abs(SignedArea(quadratic.figures.front())), 2.0 / 3 * 100 * 50, 1e-9);
    // Radii too small for the chord: the half circle on it.
    const Path half = OneFigure({0, 0}, {Arc{{10, 0}, 1, 1, 30, false, true}}, true);
    EXPECT_NEAR(std::abs(SignedArea(half.figures.front())), 12.5 * Pi, 1e-9);
}

TEST(GeometryMeasures, AreaFollowsTheFillModeAndSkipsHollowFigures)
{
    Path rings = GroupPath(FillMode::Alternate, {Circle(0, 0, 20), Circle(0, 0, 10)});
    EXPECT_NEAR(Area(rings, 0.001), 300 * Pi, 0.1);
    rings.fill = FillMode::Winding;
    EXPECT_NEAR(Area(rings, 0.001), 400 * Pi, 0.1);
    Path hollow = RectanglePath({0, 0, 10, 10});
    hollow.figures.front().filled = false;
    EXPECT_EQ(Area(hollow, 0.25), 0);
}

TEST(GeometryMeasures, AnArcsLengthIsItsEllipticalLength)
{
    // A quarter of the ellipse of radii 50 and 30, from its right end to its bottom (clockwise on screen).
    const Path quarter = ArcPath({50, 0}, Arc{{0, 30}, 50, 30, 0, true, false});
    EXPECT_NEAR(Length(quarter, 0.001), QuarterEllipseLength(50, 30), 1e-4 * QuarterEllipseLength(50, 30));
    EXPECT_NEAR(Length(quarter, 0.25), QuarterEllipseLength(50, 30), 5e-3 * QuarterEllipseLength(50, 30));
    // The same quarter turned by 90 degrees is as long.
    const Path turned = ArcPath({0, 50}, Arc{{-30, 0}, 50, 30, 90, true, false});
    EXPECT_NEAR(Length(turned, 0.001), QuarterEllipseLength(50, 30), 1e-4 * QuarterEllipseLength(50, 30));
    EXPECT_NEAR(Length(RectanglePath({0, 0, 100, 50}), 0.25), 300, 1e-9);
}

TEST(GeometryMeasures, ArcsFollowTheEndpointForm)
{
    // From (0, 0) to (10, 0) on circles of radius 10: the clockwise small arc bulges up on a y-down surface.
    const double sag = 10 - std::sqrt(75.0);
    struct Case {
        Arc arc;
        double top, bottom;
    } const cases[] = {
        {{{10, 0}, 10, 10, 0, true, false}, -sag, 0},
        {{{10, 0}, 10, 10, 0, true, true}, -20 + sag, 0},
        {{{10, 0}, 10, 10, 0, false, false}, 0, sag},
        {{{10, 0}, 10, 10, 0, false, true}, 0, 20 - sag},
        {{{10, 0}, 1, 1, 0, true, false}, -5, 0},  // too small: scaled up to the half circle
        {{{10, 0}, 0, 10, 0, true, false}, 0, 0},  // a zero radius is a line
        {{{10, 0}, 10, 10, 45, true, false}, -sag, 0}, // a circle does not turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.arc.radiusX << ", clockwise " << c.arc.clockwise << ", large "
                                        << c.arc.large);
        const Box box = Bounds(ArcPath({0, 0}, c.arc));
        EXPECT_NEAR(box.top, c.top, 1e-9);
        EXPECT_NEAR(box.bottom, c.bottom, 1e-9);
    }
    EXPECT_NEAR(Length(ArcPath({0, 0}, {{10, 0}, 0, 10, 0, true, false}), 0.25), 10, 1e-12);
    // Radii too large to square are as good as a line.
    EXPECT_NEAR(Length(ArcPath({0, 0}, {{10, 0}, 1e300, 1e300, 0, true, false}), 0.25), 10, 1e-12);
    EXPECT_NEAR(Area(OneFigure({0, 0}, {Arc{{10, 0}, 1, 1, 0, true, false}}, true), 0.001), 12.5 * Pi, 0.05);

    // Half an ellipse of radii 20 and 10 over a vertical chord of 40: turned 90 degrees it reaches 10 to the right;
    // unturned its radii must grow to 40 and 20.
    const Box turned = Bounds(ArcPath({0, -20}, {{0, 20}, 20, 10, 90, true, false}));
    EXPECT_NEAR(turned.right, 10, 1e-9);
    EXPECT_NEAR(turned.left, 0, 1e-9);
    EXPECT_NEAR(Bounds(ArcPath({0, -20}, {{0, 20}, 20, 10, 0, true, false})).right, 40, 1e-9);
}

TEST(GeometryMeasures, BoundsAreExactForCurves)
{
    const Box cubic = Bounds(OneFigure({0, 0}, {Cubic{{0, 100}, {100, 100}, {100, 0}}}, false));
    EXPECT_NEAR(cubic.bottom, 75, 1e-9);
    EXPECT_NEAR(cubic.top, 0, 1e-9);
    const Box quadratic = Bounds(OneFigure({0, 0}, {Quadratic{{50, 100}, {100, 0}}}, false));
    EXPECT_NEAR(quadratic.bottom, 50, 1e-9);

    // An ellipse of radii 30 and 10 turned 30 degrees reaches sqrt(a^2 cos^2 + b^2 sin^2) across.
    Matrix turn{std::cos(Pi / 6), std::sin(Pi / 6), -std::sin(Pi / 6), std::cos(Pi / 6), 0, 0};
    const Box turned = Bounds(Transformed(EllipsePath({{0, 0}, 30, 10}), turn));
    EXPECT_NEAR(turned.right, std::sqrt(900 * 0.75 + 100 * 0.25), 1e-9);
    EXPECT_NEAR(turned.bottom, std::sqrt(900 * 0.25 + 100 * 0.75), 1e-9);
    EXPECT_TRUE(Bounds(Path{}).Empty());

    const Box widened = Bounds(WidenedPolygons(OneFigure({0, 0}, {Line{{100, 0}}}, false), 10, FlatStroke, {}, 0.25));
    EXPECT_NEAR(widened.left, 0, 1e-9);
    EXPECT_NEAR(widened.top, -5, 1e-9);
    EXPECT_NEAR(widened.right, 100, 1e-9);
    EXPECT_NEAR(widened.bottom, 5, 1e-9);
}

TEST(GeometryMeasures, TransformsKeepCurvesExact)
{
    const Matrix stretch{2, 0, 0, 3, 5, 7};
    EXPECT_NEAR(Area(Transformed(Circle(0, 0, 10), stretch), 0.001), 600 * Pi, 0.1);
    const Matrix shear{1, 0, 1, 1, 0, 0};
    EXPECT_NEAR(Area(Transformed(Circle(0, 0, 10), shear), 0.001), 100 * Pi, 0.05);
    const Matrix mirror{-1, 0, 0, 1, 0, 0};
    const Path mirrored = Transformed(ArcPath({0, 0}, {{10, 0}, 10, 10, 0, true, false}), mirror);
    EXPECT_NEAR(Bounds(mirrored).top, -(10 - std::sqrt(75.0)), 1e-9);
}

TEST(GeometryMeasures, PointAtLengthWalksTheFiguresInOrder)
{
    const Path rectangle = RectanglePath({0, 0, 100, 50});
    struct Case {
        double distance;
        Point point, tangent;
    } const cases[] = {
        {-5, {0, 0}, {1, 0}},
        {120, {100, 20}, {0, 1}},
        {290, {0, 10}, {0, -1}},
        {400, {0, 0}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance);
        PointAndTangent at{};
        ASSERT_TRUE(PointAtLength(rectangle, c.distance, 0.25, at));
        EXPECT_NEAR(at.point.x, c.point.x, 1e-9);
        EXPECT_NEAR(at.point.y, c.point.y, 1e-9);
        EXPECT_NEAR(at.tangent.x, c.tangent.x, 1e-9);
        EXPECT_NEAR(at.tangent.y, c.tangent.y, 1e-9);
    }
    PointAndTangent at{};
    EXPECT_FALSE(PointAtLength(Path{}, 1, 0.25, at));
    ASSERT_TRUE(PointAtLength(OneFigure({3, 4}, {Line{{3, 4}}}, true), 1, 0.25, at));
    EXPECT_EQ(at.point.x, 3);
    EXPECT_EQ(at.tangent.x, 1);
}

TEST(GeometryMeasures, ContainsPointsWithinTheTolerance)
{
    const Path circle = Circle(0, 0, 10);
    struct Case {
        Point point;
        double tolerance;
        bool inside;
    } const cases[] = {
        {{0, 0}, 0.25, true}, {{9.9, 0}, 0.25, true}, {{10.2, 0}, 0.25, true},
        {{10.2, 0}, 0.1, false}, {{11, 0}, 0.25, false}, {{7.3, 7.3}, 0.25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(FillContains(circle, c.point, c.tolerance), c.inside);
    }
    Path rings = GroupPath(FillMode::Alternate, {Circle(0, 0, 20), Circle(0, 0, 10)});
    EXPECT_FALSE(FillContains(rings, {0, 0}, 0.25));
    rings.fill = FillMode::Winding;
    EXPECT_TRUE(FillContains(rings, {0, 0}, 0.25));

    const Path line = OneFigure({0, 0}, {Line{{100, 0}}}, false);
    EXPECT_TRUE(StrokeContains(line, {50, 4.9}, 10, FlatStroke, 0.01));
    EXPECT_FALSE(StrokeContains(line, {50, 5.5}, 10, FlatStroke, 0.01));
    EXPECT_FALSE(StrokeContains(line, {103, 0}, 10, FlatStroke, 0.01));
    auto square = FlatStroke;
    square.endCap = StandIn::D2D::Stroke::Cap::Square;
    EXPECT_TRUE(StrokeContains(line, {103, 0}, 10, square, 0.01));
}

TEST(GeometryMeasures, TheSharpestJoinIsFoundBetweenSegments)
{
    struct Case {
        const char* name;
        Path path;
        double angle;
    } const cases[] = {
        {"ellipse", EllipsePath({{0, 0}, 30, 20}), Pi},
        {"rectangle", RectanglePath({0, 0, 10, 5}), Pi / 2},
        {"rounded rectangle", RoundedRectanglePath({0, 0, 10, 5}, 2, 1), Pi},
        {"arc", ArcPath({0, 0}, {{10, 0}, 5, 5, 0, true, false}), Pi},
        {"triangle", OneFigure({0, 0}, {Line{{10, 0}}, Line{{0, 10}}}, true), Pi / 4},
        {"reversal", OneFigure({0, 0}, {Line{{10, 0}}, Line{{5, 0}}}, false), 0},
        {"closing point of a polyline that repeats its start",
         OneFigure({0, 0}, {Line{{0, 0}}, Line{{10, 0}}, Line{{10, 10}}}, true), Pi / 4},
        {"arc running on into a line", OneFigure({0, 0}, {Arc{{10, 0}, 5, 5, 0, true, false}, Line{{10, 10}}}, false), Pi},
        {"arc turning into a line", OneFigure({0, 0}, {Arc{{10, 0}, 5, 5, 0, true, false}, Line{{20, 0}}}, false), Pi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(SharpestJoin(c.path), c.angle, 1e-9);
    }
    // No join across an unstroked segment.
    Path gap = OneFigure({0, 0}, {Line{{10, 0}}, Line{{0, 1}}, Line{{10, 1}}}, false);
    gap.figures.front().segments[1].stroked = false;
    EXPECT_NEAR(SharpestJoin(gap), Pi, 1e-9);
}

TEST(GeometryMeasures, UnstrokedSegmentsSplitTheStroke)
{
    // A closed square with its right side unstroked strokes as one open run from (10, 10) round to (10, 0).
    Path square = RectanglePath({0, 0, 10, 10});
    Figure& figure = square.figures.front();
    figure.segments[1].stroked = false;
    const std::vector<Figure> pieces = StrokedPieces(figure);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_FALSE(pieces.front().closed);
    EXPECT_EQ(pieces.front().start.x, 10);
    EXPECT_EQ(pieces.front().start.y, 10);
    ASSERT_EQ(pieces.front().segments.size(), 3u);
    EXPECT_EQ(EndOf(pieces.front().segments.back().curve).x, 10);
    EXPECT_EQ(EndOf(pieces.front().segments.back().curve).y, 0);
    EXPECT_NEAR(Length(square, 0.25), 40, 1e-9);

    figure.closed = false;
    figure.segments[0].stroked = false;
    EXPECT_EQ(StrokedPieces(figure).size(), 1u);
    EXPECT_EQ(StrokedPieces(figure).front().start.y, 10);
}

double TriangleArea(const Triangle& t)
{
    return std::abs((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.c.x - t.a.x) * (t.b.y - t.a.y)) / 2;
}

TEST(GeometrySimplification, TessellationCoversTheFilledAreaOnce)
{
    const std::vector<Triangle> square = Tessellated(RectanglePath({0, 0, 10, 20}), 0.25);
    EXPECT_EQ(square.size(), 2u);
    Path rings = GroupPath(FillMode::Alternate, {Circle(0, 0, 20), Circle(0, 0, 10)});
    Path bow = OneFigure({0, 0}, {Line{{10, 10}}, Line{{10, 0}}, Line{{0, 10}}}, true);
    for (const Path& path : {RectanglePath({0, 0, 10, 20}), Circle(5, 5, 30), rings, bow}) {
        double covered = 0;
        for (const Triangle& triangle : Tessellated(path, 0.25))
            covered += TriangleArea(triangle);
        EXPECT_NEAR(covered, Area(path, 0.25), 1e-6 * std::max(1.0, covered));
    }
    rings.fill = FillMode::Winding;
    double covered = 0;
    for (const Triangle& triangle : Tessellated(rings, 0.01))
        covered += TriangleArea(triangle);
    EXPECT_NEAR(covered, 400 * Pi, 0.5);
}

TEST(GeometrySimplification, SimplifyKeepsFiguresWithCubicsOrLines)
{
    const Path ellipse = EllipsePath({{0, 0}, 30, 20});
    const Path cubics = Simplify(ellipse, Simplification::CubicsAndLines, 0.25);
    ASSERT_EQ(cubics.figures.size(), 1u);
    for (const Segment& segment : cubics.figures.front().segments)
        EXPECT_TRUE(std::holds_alternative<Cubic>(segment.curve));
    EXPECT_NEAR(Area(cubics, 0.001), 600 * Pi, 0.001 * 600 * Pi);

    const Path quadratic = OneFigure({0, 0}, {Quadratic{{50, 100}, {100, 0}}}, true);
    EXPECT_NEAR(Area(Simplify(quadratic, Simplification::CubicsAndLines, 0.25), 0.001), 2.0 / 3 * 100 * 50, 0.1);

    const Path lines = Simplify(ellipse, Simplification::Lines, 0.25);
    for (const Segment& segment : lines.figures.front().segments)
        EXPECT_TRUE(std::holds_alternative<Line>(segment.curve));
    EXPECT_NEAR(Area(lines, 0.25), Area(ellipse, 0.25), 1e-9);
}

TEST(GeometrySimplification, OutlineAndWidenGiveFiguresThatDoNotCross)
{
    // Two overlapping squares under the winding rule: one outline of 100 + 100 - 25.
    Path squares = GroupPath(FillMode::Winding, {RectanglePath({0, 0, 10, 10}), RectanglePath({5, 5, 15, 15})});
    const Path outline = Outline(squares, 0.25);
    EXPECT_EQ(outline.figures.size(), 1u);
    EXPECT_NEAR(Area(outline, 0.25), 175, 1e-6);
    squares.fill = FillMode::Alternate;
    EXPECT_NEAR(Area(Outline(squares, 0.25), 0.25), 150, 1e-6);

    const Path line = OneFigure({0, 0}, {Line{{100, 0}}}, false);
    EXPECT_NEAR(Area(Widen(line, 10, FlatStroke, {}, 0.25), 0.25), 1000, 1e-6);
    // The pen is transformed with the geometry.
    EXPECT_NEAR(Area(Widen(line, 10, FlatStroke, {2, 0, 0, 2, 0, 0}, 0.25), 0.25), 4000, 1e-6);
}

} // namespace
