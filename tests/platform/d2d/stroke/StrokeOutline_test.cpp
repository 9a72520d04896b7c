#include "d2d/src/geometry/Clipping.h"
#include "d2d/src/stroke/StrokeOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

using namespace StandIn::D2D::Stroke;
using StandIn::D2D::Point;
using StandIn::D2D::Polygon;
using StandIn::D2D::Geometry::FillMode;

constexpr double Pi = std::numbers::pi;
constexpr double Width = 10;
constexpr double Half = Width / 2;
constexpr double FineTolerance = 0.001;
constexpr double AreaTolerance = 0.05;
constexpr double DotsTolerance = 0.2; // five circles flattened within the fine tolerance

struct Box {
    double left = std::numeric_limits<double>::infinity(), top = left, right = -left, bottom = -left;
};

struct Stroked {
    double area;
    Box bounds;
};

Style Solid(Cap start, Cap end, Join join = Join::Miter, double miterLimit = 10)
{
    return {start, end, Cap::Flat, join, miterLimit, {}, 0};
}

Style Dashed(std::vector<double> dashes, double offset, Cap start, Cap end, Cap dash)
{
    return {start, end, dash, Join::Miter, 10, std::move(dashes), offset};
}

// The area of the outline's nonzero union and its bounds; every piece must be finite and wound one way.
Stroked Stroke(const std::vector<FlatFigure>& figures, const Style& style)
{
    const auto polygons = StrokedArea(figures, Width, style, FineTolerance);
    Box bounds;
    for (const auto& polygon : polygons) {
        EXPECT_GT(StandIn::D2D::Geometry::SignedArea(polygon), 0);
        for (Point point : polygon) {
            EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
            bounds = {std::min(bounds.left, point.x), std::min(bounds.top, point.y), std::max(bounds.right, point.x),
                      std::max(bounds.bottom, point.y)};
        }
    }
    return {StandIn::D2D::Geometry::SignedArea(StandIn::D2D::Geometry::Simplified(polygons, FillMode::Winding)), bounds};
}

const FlatFigure Horizontal100{{{0, 0}, {100, 0}}, false};

TEST(StrokeOutline, CapsAddTheirAreaAtTheirEnds)
{
    struct Case {
        Cap start, end;
        double area, left, right;
    } const cases[] = {
        {Cap::Flat, Cap::Flat, 1000, 0, 100},
        {Cap::Square, Cap::Square, 1100, -5, 105},
        {Cap::Round, Cap::Round, 1000 + 25 * Pi, -5, 105},
        {Cap::Triangle, Cap::Triangle, 1050, -5, 105},
        {Cap::Square, Cap::Flat, 1050, -5, 100},
        {Cap::Flat, Cap::Triangle, 1025, 0, 105},
        {Cap::Round, Cap::Triangle, 1000 + 12.5 * Pi + 25, -5, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "caps " << static_cast<int>(c.start) << ", " << static_cast<int>(c.end));
        const Stroked stroked = Stroke({Horizontal100}, Solid(c.start, c.end));
        EXPECT_NEAR(stroked.area, c.area, AreaTolerance);
        EXPECT_NEAR(stroked.bounds.left, c.left, FineTolerance);
        EXPECT_NEAR(stroked.bounds.right, c.right, FineTolerance);
        EXPECT_NEAR(stroked.bounds.top, -Half, 1e-9);
        EXPECT_NEAR(stroked.bounds.bottom, Half, 1e-9);
    }
}

TEST(StrokeOutline, RepeatedPointsAndStrayValuesAreSkipped)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FlatFigure figure{{{0, 0}, {0, 0}, {50, 0}, {nan, 3}, {50, 0}, {100, 0}, {100, 0}}, false};
    EXPECT_NEAR(Stroke({figure}, Solid(Cap::Square, Cap::Round)).area, 1050 + 12.5 * Pi, AreaTolerance);
    EXPECT_TRUE(StrokedArea({figure}, 0, Solid(Cap::Square, Cap::Square), 0.25).empty());
    EXPECT_TRUE(StrokedArea({figure}, nan, Solid(Cap::Square, Cap::Square), 0.25).empty());
}

