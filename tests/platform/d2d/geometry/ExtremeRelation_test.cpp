// Relations and combinations at sizes far beyond the target: decided in double precision, and read
// from the edges alone wherever the edges show them.
#include "GeometryTest.h"

#include "d2d/src/geometry/Combination.h"
#include "d2d/src/geometry/EdgeRelation.h"
#include "d2d/src/geometry/Flattening.h"
#include "d2d/src/geometry/Measures.h"
#include "d2d/src/geometry/Orientation.h"
#include "d2d/src/geometry/Relation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace GeometryTest;

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double Slack = 0.25e-3; // what the relations ignore at the default tolerance

Path Polygonal(const std::vector<Point>& points, FillMode fill = FillMode::Alternate)
{
    std::vector<Curve> lines;
    for (size_t i = 1; i < points.size(); ++i)
        lines.push_back(Line{points[i]});
    Path path = OneFigure(points.front(), lines, true);
    path.fill = fill;
    return path;
}

// The star through every second corner of a regular pentagon round (100, 100), its tip at the top.
std::vector<Point> Pentagram()
{
    std::vector<Point> points;
    for (int k = 0; k < 5; ++k) {
        const double angle = (-90.0 + 144.0 * k) * Pi / 180;
        points.push_back({100 + 80 * std::cos(angle), 100 + 80 * std::sin(angle)});
    }
    return points;
}

struct OrientationCase {
    std::string name;
    Point a, b, c;
    int side;
};

// Parameters print as their names.
void PrintTo(const OrientationCase& c, std::ostream* os) { *os << c.name; }

std::string OrientationName(const testing::TestParamInfo<OrientationCase>& info) { return info.param.name; }

class ExactOrientation : public testing::TestWithParam<OrientationCase> {};

TEST_P(ExactOrientation, SeesPointsNearALineWhateverTheSizes)
{
    const OrientationCase& c = GetParam();
    EXPECT_EQ(Orientation(c.a, c.b, c.c), c.side);
    // The same line run backwards puts the point on the other side.
    EXPECT_EQ(Orientation(c.b, c.a, c.c), -c.side);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ExactOrientation,
    testing::Values(OrientationCase{"SmallAbove", {0, 0}, {10, 10}, {5, 6}, 1},
                    OrientationCase{"SmallBelow", {0, 0}, {10, 10}, {5, 4}, -1},
                    OrientationCase{"DiagonalOf1e30Through8", {-1e30, -1e30}, {1e30, 1e30}, {8, 8}, 0},
                    OrientationCase{"DiagonalOf1e30Above8", {-1e30, -1e30}, {1e30, 1e30}, {8, 8.000001}, 1},
                    OrientationCase{"DiagonalOf1e30Below8", {-1e30, -1e30}, {1e30, 1e30}, {8, 7.999999}, -1},
                    OrientationCase{"OnALineOfMixedSizes", {1, 1e15}, {3, 3e15}, {2, 2e15}, 0}),
    OrientationName);

struct RelationCase {
    std::string name;
    Rectangle rectangle;
    Path other;
    Relation relation;
    bool byEdges; // the edges alone decide it
};

// Parameters print as their names.
void PrintTo(const RelationCase& c, std::ostream* os) { *os << c.name; }

std::string RelationName(const testing::TestParamInfo<RelationCase>& info) { return info.param.name; }

class RectangleRelation : public testing::TestWithParam<RelationCase> {};

TEST_P(RectangleRelation, HoldsAtAnySize)
{
    const RelationCase& c = GetParam();
    EXPECT_EQ(Compare(RectanglePath(c.rectangle), c.other, 0.25), c.relation);
    // Asked the other way round, the answer turns with it.
    const Relation swapped = c.relation == Relation::Contains      ? Relation::IsContained
                             : c.relation == Relation::IsContained ? Relation::Contains
                                                                   : c.relation;
    EXPECT_EQ(Compare(c.other, RectanglePath(c.rectangle), 0.25), swapped);
    const Relation edges = RelationByEdges(c.rectangle, FilledPolygons(c.other, 0.25), c.other.fill, Slack);
    EXPECT_EQ(edges, c.byEdges ? c.relation : Relation::Unknown);
}

const Rectangle Region{8, 8, 56, 56};

