// Strokes limited to a window: segments from far outside meet it where they should, only the dashes it
// can show are laid out, in the phase they have on the whole figure, and closed figures cut by it
// still join across their start.
#include "d2d/src/stroke/StrokeOutline.h"
#include "d2d/src/stroke/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace StandIn::D2D::Stroke;
using StandIn::D2D::Point;
using StandIn::D2D::Polygon;

constexpr Affine Identity{1, 0, 0, 1, 0, 0};
constexpr Rect Target{0, 0, 64, 64};

// A case's test is named by the case.
template <class Case>
std::string NameOf(const testing::TestParamInfo<Case>& param)
{
    return param.param.name;
}

struct SegmentCase {
    const char* name;
    Point from, to;
    bool hit;
    Point in, out; // where it enters and leaves the target
};

class ClippedSegments : public testing::TestWithParam<SegmentCase> {};

TEST_P(ClippedSegments, MeetTheWindowWhereTheLineDoes)
{
    const SegmentCase& c = GetParam();
    Point a = c.from, b = c.to;
    ASSERT_EQ(ClipSegment(a, b, Target), c.hit);
    if (!c.hit)
        return;
    EXPECT_NEAR(a.x, c.in.x, 1e-9);
    EXPECT_NEAR(a.y, c.in.y, 1e-9);
    EXPECT_NEAR(b.x, c.out.x, 1e-9);
    EXPECT_NEAR(b.y, c.out.y, 1e-9);
}

const SegmentCase segmentCases[] = {
    {"HorizontalAcross1e30", {-1e30, 32}, {1e30, 32}, true, {0, 32}, {64, 32}},
    {"DiagonalAcross1e30", {-1e30, -1e30}, {1e30, 1e30}, true, {0, 0}, {64, 64}},
    {"DiagonalAcross1e15", {-1e15, -1e15}, {1e15, 1e15}, true, {0, 0}, {64, 64}},
    {"DiagonalFrom1e7", {-1e7, -1e7}, {56, 56}, true, {0, 0}, {56, 56}},
    {"TiltedAcross1e15", {-1e15, 0}, {1e15, 64}, true, {0, 32}, {64, 32}},
    // A slope of a third, whose crossings fall between the doubles a plain interpolation reaches.
    {"ShallowFrom3e15", {-3e15 + 1, -1e15 + 32}, {3e15 + 1, 1e15 + 32}, true, {0, 32 - 1.0 / 3}, {64, 53}},
    {"SteepAcross1e30", {-16, -1e30}, {48, 1e30}, true, {16, 0}, {16, 64}},
    {"InsideUntouched", {10, 20}, {30, 40}, true, {10, 20}, {30, 40}},
    {"AboveMisses", {-1e30, -5}, {1e30, -5}, false, {}, {}},
    {"JustPastTheCornerMisses", {-1e15, 1e15 - 10}, {1e15, -1e15 - 10}, false, {}, {}},
    {"JustInsideTheCornerHits", {-1e15, 1e15 + 10}, {1e15, -1e15 + 10}, true, {0, 10}, {10, 0}},
};

INSTANTIATE_TEST_SUITE_P(FarEnds, ClippedSegments, testing::ValuesIn(segmentCases),
                         NameOf<SegmentCase>);

using Polygons = std::vector<std::vector<Point>>;

// Whether a point lies inside one of the convex, counter-clockwise pieces of an outline.
bool Covered(const Polygons& polygons, Point p)
{
    return std::any_of(polygons.begin(), polygons.end(), [&](const std::vector<Point>& polygon) {
        for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const Point a = polygon[j], b = polygon[i];
            if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0)
                return false;
        }
        return true;
    });
}

Style Dashes(std::vector<double> dashes, double offset)
{
    return {Cap::Flat, Cap::Flat, Cap::Flat, Join::Miter, 10, std::move(dashes), offset};
}

// The window around the target, as far as a 10-wide stroke with miters of 10 reaches.
const Window Around{Identity, Identity, {-60, -60, 124, 124}};