// The join's area beyond the bevel, for a turn whose outer normals lie 2a apart.
double MiterBeyondBevel(double a) { return Half * Half * std::pow(std::sin(a), 3) / std::cos(a); }
double RoundBeyondBevel(double a) { return Half * Half * (a - std::sin(a) * std::cos(a)); }
double ClippedBeyondBevel(double a, double limit)
{
    const double tip = Half / std::cos(a);
    const double cut = (tip - limit * Half) / (tip - Half * std::cos(a));
    return MiterBeyondBevel(a) * (1 - cut * cut);
}

FlatFigure Turning(double degrees)
{
    const double turn = degrees * Pi / 180;
    return {{{0, 0}, {100, 0}, {100 + 100 * std::cos(turn), 100 * std::sin(turn)}}, false};
}

TEST(StrokeOutline, JoinsCoverTheirAnalyticAreaBeyondTheBevel)
{
    struct Case {
        double turn; // degrees
        Join join;
        double limit;
        double beyondBevel;
    } const cases[] = {
        {90, Join::Miter, 10, MiterBeyondBevel(Pi / 4)},
        {90, Join::Miter, 1, ClippedBeyondBevel(Pi / 4, 1)},
        {90, Join::Miter, 0.5, ClippedBeyondBevel(Pi / 4, 1)}, // a limit below 1 acts as 1
        {90, Join::MiterOrBevel, 1.5, MiterBeyondBevel(Pi / 4)},
        {90, Join::MiterOrBevel, 1.4, 0},
        {90, Join::Round, 10, RoundBeyondBevel(Pi / 4)},
        {-150, Join::Miter, 10, MiterBeyondBevel(75 * Pi / 180)},
        {-150, Join::Miter, 2, ClippedBeyondBevel(75 * Pi / 180, 2)},
        {-150, Join::MiterOrBevel, 2, 0},
        {-150, Join::MiterOrBevel, 4, MiterBeyondBevel(75 * Pi / 180)},
        {-150, Join::Round, 10, RoundBeyondBevel(75 * Pi / 180)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn << ", join " << static_cast<int>(c.join) << ", limit "
                                        << c.limit);
        const FlatFigure figure = Turning(c.turn);
        const double bevel = Stroke({figure}, Solid(Cap::Flat, Cap::Flat, Join::Bevel)).area;
        const double joined = Stroke({figure}, Solid(Cap::Flat, Cap::Flat, c.join, c.limit)).area;
        EXPECT_NEAR(joined - bevel, c.beyondBevel, AreaTolerance);
    }
    EXPECT_NEAR(Stroke({Turning(90)}, Solid(Cap::Flat, Cap::Flat, Join::Bevel)).area, 1987.5, AreaTolerance);
}

TEST(StrokeOutline, AClippedMiterIsCutAtTheLimitFromTheJoinPoint)
{
    // A right-angle turn at (100, 0) to +y: the miter reaches out along (1, -1).
    const Stroked clipped = Stroke({Turning(90)}, Solid(Cap::Flat, Cap::Flat, Join::Miter, 1.2));
    const double cut = 1.2 * Half / std::sqrt(2.0); // the cut line's distance along each axis
    EXPECT_NEAR(clipped.bounds.right, 105, 1e-9);
    EXPECT_NEAR(clipped.bounds.top, -Half, 1e-9);
    EXPECT_NEAR(clipped.area, 1975 + 25 - std::pow(2 * Half - 2 * cut, 2) / 2, AreaTolerance);
}

TEST(StrokeOutline, ClosedFiguresJoinAcrossTheirStartAndHaveNoCaps)
{
    const FlatFigure square{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true};
    EXPECT_NEAR(Stroke({square}, Solid(Cap::Square, Cap::Round)).area, 110 * 110 - 90 * 90, AreaTolerance);
    EXPECT_NEAR(Stroke({square}, Solid(Cap::Round, Cap::Round, Join::Bevel)).area, 4000 - 4 * 12.5, AreaTolerance);
    FlatFigure repeatedClose = square;
    repeatedClose.points.push_back({0, 0});
    EXPECT_NEAR(Stroke({repeatedClose}, Solid(Cap::Flat, Cap::Flat)).area, 4000, AreaTolerance);
}

