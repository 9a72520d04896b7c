#include "ComGeometry.h"

#include <standin/Object.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace ComGeometry;

// Sums the area of the triangles it is given.
class AreaSink final : public StandIn::Object<ID2D1TessellationSink> {
public:
    void AddTriangles(const D2D1_TRIANGLE* triangles, UINT32 count) override
    {
        for (UINT32 i = 0; i < count; ++i) {
            const D2D1_TRIANGLE& t = triangles[i];
            area += std::abs((t.point2.x - t.point1.x) * (t.point3.y - t.point1.y) -
                             (t.point3.x - t.point1.x) * (t.point2.y - t.point1.y)) /
                    2;
        }
        ++calls;
    }
    HRESULT Close() override { return S_OK; }

    double area = 0;
    int calls = 0;
};

class GeometriesTest : public GeometryTest {
protected:
    // Writes one of the geometry's outputs into a fresh path, as the shape renderer does (winding fill).
    template <class Write>
    Reference<ID2D1PathGeometry> Written(Write&& write) const
    {
        return Path([&](ID2D1GeometrySink* sink) {
            sink->SetFillMode(D2D1_FILL_MODE_WINDING);
            EXPECT_EQ(write(sink), S_OK);
        });
    }
};

TEST_F(GeometriesTest, ShapesKeepWhatTheyWereMadeOf)
{
    const auto rectangle = Rectangle(1, 2, 3, 4);
    D2D1_RECT_F rect{};
    rectangle->GetRect(&rect);
    EXPECT_EQ(rect.right, 3);
    const auto ellipse = Ellipse(50, 50, 30, 20);
    D2D1_ELLIPSE e{};
    ellipse->GetEllipse(&e);
    EXPECT_EQ(e.radiusY, 20);
    EXPECT_NEAR(Area(ellipse.get()), 600 * Pi, 0.005 * 600 * Pi);

    Reference<ID2D1RoundedRectangleGeometry> rounded;
    const D2D1_ROUNDED_RECT roundedRect{{0, 0, 100, 50}, 10, 5};
    ASSERT_EQ(factory()->CreateRoundedRectangleGeometry(&roundedRect, rounded.Receive()), S_OK);
    EXPECT_NEAR(Area(rounded.get(), nullptr, 0.01f), 5000 - (4 - Pi) * 50, 0.5);

    Reference<ID2D1Factory> maker;
    ellipse->GetFactory(maker.Receive());
    EXPECT_EQ(maker.get(), factory());

    Reference<ID2D1RectangleGeometry> none;
    EXPECT_EQ(factory()->CreateRectangleGeometry(nullptr, none.Receive()), E_INVALIDARG);
    EXPECT_EQ(none.get(), nullptr);
}

TEST_F(GeometriesTest, BoundsFollowTheWorldTransformAndTheStroke)
{
    const auto ellipse = Ellipse(0, 0, 30, 20);
    const D2D1_MATRIX_3X2_F shift{2, 0, 0, 1, 10, 5};
    D2D1_RECT_F bounds{};
    ASSERT_EQ(ellipse->GetBounds(&shift, &bounds), S_OK);
    EXPECT_FLOAT_EQ(bounds.left, -50);
    EXPECT_FLOAT_EQ(bounds.right, 70);
    EXPECT_FLOAT_EQ(bounds.top, -15);
    const auto rectangle = Rectangle(0, 0, 100, 50);
    ASSERT_EQ(rectangle->GetWidenedBounds(10, nullptr, nullptr, 0.25f, &bounds), S_OK);
    EXPECT_FLOAT_EQ(bounds.left, -5);
    EXPECT_FLOAT_EQ(bounds.bottom, 55);
    ASSERT_EQ(rectangle->GetWidenedBounds(10, nullptr, &shift, 0.25f, &bounds), S_OK);
    EXPECT_FLOAT_EQ(bounds.left, 0);
    EXPECT_FLOAT_EQ(bounds.right, 220);
    EXPECT_EQ(rectangle->GetBounds(nullptr, nullptr), E_POINTER);
}