INSTANTIATE_TEST_SUITE_P(
    Polygons, RectangleRelation,
    testing::Values(
        RelationCase{"SquareOf1e30AroundTheRegion", Region,
                     Polygonal({{-1e30, -1e30}, {1e30, -1e30}, {1e30, 1e30}, {-1e30, 1e30}}), Relation::IsContained, true},
        // Cut at 1e12, this wedge's upper edge would pass through the region instead of above it.
        RelationCase{"WedgeOf1e14PassingAboveTheRegion", Region,
                     Polygonal({{-1e14, 0}, {1e12, 100}, {1e12, -1e14}}), Relation::IsContained, true},
        RelationCase{"WedgeOf1e14CrossingTheRegion", Region, Polygonal({{-1e14, 0}, {1e12, 50.5}, {1e12, -1e14}}),
                     Relation::Overlap, true},
        // Rounded, the diagonal of 1e30 would pass through every corner of the region.
        RelationCase{"HalfASquareOf1e30CutThroughTheRegion", Region,
                     Polygonal({{-1e30, -1e30}, {1e30, 1e30}, {1e30, -1e30}}), Relation::Overlap, true},
        RelationCase{"TriangleFarOutAt1e30", Region, Polygonal({{1e30, 1e30}, {2e30, 1e30}, {1e30, 2e30}}),
                     Relation::Disjoint, true},
        RelationCase{"RegionOf1e30AroundATriangle", {-1e30, -1e30, 1e30, 1e30},
                     Polygonal({{10, 10}, {20, 10}, {15, 20}}), Relation::Contains, true},
        RelationCase{"InfiniteRegionAroundATriangle", {-Infinity, -Infinity, Infinity, Infinity},
                     Polygonal({{10, 10}, {20, 10}, {15, 20}}), Relation::Contains, true},
        RelationCase{"InfiniteRegionAroundASquareOf1e30", {-Infinity, -Infinity, Infinity, Infinity},
                     Polygonal({{-1e30, -1e30}, {1e30, -1e30}, {1e30, 1e30}, {-1e30, 1e30}}), Relation::Contains, true},
        RelationCase{"HalfPlaneHoldingATriangle", {-Infinity, 0, Infinity, Infinity},
                     Polygonal({{10, 10}, {20, 10}, {15, 20}}), Relation::Contains, true},
        RelationCase{"HalfPlaneCutThroughATriangle", {-Infinity, 0, Infinity, Infinity},
                     Polygonal({{10, -10}, {20, -10}, {15, 20}}), Relation::Overlap, true},
        RelationCase{"SquareBesideTheRegionTouching", {0, 0, 10, 10}, Polygonal({{10, 0}, {20, 0}, {20, 10}, {10, 10}}),
                     Relation::Disjoint, true},
        RelationCase{"PentagramInsideTheRegion", {0, 0, 200, 200}, Polygonal(Pentagram()), Relation::Contains, true},
        RelationCase{"RegionInThePentagramsEmptyMiddle", {90, 90, 110, 110}, Polygonal(Pentagram()),
                     Relation::Disjoint, true},
        RelationCase{"RegionInThePentagramsWoundMiddle", {90, 90, 110, 110},
                     Polygonal(Pentagram(), FillMode::Winding), Relation::IsContained, true},
        RelationCase{"RegionAcrossAnArmsFoot", {97, 72.3, 103, 78.3}, Polygonal(Pentagram()), Relation::Overlap, true},
        // Filled on both sides of the foot: only the areas can tell that the region is wholly inside.
        RelationCase{"RegionAcrossAWoundArmsFoot", {97, 72.3, 103, 78.3}, Polygonal(Pentagram(), FillMode::Winding),
                     Relation::IsContained, false},
        RelationCase{"RegionAcrossTwoSquaresSharedSide", {40, 40, 60, 60},
                     GroupPath(FillMode::Alternate, {Polygonal({{0, 0}, {50, 0}, {50, 100}, {0, 100}}),
                                                     Polygonal({{50, 0}, {100, 0}, {100, 100}, {50, 100}})}),
                     Relation::IsContained, false},
        // The first edges met are sides two squares share, filled on both sides; the areas find the
        // region reaching past the squares.
        RelationCase{"RegionAcrossFourSquaresAndBeyond", {20, 40, 150, 60},
                     GroupPath(FillMode::Alternate, {Polygonal({{0, 0}, {25, 0}, {25, 100}, {0, 100}}),
                                                     Polygonal({{25, 0}, {50, 0}, {50, 100}, {25, 100}}),
                                                     Polygonal({{50, 0}, {75, 0}, {75, 100}, {50, 100}}),
                                                     Polygonal({{75, 0}, {100, 0}, {100, 100}, {75, 100}})}),
                     Relation::Overlap, false},
        // The spike out of the region has no area: the polygon is inside all the same.
        RelationCase{"SquareWithASpikeOutOfTheRegion", {0, 0, 100, 100},
                     Polygonal({{10, 10}, {40, 10}, {40, 40}, {25, 40}, {25, 150}, {25, 40}, {10, 40}}),
                     Relation::Contains, false}),
    RelationName);

// A polygon of random points crosses itself about n^2 / 10 times; its edges still decide it.
std::vector<Point> RandomPoints(int count)
{
    std::uint32_t state = 2463534242u;
    const auto next = [&] {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        return static_cast<double>(state % 100'000) / 500.0;
    };
    std::vector<Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back({next(), next()});
    return points;
}

TEST(EdgeRelation, DecidesARandomPolygonThatCrossesItself)
{
    const std::vector<Polygon> polygons{RandomPoints(1000)};
    struct Case {
        Rectangle rectangle;
        Relation relation;
    } const cases[] = {{{50, 50, 150, 150}, Relation::Overlap},
                       {{500, 500, 600, 600}, Relation::Disjoint},
                       {{-1, -1, 201, 201}, Relation::Contains}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rectangle.left << ", " << c.rectangle.top);
        EXPECT_EQ(RelationByEdges(c.rectangle, polygons, FillMode::Alternate, Slack), c.relation);
    }
}

