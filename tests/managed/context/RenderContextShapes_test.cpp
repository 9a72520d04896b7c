// The shapes whose conversion carries more than a centre and one radius, drawn and clipped through
// the render context and checked on the pixels against analytic values: unequal radii, the sweep of
// an arc, the closing side of a polyline, and the three shape clips.
#include "support/DrawingTest.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <ostream>
#include <string>

using namespace DrawingTesting;
using D2D::Types::D2DArcSegment;
using D2D::Types::D2DEllipse;

namespace {

constexpr double Pi = std::numbers::pi;

// Ramanujan's approximation of an ellipse's perimeter; within a part in 10^4 for these radii.
double EllipsePerimeter(double a, double b)
{
    return Pi * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)));
}

System::ref<D2DRenderContext::PointList> Points(std::initializer_list<D2DPoint2F> points)
{
    auto list = System::gcnew<D2DRenderContext::PointList>();
    for (const D2DPoint2F& point : points)
        list->Add(point);
    return list;
}

// What a row draws with: the black brush and a stroke style with flat caps.
struct Pen {
    System::ref<D2D::ID2DBrush> brush;
    System::ref<D2D::D2DStrokeStyle> style;
};

struct ShapeCase {
    const char* name;
    void (*draw)(D2DRenderContext& target, const Pen& pen);
    Box box;     // the pixels at least half inked
    double area; // the ink, in pixels
};

void PrintTo(const ShapeCase& shape, std::ostream* stream) { *stream << shape.name; }

// The clips' region: 160 x 80 pixels.
const D2DRectangleF Region(20, 60, 180, 140);

const ShapeCase Shapes[] = {
    // Stroked 2 wide: 122 x 42 pixels; swapped radii would give 42 x 122.
    {"EllipseOfRadii60By20",
     [](D2DRenderContext& target, const Pen& pen) {
         target.DrawEllipse(D2DEllipse({100, 100}, 60, 20), pen.brush, pen.style, 2.0f);
     },
     {39, 79, 161, 121}, 2 * EllipsePerimeter(60, 20)},
    // Half an ellipse of radii 60 x 30, stroked 4 wide: clockwise from left to right it runs above
    // the chord at y = 100; the other sweep would run below it with the same area.
    {"ClockwiseArcAboveItsChord",
     [](D2DRenderContext& target, const Pen& pen) {
         target.DrawArc(D2DArcSegment({40, 100}, {160, 100}, {60, 30}, 180.0f,
                                      D2DArcSegment::SweepDirectionOption::Clockwise),
                        pen.brush, pen.style, 4.0f);
     },
     {38, 68, 162, 100}, 4 * EllipsePerimeter(60, 30) / 2},
    // Four points of an 80-pixel square, stroked 2 wide: the closing fourth side is drawn too.
    {"SquarePolyLineClosesItsFourthSide",
     [](D2DRenderContext& target, const Pen& pen) {
         target.DrawPolyLine(Points({{60, 60}, {140, 60}, {140, 140}, {60, 140}}), pen.brush, pen.style, 2.0f);
     },
     {59, 59, 141, 141}, 82 * 82 - 78 * 78},
    // The ellipse fits the region only with its radii in their places.
    {"EllipseClipFillsTheRegionMinusTheEllipse",
     [](D2DRenderContext& target, const Pen& pen) {
         target.ClipEllipse(D2DEllipse({100, 100}, 60, 20), D2DRectangleF(30, 70, 170, 130), pen.brush);
     },
     {30, 70, 170, 130}, 140 * 60 - Pi * 60 * 20},
    // The rectangle fits the region only with its corners in their places.
    {"RectangleClipFillsTheRegionMinusTheRectangle",
     [](D2DRenderContext& target, const Pen& pen) {
         target.ClipRectangle(D2DRectangleF(40, 80, 160, 120), Region, pen.brush);
     },
     {20, 60, 180, 140}, 160 * 80 - 120 * 40},
    // A right triangle of legs 120 and 40.
    {"PolyLineClipFillsTheRegionMinusThePolygon",
     [](D2DRenderContext& target, const Pen& pen) {
         target.ClipPolyLine(Points({{40, 80}, {160, 80}, {160, 120}}), Region, pen.brush);
     },
     {20, 60, 180, 140}, 160 * 80 - 120 * 40 / 2},
};

class RenderContextShapes : public DrawingTest, public testing::WithParamInterface<ShapeCase> {};

} // namespace

TEST_P(RenderContextShapes, InkFillsTheShapesBoxAndArea)
{
    const Pen pen{black, Style()};
    Draw([&] { GetParam().draw(*target, pen); });
    const RgbaImage image = Locked();
    EXPECT_EQ(InkedBox(image), GetParam().box);
    EXPECT_NEAR(InkedArea(image), GetParam().area, GetParam().area * 0.02);
}

INSTANTIATE_TEST_SUITE_P(EachShape, RenderContextShapes, testing::ValuesIn(Shapes),
                         [](const testing::TestParamInfo<ShapeCase>& shape) { return std::string(shape.param.name); });