TEST(StrokeOutline, DashesCoverTheirFractionFromTheOffset)
{
    const FlatFigure line110{{{0, 0}, {110, 0}}, false};
    struct Case {
        std::vector<double> dashes;
        double offset;
        double covered; // length along the line
        double left, right;
    } const cases[] = {
        {{20, 30}, 0, 50, 0, 110},   // [0,20] [50,70] [100,110]
        {{20, 30}, 10, 50, 0, 110},  // [0,10] [40,60] [90,110]
        {{20, 30}, 35, 40, 15, 85},    // [15,35] [65,85]
        {{20, 30}, -10, 40, 10, 80},   // [10,30] [60,80], [110,110] empty
        {{20, 30, 10}, 0, 60, 0, 110}, // odd, so 20 on 30 off 10 on 20 off 30 on: [0,20] [50,60] [80,110]
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", " << c.dashes.size() << " lengths");
        const Stroked stroked = Stroke({line110}, Dashed(c.dashes, c.offset, Cap::Flat, Cap::Flat, Cap::Flat));
        EXPECT_NEAR(stroked.area, c.covered * Width, AreaTolerance);
        EXPECT_NEAR(stroked.bounds.left, c.left, 1e-9);
        EXPECT_NEAR(stroked.bounds.right, c.right, 1e-9);
    }
}

