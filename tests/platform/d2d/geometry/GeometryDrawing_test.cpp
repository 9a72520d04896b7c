// Geometries drawn and filled by a render target, measured on the pixels against analytic areas.
#include <support/D2DPlatformTest.h>

#include <cmath>
#include <functional>

namespace {

using namespace Testing;

class GeometryDrawing : public D2DFormatTest {
protected:
    // The clip of the shape renderer: the rectangle xor the shape, written with the winding rule.
    Reference<ID2D1PathGeometry> Clip(const D2D1_RECT_F& region, ID2D1Geometry* shape) const
    {
        Reference<ID2D1RectangleGeometry> rectangle;
        EXPECT_EQ(Direct2D()->CreateRectangleGeometry(&region, rectangle.Receive()), S_OK);
        return Path([&](ID2D1GeometrySink* sink) {
            sink->SetFillMode(D2D1_FILL_MODE_WINDING);
            EXPECT_EQ(rectangle->CombineWithGeometry(shape, D2D1_COMBINE_MODE_XOR, nullptr, 0.25f, sink), S_OK);
        });
    }

    double Filled(ID2D1Geometry* geometry) const
    {
        Canvas canvas = Open();
        canvas.Target()->FillGeometry(geometry, canvas.White(), nullptr);
        return canvas.Finish().Coverage();
    }
};

TEST_P(GeometryDrawing, ACircleClippedFromARegionLeavesItsHole)
{
    Reference<ID2D1EllipseGeometry> circle;
    const D2D1_ELLIPSE ellipse{{100, 100}, 40, 40};
    ASSERT_EQ(Direct2D()->CreateEllipseGeometry(&ellipse, circle.Receive()), S_OK);
    const auto clip = Clip({20, 20, 180, 180}, circle.get());
    Canvas canvas = Open();
    canvas.Target()->FillGeometry(clip.get(), canvas.White(), nullptr);
    const Picture picture = canvas.Finish();
    const double expected = 160.0 * 160 - Pi * 1600;
    EXPECT_NEAR(picture.Coverage(), expected, 0.01 * expected);
    EXPECT_EQ(picture.Blue(100, 100), 0);
}

TEST_P(GeometryDrawing, ATriangleClippedFromARegion)
{
    // Scaled by 10 so that the pixels measure it: (10,10), (50,10), (50,50) in (0,0)-(100,100).
    const auto triangle = Path([](ID2D1GeometrySink* sink) {
        sink->BeginFigure({50, 50}, D2D1_FIGURE_BEGIN_FILLED);
        const D2D1_POINT_2F points[] = {{10, 10}, {50, 10}, {50, 50}};
        sink->AddLines(points, 3);
        sink->EndFigure(D2D1_FIGURE_END_CLOSED);
    });
    // The diagonal edge is sampled: within a few pixels.
    EXPECT_NEAR(Filled(Clip({0, 0, 100, 100}, triangle.get()).get()), 100 * 100 - 800, 3);
}

TEST_P(GeometryDrawing, FillFollowsTheFillModeAndLeavesHollowFiguresOut)
{
    const auto rings = [&](D2D1_FILL_MODE mode, D2D1_FIGURE_BEGIN inner) {
        return Path([&](ID2D1GeometrySink* sink) {
            sink->SetFillMode(mode);
            for (const auto& [radius, begin] : {std::pair{60.0f, D2D1_FIGURE_BEGIN_FILLED}, std::pair{30.0f, inner}}) {
                sink->BeginFigure({100 - radius, 100}, begin);
                const D2D1_ARC_SEGMENT half{{100 + radius, 100}, {radius, radius}, 0, D2D1_SWEEP_DIRECTION_CLOCKWISE,
                                            D2D1_ARC_SIZE_SMALL};
                const D2D1_ARC_SEGMENT back{{100 - radius, 100}, {radius, radius}, 0, D2D1_SWEEP_DIRECTION_CLOCKWISE,
                                            D2D1_ARC_SIZE_SMALL};
                sink->AddArc(&half);
                sink->AddArc(&back);
                sink->EndFigure(D2D1_FIGURE_END_CLOSED);
            }
        });
    };
    const double ring = Pi * (3600 - 900), disc = Pi * 3600;
    EXPECT_NEAR(Filled(rings(D2D1_FILL_MODE_ALTERNATE, D2D1_FIGURE_BEGIN_FILLED).get()), ring, CurveTolerance(ring));
    EXPECT_NEAR(Filled(rings(D2D1_FILL_MODE_WINDING, D2D1_FIGURE_BEGIN_FILLED).get()), disc, CurveTolerance(disc));
    EXPECT_NEAR(Filled(rings(D2D1_FILL_MODE_ALTERNATE, D2D1_FIGURE_BEGIN_HOLLOW).get()), disc, CurveTolerance(disc));
}

TEST_P(GeometryDrawing, AStrokedArcCoversItsLengthTimesTheWidth)
{
    // Half a circle of radius 50: flat caps, 4 wide.
    const auto arc = Path([](ID2D1GeometrySink* sink) {
        sink->BeginFigure({50, 100}, D2D1_FIGURE_BEGIN_HOLLOW);
        const D2D1_ARC_SEGMENT half{{150, 100}, {50, 50}, 0, D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_SMALL};
        sink->AddArc(&half);
        sink->EndFigure(D2D1_FIGURE_END_OPEN);
    });
    Canvas canvas = Open();
    canvas.Target()->DrawGeometry(arc.get(), canvas.White(), 4, nullptr);
    const Picture picture = canvas.Finish();
    const double expected = 50 * Pi * 4;
    EXPECT_NEAR(picture.Coverage(), expected, CurveTolerance(expected));
    // Clockwise on the screen from the left end: over the top.
    EXPECT_NEAR(picture.Coverage(0, 102, 200, 200), 0, 1);
}

TEST_P(GeometryDrawing, AnEllipseGeometryDrawsAsDrawEllipseDoes)
{
    const D2D1_ELLIPSE ellipse{{100, 100}, 60, 30};
    Reference<ID2D1EllipseGeometry> geometry;
    ASSERT_EQ(Direct2D()->CreateEllipseGeometry(&ellipse, geometry.Receive()), S_OK);
    Canvas shape = Open();
    shape.Target()->DrawEllipse(&ellipse, shape.White(), 6, nullptr);
    const double drawn = shape.Finish().Coverage();
    Canvas canvas = Open();
    canvas.Target()->DrawGeometry(geometry.get(), canvas.White(), 6, nullptr);
    EXPECT_NEAR(canvas.Finish().Coverage(), drawn, CurveTolerance(drawn));
}

TEST_P(GeometryDrawing, UnstrokedSegmentsAreGaps)
{
    const auto square = Path([](ID2D1GeometrySink* sink) {
        sink->BeginFigure({50, 50}, D2D1_FIGURE_BEGIN_FILLED);
        sink->AddLine({150, 50});
        sink->SetSegmentFlags(D2D1_PATH_SEGMENT_FORCE_UNSTROKED);
        sink->AddLine({150, 150});
        sink->SetSegmentFlags(D2D1_PATH_SEGMENT_NONE);
        sink->AddLine({50, 150});
        sink->EndFigure(D2D1_FIGURE_END_OPEN);
    });
    Canvas canvas = Open();
    canvas.Target()->DrawGeometry(square.get(), canvas.White(), 10, nullptr);
    const Picture picture = canvas.Finish();
    EXPECT_NEAR(picture.Coverage(), 2 * 100 * 10, 2);
    EXPECT_NEAR(picture.Coverage(140, 60, 200, 140), 0, 1);
}

TEST_P(GeometryDrawing, GeometryStrokesCutTheirMitersAtTheLimit)
{
    // A right-angle turn at (150, 50), 10 wide: the miter square beyond the bevel is cut 1.2 half widths out.
    const auto corner = Path([](ID2D1GeometrySink* sink) {
        sink->BeginFigure({50, 50}, D2D1_FIGURE_BEGIN_HOLLOW);
        const D2D1_POINT_2F points[] = {{150, 50}, {150, 150}};
        sink->AddLines(points, 2);
        sink->EndFigure(D2D1_FIGURE_END_OPEN);
    });
    const auto style = MakeStyle(D2D1::StrokeStyleProperties(D2D1_CAP_STYLE_FLAT, D2D1_CAP_STYLE_FLAT,
                                                             D2D1_CAP_STYLE_FLAT, D2D1_LINE_JOIN_MITER, 1.2f));
    Canvas canvas = Open();
    canvas.Target()->DrawGeometry(corner.get(), canvas.White(), 10, style.get());
    const double cut = 1.2 * 5 / std::sqrt(2.0);
    const double expected = 1975 + 25 - std::pow(10 - 2 * cut, 2) / 2;
    EXPECT_NEAR(canvas.Finish().Coverage(), expected, 2);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, GeometryDrawing, testing::ValuesIn(TargetFormats), FormatName);

} // namespace
