#include "ComGeometry.h"

#include <standin/Diagnostics.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ComGeometry;

class PathGeometryTest : public GeometryTest {};

TEST_F(PathGeometryTest, OpensOnceAndServesNothingBeforeItIsClosed)
{
    Reference<ID2D1PathGeometry> path;
    ASSERT_EQ(factory()->CreatePathGeometry(path.Receive()), S_OK);
    UINT32 count = 7;
    EXPECT_EQ(path->GetFigureCount(&count), D2DERR_WRONG_STATE);
    Reference<ID2D1GeometrySink> sink;
    ASSERT_EQ(path->Open(sink.Receive()), S_OK);
    Reference<ID2D1GeometrySink> second;
    EXPECT_EQ(path->Open(second.Receive()), D2DERR_WRONG_STATE);
    EXPECT_EQ(second.get(), nullptr);
    FLOAT area = 0;
    EXPECT_EQ(path->ComputeArea(nullptr, 0.25f, &area), D2DERR_WRONG_STATE);

    sink->BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_FILLED);
    const D2D1_POINT_2F corners[] = {{10, 0}, {10, 10}, {0, 10}};
    sink->AddLines(corners, 3);
    sink->EndFigure(D2D1_FIGURE_END_CLOSED);
    EXPECT_EQ(sink->Close(), S_OK);
    EXPECT_EQ(sink->Close(), D2DERR_WRONG_STATE);
    EXPECT_EQ(path->GetFigureCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(path->GetSegmentCount(&count), S_OK);
    EXPECT_EQ(count, 3u);
    EXPECT_FLOAT_EQ(Area(path.get()), 100);
}

TEST_F(PathGeometryTest, CallsOutOfOrderFailTheClose)
{
    struct Case {
        std::string name;
        std::function<void(ID2D1GeometrySink*)> write;
        HRESULT close;
    };
    const D2D1_POINT_2F point{1, 1};
    const std::vector<Case> cases = {
        {"figure begun twice",
         [&](ID2D1GeometrySink* s) {
             s->BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_FILLED);
             s->BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_FILLED);
         },
         D2DERR_WRONG_STATE},
        {"figure ended unbegun", [](ID2D1GeometrySink* s) { s->EndFigure(D2D1_FIGURE_END_OPEN); }, D2DERR_WRONG_STATE},
        {"line outside a figure", [&](ID2D1GeometrySink* s) { s->AddLine(point); }, D2DERR_WRONG_STATE},
        {"figure still open", [](ID2D1GeometrySink* s) { s->BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_FILLED); },
         D2DERR_WRONG_STATE},
        {"fill mode after a figure",
         [](ID2D1GeometrySink* s) {
             s->BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_FILLED);
             s->EndFigure(D2D1_FIGURE_END_OPEN);
             s->SetFillMode(D2D1_FILL_MODE_WINDING);
         },
         D2DERR_WRONG_STATE},
        {"unknown figure begin", [](ID2D1GeometrySink* s) { s->BeginFigure({0, 0}, static_cast<D2D1_FIGURE_BEGIN>(2)); },
         E_INVALIDARG},
        {"missing lines",
         [](ID2D1GeometrySink* s) {
             s->BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_FILLED);
             s->AddLines(nullptr, 2);
             s->EndFigure(D2D1_FIGURE_END_OPEN);
         },
         E_INVALIDARG},
        {"first error kept, later calls ignored",
         [](ID2D1GeometrySink* s) {
             s->EndFigure(D2D1_FIGURE_END_OPEN);
             s->SetFillMode(static_cast<D2D1_FILL_MODE>(5));
         },
         D2DERR_WRONG_STATE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reference<ID2D1PathGeometry> path;
        ASSERT_EQ(factory()->CreatePathGeometry(path.Receive()), S_OK);
        Reference<ID2D1GeometrySink> sink;
        ASSERT_EQ(path->Open(sink.Receive()), S_OK);
        c.write(sink.get());
        EXPECT_EQ(sink->Close(), c.close);
        UINT32 count = 0;
        EXPECT_EQ(path->GetFigureCount(&count), D2DERR_WRONG_STATE);
    }
}

TEST_F(PathGeometryTest, ASinkReleasedUnclosedLeavesThePathUnusable)
{
    Reference<ID2D1PathGeometry> path;
    ASSERT_EQ(factory()->CreatePathGeometry(path.Receive()), S_OK);
    {
        Reference<ID2D1GeometrySink> sink;
        ASSERT_EQ(path->Open(sink.Receive()), S_OK);
        sink->BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_FILLED);
    }
    D2D1_RECT_F bounds{};
    EXPECT_EQ(path->GetBounds(nullptr, &bounds), D2DERR_WRONG_STATE);
}

