#include "GeometryTest.h"

#include "d2d/src/geometry/Combination.h"
#include "d2d/src/geometry/Measures.h"
#include "d2d/src/geometry/Relation.h"
#include "d2d/src/geometry/Transforming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace GeometryTest;

struct RelationCase {
    std::string name;
    Path first, second;
    Relation relation;
};

std::vector<RelationCase> RelationCases()
{
    const Path square = RectanglePath({0, 0, 100, 100});
    return {
        {"circle inside rectangle", square, Circle(50, 50, 20), Relation::Contains},
        {"circle tangent inside", square, Circle(50, 20, 20), Relation::Contains},
        {"circle filling the rectangle", square, Circle(50, 50, 50), Relation::Contains},
        {"rectangle inside circle", RectanglePath({40, 40, 60, 60}), Circle(50, 50, 20), Relation::IsContained},
        {"overlap", square, Circle(100, 50, 20), Relation::Overlap},
        {"apart", square, Circle(200, 50, 20), Relation::Disjoint},
        {"apart beyond a corner", square, Circle(115, 115, 20), Relation::Disjoint},
        {"circle against rectangle", Circle(50, 50, 20), square, Relation::IsContained},
        {"rectangles nested", square, RectanglePath({10, 10, 20, 20}), Relation::Contains},
        {"rectangles crossing", square, RectanglePath({50, 50, 150, 150}), Relation::Overlap},
        {"rectangles touching", square, RectanglePath({100, 0, 200, 100}), Relation::Disjoint},
        {"circles nested", Circle(0, 0, 30), Circle(5, 0, 20), Relation::Contains},
        {"ellipse in rectangle", square, EllipsePath({{50, 50}, 50, 10}), Relation::Contains},
    };
}

TEST(GeometryRelation, ShapesAreDecidedExactlyAndPolygonsAgree)
{
    for (const RelationCase& c : RelationCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Compare(c.first, c.second, 0.25), c.relation);
        EXPECT_EQ(Compare(Anonymous(c.first), Anonymous(c.second), 0.25), c.relation);
    }
    // The exact road needs no polygons; the shapes alone decide it.
    EXPECT_EQ(ExactRelation(Rectangle{0, 0, 100, 100}, Ellipse{{50, 20}, 20, 20}), Relation::Contains);
    EXPECT_EQ(ExactRelation(Rectangle{0, 0, 100, 100}, std::monostate{}), Relation::Unknown);
}

TEST(GeometryRelation, TheOtherGeometrysTransformApplies)
{
    const Path square = RectanglePath({0, 0, 100, 100});
    EXPECT_EQ(Compare(square, Transformed(Circle(0, 0, 20), {1, 0, 0, 1, 50, 50}), 0.25), Relation::Contains);
    EXPECT_EQ(Compare(square, Transformed(Circle(0, 0, 20), {1, 0, 0, 1, 300, 50}), 0.25), Relation::Disjoint);
    // A turn takes the rectangle off the exact road, to the same answer.
    const double c = std::cos(Pi / 4), s = std::sin(Pi / 4);
    const Path diamond = Transformed(RectanglePath({-10, -10, 10, 10}), {c, s, -s, c, 50, 50});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(diamond.shape));
    EXPECT_EQ(Compare(square, diamond, 0.25), Relation::Contains);
}

bool HasArcs(const Path& path)
{
    for (const Figure& figure : path.figures) {
        for (const Segment& segment : figure.segments) {
            if (std::holds_alternative<Arc>(segment.curve))
                return true;
        }
    }
    return false;
}

// The combined area under both fill modes: kept curves must leave their holes under either.
void ExpectArea(Path combined, double area)
{
    combined.fill = FillMode::Winding;
    EXPECT_NEAR(Area(combined, 0.001), area, 0.002 * std::max(area, 1.0));
    combined.fill = FillMode::Alternate;
    EXPECT_NEAR(Area(combined, 0.001), area, 0.002 * std::max(area, 1.0));
}

TEST(GeometryCombination, ContainedCurvesAreKeptAndLeaveTheirHole)
{
    const Path square = RectanglePath({0, 0, 160, 160});
    const Path circle = Circle(80, 80, 40);
    const double ring = 160 * 160 - Pi * 1600;
    struct Case {
        CombineMode mode;
        bool circleFirst;
        double area;
    } const cases[] = {
        {CombineMode::Xor, false, ring},         {CombineMode::Xor, true, ring},
        {CombineMode::Union, false, 160 * 160},  {CombineMode::Intersect, false, Pi * 1600},
        {CombineMode::Exclude, false, ring},     {CombineMode::Exclude, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", circle first " << c.circleFirst);
        const Path combined = c.circleFirst ? Combine(circle, square, c.mode, 0.25) : Combine(square, circle, c.mode, 0.25);
        ExpectArea(combined, c.area);
        EXPECT_EQ(HasArcs(combined), c.area > 0 && c.area != 160 * 160);
    }
    const Path ring2 = Combine(square, circle, CombineMode::Xor, 0.25);
    EXPECT_FALSE(FillContains(ring2, {80, 80}, 0.25));
    EXPECT_TRUE(FillContains(ring2, {10, 10}, 0.25));
}

TEST(GeometryCombination, ApartShapesKeepTheirCurves)
{
    const Path square = RectanglePath({0, 0, 10, 10});
    const Path circle = Circle(100, 100, 10);
    ExpectArea(Combine(square, circle, CombineMode::Xor, 0.25), 100 + 100 * Pi);
    EXPECT_TRUE(Combine(square, circle, CombineMode::Intersect, 0.25).figures.empty());
    ExpectArea(Combine(square, circle, CombineMode::Exclude, 0.25), 100);
}

TEST(GeometryCombination, OverlapsGoThroughPolygons)
{
    const Path a = RectanglePath({0, 0, 10, 10});
    const Path b = RectanglePath({5, 0, 15, 10});
    struct Case {
        CombineMode mode;
        double area;
    } const cases[] = {
        {CombineMode::Union, 150}, {CombineMode::Intersect, 50}, {CombineMode::Xor, 100}, {CombineMode::Exclude, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode));
        ExpectArea(Combine(a, b, c.mode, 0.25), c.area);
    }
    // A figure that crosses itself is no simple figure: its polygons are combined under its own fill mode.
    Path bow = OneFigure({0, 0}, {Line{{10, 10}}, Line{{10, 0}}, Line{{0, 10}}}, true);
    ExpectArea(Combine(RectanglePath({-100, -100, 100, 100}), bow, CombineMode::Exclude, 0.25), 40000 - 50);
}

} // namespace