TEST(WindowedStrokes, LayOutOnlyTheDashesTheWindowShowsInTheirPhase)
{
    // Dashes of 1 on, 1 off along two million units, the figure starting half a unit before a period:
    // the dashes run from 2k - 0.5 to 2k + 0.5.
    const FlatFigure line{{{-1e6 - 0.5, 32}, {1e6, 32}}, false};
    const Polygons outline = StrokedArea({line}, 1, Dashes({1, 1}, 0), 0.01, &Around);
    ASSERT_FALSE(outline.empty());
    EXPECT_LE(outline.size(), 95u); // the 184 units of the window, one dash every 2
    for (const auto& polygon : outline) {
        const auto [least, most] = std::minmax_element(polygon.begin(), polygon.end(),
                                                       [](Point a, Point b) { return a.x < b.x; });
        if (least->x <= Around.area.left || most->x >= Around.area.right)
            continue;
        EXPECT_NEAR(std::remainder(least->x + 0.5, 2), 0, 1e-6) << least->x;
        EXPECT_NEAR(most->x - least->x, 1, 1e-6) << least->x;
    }
    EXPECT_TRUE(Covered(outline, {0.25, 32}));
    EXPECT_FALSE(Covered(outline, {1, 32}));
}

// A segment of 531 wholly outside the window, then one along y = 32 from x = -1000.5: along the
// figure, x lies 1531.5 + x from the start, so the dashes of 1 on, 1 off run from 2k + 0.5 to 2k + 1.5.
TEST(WindowedStrokes, KeepThePhaseThatTheSegmentsCutAwaySet)
{
    const FlatFigure bent{{{-1000.5, -499}, {-1000.5, 32}, {1e6, 32}}, false};
    const Polygons outline = StrokedArea({bent}, 1, Dashes({1, 1}, 0), 0.01, &Around);
    for (const double x : {0.75, 1.25, 2.75, 60.75})
        EXPECT_TRUE(Covered(outline, {x, 32})) << x;
    for (const double x : {0.25, 1.75, 2.25, 60.25})
        EXPECT_FALSE(Covered(outline, {x, 32})) << x;
}

TEST(WindowedStrokes, ShowNothingOfAFigureOutsideTheWindow)
{
    const FlatFigure far{{{-1e30, -200}, {1e30, -200}}, false};
    EXPECT_TRUE(StrokedArea({far}, 10, Dashes({}, 0), 0.01, &Around).empty());
    const FlatFigure dot{{{500, 500}}, false};
    const Style round{Cap::Round, Cap::Round, Cap::Flat, Join::Miter, 10, {}, 0};
    EXPECT_TRUE(StrokedArea({dot}, 10, round, 0.01, &Around).empty());
}

// A rectangle from the target to a million units away, 10 wide: its start, the corner (0, 0), lies in
// the window, so the stretch that comes back to it and the one that leaves it meet in a miter.
TEST(WindowedStrokes, JoinAClosedFigureAcrossItsStartWhereTheWindowCutsIt)
{
    const FlatFigure rectangle{{{0, 0}, {1e6, 0}, {1e6, 64}, {0, 64}}, true};
    const Point miterCorner{-4.9, -4.9};
    struct Case {
        const char* name;
        Style style;
    } const cases[] = {
        {"solid", Dashes({}, 0)},
        // 6 on, 2 off from 2 into the pattern: the perimeter is a whole number of periods, so a dash
        // runs through the start.
        {"dashed", Dashes({6, 2}, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Polygons outline = StrokedArea({rectangle}, 10, c.style, 0.01, &Around);
        EXPECT_TRUE(Covered(outline, miterCorner));
        EXPECT_TRUE(Covered(outline, {2, 62}));
    }
    // From 6 into the pattern the start falls in a gap: no join, and the dashes leave it flat.
    const Polygons gapped = StrokedArea({rectangle}, 10, Dashes({6, 2}, 6), 0.01, &Around);
    EXPECT_FALSE(Covered(gapped, miterCorner));
    EXPECT_TRUE(Covered(gapped, {3, 0}));
    EXPECT_FALSE(Covered(gapped, {1, -1}));
}

} // namespace