TEST_F(PathGeometryTest, ArcsFollowTheEndpointForm)
{
    // A half circle of radius 10 from (0, 0) to (20, 0), clockwise: above the chord on a y-down surface.
    const auto half = [&](D2D1_SWEEP_DIRECTION direction, float radius, D2D1_FIGURE_END end) {
        return Path([&](ID2D1GeometrySink* sink) {
            sink->BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_FILLED);
            const D2D1_ARC_SEGMENT arc{{20, 0}, {radius, radius}, 0, direction, D2D1_ARC_SIZE_SMALL};
            sink->AddArc(&arc);
            sink->EndFigure(end);
        });
    };
    D2D1_RECT_F bounds{};
    ASSERT_EQ(half(D2D1_SWEEP_DIRECTION_CLOCKWISE, 10, D2D1_FIGURE_END_OPEN)->GetBounds(nullptr, &bounds), S_OK);
    EXPECT_NEAR(bounds.top, -10, 1e-5);
    EXPECT_NEAR(bounds.bottom, 0, 1e-5);
    ASSERT_EQ(half(D2D1_SWEEP_DIRECTION_COUNTER_CLOCKWISE, 2, D2D1_FIGURE_END_OPEN)->GetBounds(nullptr, &bounds), S_OK);
    EXPECT_NEAR(bounds.bottom, 10, 1e-5);
    FLOAT length = 0;
    ASSERT_EQ(half(D2D1_SWEEP_DIRECTION_CLOCKWISE, 10, D2D1_FIGURE_END_OPEN)->ComputeLength(nullptr, 0.01f, &length),
              S_OK);
    EXPECT_NEAR(length, 10 * Pi, 1e-3 * 10 * Pi);
    // An open figure fills as if closed.
    EXPECT_NEAR(Area(half(D2D1_SWEEP_DIRECTION_CLOCKWISE, 10, D2D1_FIGURE_END_OPEN).get(), nullptr, 0.01f), 50 * Pi,
                0.05);
    ASSERT_EQ(half(D2D1_SWEEP_DIRECTION_CLOCKWISE, 0, D2D1_FIGURE_END_OPEN)->ComputeLength(nullptr, 0.25f, &length),
              S_OK);
    EXPECT_FLOAT_EQ(length, 20);
}

TEST_F(PathGeometryTest, FillModeAndHollowFiguresDecideTheFill)
{
    const auto rings = [&](D2D1_FILL_MODE mode, D2D1_FIGURE_BEGIN inner) {
        return Path([&](ID2D1GeometrySink* sink) {
            sink->SetFillMode(mode);
            for (const auto& [radius, begin] : {std::pair{20.0f, D2D1_FIGURE_BEGIN_FILLED}, std::pair{10.0f, inner}}) {
                sink->BeginFigure({-radius, 0}, begin);
                const D2D1_ARC_SEGMENT first{{radius, 0}, {radius, radius}, 0, D2D1_SWEEP_DIRECTION_CLOCKWISE,
                                             D2D1_ARC_SIZE_SMALL};
                const D2D1_ARC_SEGMENT second{{-radius, 0}, {radius, radius}, 0, D2D1_SWEEP_DIRECTION_CLOCKWISE,
                                              D2D1_ARC_SIZE_SMALL};
                sink->AddArc(&first);
                sink->AddArc(&second);
                sink->EndFigure(D2D1_FIGURE_END_CLOSED);
            }
        });
    };
    EXPECT_NEAR(Area(rings(D2D1_FILL_MODE_ALTERNATE, D2D1_FIGURE_BEGIN_FILLED).get(), nullptr, 0.01f), 300 * Pi, 0.5);
    EXPECT_NEAR(Area(rings(D2D1_FILL_MODE_WINDING, D2D1_FIGURE_BEGIN_FILLED).get(), nullptr, 0.01f), 400 * Pi, 0.5);
    EXPECT_NEAR(Area(rings(D2D1_FILL_MODE_ALTERNATE, D2D1_FIGURE_BEGIN_HOLLOW).get(), nullptr, 0.01f), 400 * Pi, 0.5);
    BOOL inside = FALSE;
    ASSERT_EQ(rings(D2D1_FILL_MODE_ALTERNATE, D2D1_FIGURE_BEGIN_FILLED)->FillContainsPoint({0, 0}, nullptr, 0.25f, &inside),
              S_OK);
    EXPECT_FALSE(inside);
}