// Dashes finer than the tolerance, or more than can be laid out, stroke solid at the pattern's coverage,
// so that a tiny pattern neither hangs nor exhausts memory.
TEST(StrokeOutline, DashesTooFineToLayOutKeepTheirCoverage)
{
    struct Case {
        const char* name;
        FlatFigure figure;
        std::vector<double> dashes;
        double length;
    } const cases[] = {
        {"under the tolerance", Horizontal100, {FineTolerance / 8, FineTolerance / 8}, 100},
        {"too many", {{{0, 0}, {1e9, 0}}, false}, {1, 3}, 1e9},
        {"at the float granularity", {{{1e6, 0}, {1e6 + 100, 0}}, false}, {1e-12, 3e-12}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double on = c.dashes[0] / (c.dashes[0] + c.dashes[1]);
        const auto polygons = StrokedArea({c.figure}, Width, Dashed(c.dashes, 0, Cap::Flat, Cap::Flat, Cap::Flat), FineTolerance);
        const double area = StandIn::D2D::Geometry::SignedArea(StandIn::D2D::Geometry::Simplified(polygons, FillMode::Winding));
        EXPECT_NEAR(area / (c.length * Width), on, 1e-6);
    }
}

TEST(StrokeOutline, OnlyInnerDashEndsTakeTheDashCap)
{
    // Dashes [0,20] and [50,70]: the figure's start takes the square start cap, the rest triangles.
    const Stroked gapAtEnd = Stroke({Horizontal100}, Dashed({20, 30}, 0, Cap::Square, Cap::Round, Cap::Triangle));
    EXPECT_NEAR(gapAtEnd.area, 400 + 50 + 3 * 25, AreaTolerance);
    EXPECT_NEAR(gapAtEnd.bounds.left, -5, 1e-9);
    EXPECT_NEAR(gapAtEnd.bounds.right, 75, 1e-9);

    const FlatFigure line70{{{0, 0}, {70, 0}}, false};
    const Stroked dashAtEnd = Stroke({line70}, Dashed({20, 30}, 0, Cap::Square, Cap::Round, Cap::Triangle));
    EXPECT_NEAR(dashAtEnd.area, 400 + 50 + 2 * 25 + 12.5 * Pi, AreaTolerance);
    EXPECT_NEAR(dashAtEnd.bounds.right, 75, FineTolerance);
}

TEST(StrokeOutline, DashesRunOnThroughJoinsAndTheClosingPoint)
{
    const FlatFigure square{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true};
    // Each dash covers 25 on either side of a corner, the one at the start across the closing point;
    // each, mitered there, covers 2 * 25 * 10 + 25.
    EXPECT_NEAR(Stroke({square}, Dashed({50, 50}, 25, Cap::Round, Cap::Round, Cap::Flat)).area, 4 * 525 - 4 * 25,
                AreaTolerance);
    // A dash longer than the figure strokes it as closed.
    EXPECT_NEAR(Stroke({square}, Dashed({1000, 10}, 0, Cap::Round, Cap::Round, Cap::Round)).area, 4000,
                AreaTolerance);
}

TEST(StrokeOutline, ZeroLengthDashesShowTheirDashCap)
{
    // Dots at 0, 20, ..., 100: the two at the ends have the flat figure caps on their outer side.
    EXPECT_NEAR(Stroke({Horizontal100}, Dashed({0, 20}, 0, Cap::Flat, Cap::Flat, Cap::Round)).area, 5 * 25 * Pi,
                DotsTolerance);
    EXPECT_NEAR(Stroke({Horizontal100}, Dashed({0, 20}, 0, Cap::Flat, Cap::Flat, Cap::Flat)).area, 0, AreaTolerance);

    // One square dot at 50 along a diagonal, turned with it.
    const double s = 100 / std::sqrt(2.0);
    const FlatFigure diagonal{{{0, 0}, {s, s}}, false};
    const Stroked dot = Stroke({diagonal}, Dashed({0, 1000}, -50, Cap::Flat, Cap::Flat, Cap::Square));
    EXPECT_NEAR(dot.area, 100, AreaTolerance);
    EXPECT_NEAR(dot.bounds.left, 50 / std::sqrt(2.0) - Half * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(dot.bounds.right, 50 / std::sqrt(2.0) + Half * std::sqrt(2.0), 1e-9);
}

TEST(StrokeOutline, AFigureOfZeroLengthShowsItsCapsAlongX)
{
    struct Case {
        std::vector<Point> points;
        bool closed;
        Cap start, end;
        double area;
    } const cases[] = {
        {{{3, 4}}, false, Cap::Round, Cap::Round, 25 * Pi},
        {{{3, 4}, {3, 4}}, false, Cap::Square, Cap::Square, 100},
        {{{3, 4}}, false, Cap::Triangle, Cap::Triangle, 50},
        {{{3, 4}}, false, Cap::Square, Cap::Flat, 50},
        {{{3, 4}}, false, Cap::Flat, Cap::Flat, 0},
        {{{3, 4}, {3, 4}}, true, Cap::Round, Cap::Round, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points.size() << " points, caps " << static_cast<int>(c.start));
        EXPECT_NEAR(Stroke({{c.points, c.closed}}, Solid(c.start, c.end)).area, c.area, AreaTolerance);
    }
    const Stroked square = Stroke({{{{3, 4}}, false}}, Solid(Cap::Square, Cap::Square));
    EXPECT_NEAR(square.bounds.left, -2, 1e-9);
    EXPECT_NEAR(square.bounds.bottom, 9, 1e-9);
}

TEST(StrokeOutline, RoundPartsStayWithinTheTolerance)
{
    // A round dot is two half circles, each an arc closed by its diameter.
    const auto halves = StrokedArea({{{{0, 0}}, false}}, Width, Solid(Cap::Round, Cap::Round), 0.25);
    ASSERT_EQ(halves.size(), 2u);
    for (const auto& half : halves) {
        EXPECT_GT(half.size(), 3u);
        for (size_t i = 1; i < half.size(); ++i) {
            const Point a = half[i - 1], b = half[i];
            EXPECT_NEAR(std::hypot(b.x, b.y), Half, 1e-9);
            EXPECT_LE(Half - std::hypot((a.x + b.x) / 2, (a.y + b.y) / 2), 0.25);
        }
    }
}

} // namespace