TEST_F(GeometriesTest, RelationsOfTheShapeRenderer)
{
    struct Case {
        std::string name;
        Reference<ID2D1Geometry> other;
        D2D1_GEOMETRY_RELATION relation;
    };
    const auto asGeometry = [](auto reference) { return Reference<ID2D1Geometry>::Retain(reference.get()); };
    const std::vector<Case> cases = {
        {"circle inside", asGeometry(Ellipse(50, 50, 20, 20)), D2D1_GEOMETRY_RELATION_CONTAINS},
        {"circle tangent inside", asGeometry(Ellipse(20, 50, 20, 20)), D2D1_GEOMETRY_RELATION_CONTAINS},
        {"circle around", asGeometry(Ellipse(50, 50, 80, 80)), D2D1_GEOMETRY_RELATION_IS_CONTAINED},
        {"circle across an edge", asGeometry(Ellipse(100, 50, 20, 20)), D2D1_GEOMETRY_RELATION_OVERLAP},
        {"circle apart", asGeometry(Ellipse(300, 50, 20, 20)), D2D1_GEOMETRY_RELATION_DISJOINT},
        {"triangle inside", asGeometry(Path([](ID2D1GeometrySink* sink) {
             sink->BeginFigure({10, 10}, D2D1_FIGURE_BEGIN_FILLED);
             const D2D1_POINT_2F points[] = {{10, 10}, {50, 10}, {50, 50}};
             sink->AddLines(points, 3);
             sink->EndFigure(D2D1_FIGURE_END_CLOSED);
         })),
         D2D1_GEOMETRY_RELATION_CONTAINS},
    };
    const auto square = Rectangle(0, 0, 100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        D2D1_GEOMETRY_RELATION relation = D2D1_GEOMETRY_RELATION_UNKNOWN;
        ASSERT_EQ(square->CompareWithGeometry(c.other.get(), nullptr, 0.25f, &relation), S_OK);
        EXPECT_EQ(relation, c.relation);
    }
    // The other geometry's transform applies to it.
    const D2D1_MATRIX_3X2_F away{1, 0, 0, 1, 500, 0};
    D2D1_GEOMETRY_RELATION relation = D2D1_GEOMETRY_RELATION_UNKNOWN;
    ASSERT_EQ(square->CompareWithGeometry(Ellipse(50, 50, 20, 20).get(), &away, 0.25f, &relation), S_OK);
    EXPECT_EQ(relation, D2D1_GEOMETRY_RELATION_DISJOINT);
    EXPECT_EQ(square->CompareWithGeometry(nullptr, nullptr, 0.25f, &relation), E_INVALIDARG);
}

TEST_F(GeometriesTest, CombiningACircleInsideARectangleLeavesTheHole)
{
    const auto square = Rectangle(0, 0, 160, 160);
    const auto circle = Ellipse(80, 80, 40, 40);
    const auto ring = Written([&](ID2D1GeometrySink* sink) {
        return square->CombineWithGeometry(circle.get(), D2D1_COMBINE_MODE_XOR, nullptr, 0.25f, sink);
    });
    EXPECT_NEAR(Area(ring.get(), nullptr, 0.01f), 160 * 160 - Pi * 1600, 0.01 * (160 * 160 - Pi * 1600));
    BOOL inside = TRUE;
    ASSERT_EQ(ring->FillContainsPoint({80, 80}, nullptr, 0.25f, &inside), S_OK);
    EXPECT_FALSE(inside);
    ASSERT_EQ(ring->FillContainsPoint({5, 5}, nullptr, 0.25f, &inside), S_OK);
    EXPECT_TRUE(inside);
    // The circle came as curves: a handful of Beziers, not a polygon.
    UINT32 segments = 0;
    ASSERT_EQ(ring->GetSegmentCount(&segments), S_OK);
    EXPECT_LE(segments, 12u);

    const auto overlap = Written([&](ID2D1GeometrySink* sink) {
        return square->CombineWithGeometry(Rectangle(80, 80, 240, 240).get(), D2D1_COMBINE_MODE_UNION, nullptr, 0.25f,
                                           sink);
    });
    EXPECT_FLOAT_EQ(Area(overlap.get()), 2 * 160 * 160 - 80 * 80);
}