TEST_F(PathGeometryTest, StreamWritesTheFiguresAsTheyWere)
{
    const auto original = Path([](ID2D1GeometrySink* sink) {
        sink->SetFillMode(D2D1_FILL_MODE_WINDING);
        sink->BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_FILLED);
        sink->AddLine({100, 0});
        const D2D1_QUADRATIC_BEZIER_SEGMENT quadratic{{150, 50}, {100, 100}};
        sink->AddQuadraticBezier(&quadratic);
        sink->SetSegmentFlags(D2D1_PATH_SEGMENT_FORCE_UNSTROKED);
        const D2D1_ARC_SEGMENT arc{{0, 100}, {50, 50}, 0, D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_SMALL};
        sink->AddArc(&arc);
        sink->EndFigure(D2D1_FIGURE_END_CLOSED);
    });
    const auto copy = Path([&](ID2D1GeometrySink* sink) { EXPECT_EQ(original->Stream(sink), S_OK); });
    UINT32 segments = 0;
    ASSERT_EQ(copy->GetSegmentCount(&segments), S_OK);
    EXPECT_EQ(segments, 3u);
    EXPECT_FLOAT_EQ(Area(copy.get()), Area(original.get()));
    // The unstroked arc is no part of the stroke.
    BOOL onStroke = TRUE;
    ASSERT_EQ(copy->StrokeContainsPoint({50, 150}, 4, nullptr, nullptr, 0.25f, &onStroke), S_OK);
    EXPECT_FALSE(onStroke);
    ASSERT_EQ(copy->StrokeContainsPoint({50, 1}, 4, nullptr, nullptr, 0.25f, &onStroke), S_OK);
    EXPECT_TRUE(onStroke);
}

TEST_F(PathGeometryTest, TheClosingLineTakesTheFlagsSetBeforeTheEnd)
{
    const auto square = Path([](ID2D1GeometrySink* sink) {
        sink->BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_FILLED);
        const D2D1_POINT_2F corners[] = {{100, 0}, {100, 100}, {0, 100}};
        sink->AddLines(corners, 3);
        sink->SetSegmentFlags(D2D1_PATH_SEGMENT_FORCE_UNSTROKED);
        sink->EndFigure(D2D1_FIGURE_END_CLOSED);
    });
    const auto copy = Path([&](ID2D1GeometrySink* sink) { EXPECT_EQ(square->Stream(sink), S_OK); });
    for (ID2D1PathGeometry* path : {square.get(), copy.get()}) {
        BOOL onStroke = TRUE;
        ASSERT_EQ(path->StrokeContainsPoint({0, 50}, 4, nullptr, nullptr, 0.25f, &onStroke), S_OK);
        EXPECT_FALSE(onStroke);
        ASSERT_EQ(path->StrokeContainsPoint({50, 100}, 4, nullptr, nullptr, 0.25f, &onStroke), S_OK);
        EXPECT_TRUE(onStroke);
        EXPECT_FLOAT_EQ(Area(path), 10000);
    }
}

TEST_F(PathGeometryTest, AOnePointFigureIsClosedAndOfNoLength)
{
    const auto dot = Path([](ID2D1GeometrySink* sink) {
        sink->BeginFigure({5, 5}, D2D1_FIGURE_BEGIN_HOLLOW);
        const D2D1_POINT_2F same{5, 5};
        sink->AddLines(&same, 1);
        sink->EndFigure(D2D1_FIGURE_END_CLOSED);
    });
    FLOAT length = -1;
    ASSERT_EQ(dot->ComputeLength(nullptr, 0.25f, &length), S_OK);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(Area(dot.get()), 0);
}

TEST_F(PathGeometryTest, InjectedFaultsReachTheCaller)
{
    const auto square = Path([](ID2D1GeometrySink* sink) {
        sink->BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_FILLED);
        sink->AddLine({1, 1});
        sink->EndFigure(D2D1_FIGURE_END_OPEN);
    });
    StandIn::Diagnostics::FailNext("ID2D1Geometry::ComputeArea", E_OUTOFMEMORY);
    FLOAT area = 0;
    EXPECT_EQ(square->ComputeArea(nullptr, 0.25f, &area), E_OUTOFMEMORY);

    Reference<ID2D1PathGeometry> path;
    ASSERT_EQ(factory()->CreatePathGeometry(path.Receive()), S_OK);
    Reference<ID2D1GeometrySink> sink;
    ASSERT_EQ(path->Open(sink.Receive()), S_OK);
    StandIn::Diagnostics::FailNext("ID2D1SimplifiedGeometrySink::Close", D2DERR_WRONG_STATE);
    EXPECT_EQ(sink->Close(), D2DERR_WRONG_STATE);
    StandIn::Diagnostics::FailNext("ID2D1Factory::CreatePathGeometry", E_OUTOFMEMORY);
    Reference<ID2D1PathGeometry> failed;
    EXPECT_EQ(factory()->CreatePathGeometry(failed.Receive()), E_OUTOFMEMORY);
    EXPECT_EQ(failed.get(), nullptr);
}

} // namespace
