// The geometry wrappers over the drawing stand-in, against analytic values.
#include "native/d2d/D2DFactory.h"
#include "native/d2d/geometries/EllipseGeometry.h"
#include "native/d2d/geometries/PathGeometry.h"
#include "native/d2d/geometries/RectangleGeometry.h"

#include <gtest/gtest.h>

#include <array>
#include <numbers>

using Implementation::D2D::D2DFactory;
using namespace Implementation::D2D::Geometries;
using namespace Implementation::D2D::Math;

namespace {

constexpr double Pi = std::numbers::pi;

class NativeGeometryQueries : public testing::Test {
protected:
    D2DFactory direct2D{D2DFactory::SingleThreaded(), D2DFactory::DebugNone};
};

} // namespace

// The rectangle against the circle, as the shape clips ask.
TEST_F(NativeGeometryQueries, RelationsOfARectangleToACircle)
{
    struct Case {
        const char* name;
        Rectangle<float> rectangle;
        Circle<float> circle;
        D2D1_GEOMETRY_RELATION relation;
    };
    const Case cases[] = {
        {"circle inside the rectangle", {{0, 0}, {100, 100}}, {{50, 50}, 20}, D2D1_GEOMETRY_RELATION_CONTAINS},
        {"rectangle inside the circle", {{40, 40}, {60, 60}}, {{50, 50}, 40}, D2D1_GEOMETRY_RELATION_IS_CONTAINED},
        {"overlapping", {{0, 0}, {100, 100}}, {{100, 50}, 20}, D2D1_GEOMETRY_RELATION_OVERLAP},
        {"apart", {{0, 0}, {10, 10}}, {{50, 50}, 20}, D2D1_GEOMETRY_RELATION_DISJOINT},
        {"tangent to an edge from inside", {{0, 0}, {100, 100}}, {{20, 50}, 20}, D2D1_GEOMETRY_RELATION_CONTAINS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectangleGeometry rectangle(direct2D.CreateGeometry(c.rectangle));
        EllipseGeometry circle(direct2D.CreateGeometry(c.circle));
        EXPECT_EQ(rectangle.CompareWithGeometry(circle), c.relation);
    }
}

TEST_F(NativeGeometryQueries, TheAreaOfAnEllipseIsPiTimesItsRadii)
{
    const EllipseGeometry ellipse(direct2D.CreateGeometry(Ellipse<float>({0, 0}, 30, 20)));
    EXPECT_NEAR(ellipse.ComputeArea(), 600 * Pi, 0.005 * 600 * Pi);
    Matrix<float, 3, 2> doubled;
    doubled(0, 0) = 2;
    doubled(1, 1) = 2;
    EXPECT_NEAR(ellipse.ComputeArea(doubled), 2400 * Pi, 0.005 * 2400 * Pi);
}

TEST_F(NativeGeometryQueries, AnArcsLengthIsItsCurvesLength)
{
    PathGeometry path(direct2D.CreatePathGeometry());
    {
        GeometrySink sink = path.Open();
        sink.BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_HOLLOW);
        sink.AddArc(D2D1_ARC_SEGMENT{{100, 0}, {50, 50}, 0, D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_SMALL});
        sink.EndFigure(D2D1_FIGURE_END_OPEN);
        sink.Close();
    }
    EXPECT_NEAR(path.ComputeLength(), 50 * Pi, 0.005 * 50 * Pi);
    EXPECT_EQ(path.GetFigureCount(), 1u);
}

TEST_F(NativeGeometryQueries, FillContainsPointAndBoundsOfARectangle)
{
    const RectangleGeometry rectangle(direct2D.CreateGeometry(Rectangle<float>({10, 20}, {30, 40})));
    EXPECT_TRUE(rectangle.FillContainsPoint(Point2D<float>(15, 25)));
    EXPECT_FALSE(rectangle.FillContainsPoint(Point2D<float>(5, 25)));
    const D2D_RECT_F bounds = rectangle.GetBounds().ToD2D1();
    EXPECT_EQ((std::array{bounds.left, bounds.top, bounds.right, bounds.bottom}), (std::array{10.0f, 20.0f, 30.0f, 40.0f}));
    const D2D_RECT_F widened = rectangle.GetWidendedBounds(4).ToD2D1();
    EXPECT_NEAR(widened.left, 8, 0.01);
    EXPECT_NEAR(widened.bottom, 42, 0.01);
}