TEST_F(GeometriesTest, GroupsAndTransformsHoldTheirSources)
{
    const auto outer = Ellipse(0, 0, 20, 20);
    const auto inner = Ellipse(0, 0, 10, 10);
    ID2D1Geometry* members[] = {outer.get(), inner.get()};
    for (const auto& [mode, area] : {std::pair{D2D1_FILL_MODE_ALTERNATE, 300 * Pi}, std::pair{D2D1_FILL_MODE_WINDING, 400 * Pi}}) {
        Reference<ID2D1GeometryGroup> group;
        ASSERT_EQ(factory()->CreateGeometryGroup(mode, members, 2, group.Receive()), S_OK);
        EXPECT_NEAR(Area(group.get(), nullptr, 0.01f), area, 0.5);
        EXPECT_EQ(group->GetFillMode(), mode);
        ASSERT_EQ(group->GetSourceGeometryCount(), 2u);
        ID2D1Geometry* sources[3] = {};
        group->GetSourceGeometries(sources, 3);
        EXPECT_EQ(sources[0], outer.get());
        EXPECT_EQ(sources[2], nullptr);
        for (ID2D1Geometry* source : {sources[0], sources[1]})
            source->Release();
    }

    const D2D1_MATRIX_3X2_F stretch{2, 0, 0, 3, 0, 0};
    Reference<ID2D1TransformedGeometry> transformed;
    ASSERT_EQ(factory()->CreateTransformedGeometry(inner.get(), &stretch, transformed.Receive()), S_OK);
    EXPECT_NEAR(Area(transformed.get(), nullptr, 0.01f), 600 * Pi, 0.5);
    Reference<ID2D1Geometry> source;
    transformed->GetSourceGeometry(source.Receive());
    EXPECT_EQ(source.get(), inner.get());
    D2D1_MATRIX_3X2_F matrix{};
    transformed->GetTransform(&matrix);
    EXPECT_EQ(matrix._22, 3);
    EXPECT_EQ(factory()->CreateTransformedGeometry(inner.get(), nullptr, transformed.Receive()), E_INVALIDARG);
}

TEST_F(GeometriesTest, OutlineSimplifyAndWidenWriteIntoTheSink)
{
    const auto ellipse = Ellipse(0, 0, 30, 20);
    const auto outline = Written([&](ID2D1GeometrySink* sink) { return ellipse->Outline(nullptr, 0.25f, sink); });
    EXPECT_NEAR(Area(outline.get()), Area(ellipse.get()), 1e-3 * Area(ellipse.get()));

    for (const auto option : {D2D1_GEOMETRY_SIMPLIFICATION_OPTION_CUBICS_AND_LINES, D2D1_GEOMETRY_SIMPLIFICATION_OPTION_LINES}) {
        SCOPED_TRACE(static_cast<int>(option));
        Reference<ID2D1PathGeometry> simple = Path(
            [&](ID2D1GeometrySink* sink) { EXPECT_EQ(ellipse->Simplify(option, nullptr, 0.25f, sink), S_OK); });
        EXPECT_NEAR(Area(simple.get(), nullptr, 0.01f), 600 * Pi, 0.005 * 600 * Pi);
    }

    Reference<ID2D1PathGeometry> line = Path([](ID2D1GeometrySink* sink) {
        sink->BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_HOLLOW);
        sink->AddLine({100, 0});
        sink->EndFigure(D2D1_FIGURE_END_OPEN);
    });
    const auto widened = Written([&](ID2D1GeometrySink* sink) { return line->Widen(10, nullptr, nullptr, 0.25f, sink); });
    EXPECT_FLOAT_EQ(Area(widened.get()), 1000);
    EXPECT_EQ(line->Widen(10, nullptr, nullptr, 0.25f, nullptr), E_INVALIDARG);
}

TEST_F(GeometriesTest, PointsAlongAndTriangles)
{
    const auto rectangle = Rectangle(0, 0, 100, 50);
    D2D1_POINT_2F point{}, tangent{};
    ASSERT_EQ(rectangle->ComputePointAtLength(120, nullptr, 0.25f, &point, &tangent), S_OK);
    EXPECT_FLOAT_EQ(point.x, 100);
    EXPECT_FLOAT_EQ(point.y, 20);
    EXPECT_FLOAT_EQ(tangent.y, 1);
    FLOAT length = 0;
    ASSERT_EQ(rectangle->ComputeLength(nullptr, 0.25f, &length), S_OK);
    EXPECT_FLOAT_EQ(length, 300);
    EXPECT_EQ(rectangle->Tessellate(nullptr, 0.25f, nullptr), E_INVALIDARG);
    const auto sink = Reference<AreaSink>::Adopt(new AreaSink);
    const D2D1_MATRIX_3X2_F twice{2, 0, 0, 2, 0, 0};
    ASSERT_EQ(Ellipse(0, 0, 30, 20)->Tessellate(&twice, 0.25f, sink.get()), S_OK);
    EXPECT_EQ(sink->calls, 1);
    EXPECT_NEAR(sink->area, 4 * 600 * Pi, 0.005 * 4 * 600 * Pi);
}

} // namespace