TEST(ClipperGrid, AreasHoldAtAnySize)
{
    for (const double side : {1.0, 1e6, 1e12, 1e15, 1e30}) {
        SCOPED_TRACE(side);
        const Path square = Polygonal({{-side, -side}, {side, -side}, {side, side}, {-side, side}});
        EXPECT_NEAR(Area(square, 0.25), 4 * side * side, 1e-9 * 4 * side * side);
    }
}

bool AllFinite(const Path& path)
{
    for (const Figure& figure : path.figures) {
        if (!std::isfinite(figure.start.x) || !std::isfinite(figure.start.y))
            return false;
        for (const Segment& segment : figure.segments) {
            const Point to = EndOf(segment.curve);
            if (!std::isfinite(to.x) || !std::isfinite(to.y))
                return false;
        }
    }
    return true;
}

// What the shape clips fill: the exclusive or of a region and a shape that holds it or lies in it.
struct CombinationCase {
    std::string name;
    Path region, shape;
    std::vector<Point> filled, empty;
};

// Parameters print as their names.
void PrintTo(const CombinationCase& c, std::ostream* os) { *os << c.name; }

std::string CombinationName(const testing::TestParamInfo<CombinationCase>& info) { return info.param.name; }

class ExclusiveOr : public testing::TestWithParam<CombinationCase> {};

TEST_P(ExclusiveOr, FillsOneOfTheTwoAtAnySize)
{
    const CombinationCase& c = GetParam();
    Path combined = Combine(c.region, c.shape, CombineMode::Xor, 0.25);
    EXPECT_TRUE(AllFinite(combined));
    for (const FillMode fill : {FillMode::Winding, FillMode::Alternate}) {
        combined.fill = fill;
        for (const Point p : c.filled)
            EXPECT_TRUE(FillContains(combined, p, 1e-6)) << p.x << ", " << p.y;
        for (const Point p : c.empty)
            EXPECT_FALSE(FillContains(combined, p, 1e-6)) << p.x << ", " << p.y;
    }
}

const Path Bow = Polygonal({{10, 10}, {30, 30}, {30, 10}, {10, 30}});

INSTANTIATE_TEST_SUITE_P(
    Clips, ExclusiveOr,
    testing::Values(
        CombinationCase{"InfiniteRegionAroundACircle", RectanglePath({-Infinity, -Infinity, Infinity, Infinity}),
                        Circle(100, 100, 40), {{10, 10}, {1e30, -1e30}, {100, 55}}, {{100, 100}, {100, 65}}},
        CombinationCase{"InfiniteRegionAroundABow", RectanglePath({-Infinity, -Infinity, Infinity, Infinity}), Bow,
                        {{20, 12}, {1e30, 1e30}, {-3e38, 0}}, {{12, 20}, {28, 20}}},
        // A star turns one way all round, yet crosses itself: it goes as its outline.
        CombinationCase{"RegionAroundAWoundPentagram", RectanglePath({0, 0, 200, 200}),
                        Polygonal(Pentagram(), FillMode::Winding), {{5, 5}, {100, 185}}, {{100, 100}, {100, 30}}},
        CombinationCase{"RegionOf1e30AroundABow", RectanglePath({-1e30, -1e30, 1e30, 1e30}), Bow,
                        {{20, 12}, {9e29, -9e29}}, {{12, 20}, {28, 20}}},
        CombinationCase{"RegionInsideASquareOf1e30", RectanglePath(Region),
                        Polygonal({{-1e30, -1e30}, {1e30, -1e30}, {1e30, 1e30}, {-1e30, 1e30}}),
                        {{0, 0}, {9e29, 9e29}}, {{30, 30}, {2e30, 0}}},
        CombinationCase{"RegionInsideAWedgeOf1e14", RectanglePath(Region),
                        Polygonal({{-1e14, 0}, {1e12, 100}, {1e12, -1e14}}), {{30, 80}, {30, 98.5}},
                        {{30, 30}, {30, 99.5}}},
        // Too thin for a grid as coarse as its length allows: the convex triangle is kept as it is.
        CombinationCase{"RegionInsideAThinTriangleOf1e30", RectanglePath(Region),
                        Polygonal({{0, 0}, {60, 0}, {0, 1e30}}), {{4, 4}, {58, 1}, {1, 1e29}}, {{30, 30}, {61, 1}}},
        CombinationCase{"RegionInsideACircleOf1e30", RectanglePath(Region), Circle(32, 32, 1e30),
                        {{0, 0}, {60, 60}, {5e29, 0}}, {{30, 30}}}),
    CombinationName);

} // namespace
