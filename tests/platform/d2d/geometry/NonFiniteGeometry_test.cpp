// Comparing and combining geometries whose numbers leave them no shape: refused with E_INVALIDARG,
// while rectangles with infinite sides reach across the plane.
#include "ComGeometry.h"

#include <standin/Object.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace {

using namespace ComGeometry;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

using Maker = std::function<Reference<ID2D1Geometry>(ID2D1Factory*)>;

Reference<ID2D1Geometry> RectangleOf(ID2D1Factory* factory, D2D1_RECT_F rect)
{
    Reference<ID2D1RectangleGeometry> geometry;
    EXPECT_EQ(factory->CreateRectangleGeometry(&rect, geometry.Receive()), S_OK);
    return Reference<ID2D1Geometry>::Retain(geometry.get());
}

Reference<ID2D1Geometry> EllipseOf(ID2D1Factory* factory, D2D1_ELLIPSE ellipse)
{
    Reference<ID2D1EllipseGeometry> geometry;
    EXPECT_EQ(factory->CreateEllipseGeometry(&ellipse, geometry.Receive()), S_OK);
    return Reference<ID2D1Geometry>::Retain(geometry.get());
}

// A closed triangle whose last corner is `corner`.
Reference<ID2D1Geometry> TriangleTo(ID2D1Factory* factory, D2D1_POINT_2F corner)
{
    const auto path = Testing::WritePath(factory, [&](ID2D1GeometrySink* sink) {
        const D2D1_POINT_2F points[] = {{60, 0}, corner};
        sink->BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_FILLED);
        sink->AddLines(points, 2);
        sink->EndFigure(D2D1_FIGURE_END_CLOSED);
    });
    return Reference<ID2D1Geometry>::Retain(path.get());
}

Reference<ID2D1Geometry> ArcOfRadius(ID2D1Factory* factory, float radius)
{
    const auto path = Testing::WritePath(factory, [&](ID2D1GeometrySink* sink) {
        const D2D1_ARC_SEGMENT arc{{60, 0}, {radius, radius}, 0, D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_SMALL};
        sink->BeginFigure({0, 0}, D2D1_FIGURE_BEGIN_FILLED);
        sink->AddArc(&arc);
        sink->EndFigure(D2D1_FIGURE_END_CLOSED);
    });
    return Reference<ID2D1Geometry>::Retain(path.get());
}

struct ShapeCase {
    std::string name;
    Maker make;
    HRESULT result;
    D2D1_GEOMETRY_RELATION relation; // of the region (8, 8)-(56, 56) to the shape, when it is compared
};

// Parameters print as their names.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

std::string ShapeName(const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; }

// Writes nothing of its own; counts the figures it is given.
class CountingSink final : public StandIn::Object<ID2D1SimplifiedGeometrySink> {
public:
    void SetFillMode(D2D1_FILL_MODE) override {}
    void SetSegmentFlags(D2D1_PATH_SEGMENT) override {}
    void BeginFigure(D2D1_POINT_2F start, D2D1_FIGURE_BEGIN) override
    {
        ++figures;
        Check(start);
    }
    void AddLines(const D2D1_POINT_2F* points, UINT32 count) override
    {
        for (UINT32 i = 0; i < count; ++i)
            Check(points[i]);
    }
    void AddBeziers(const D2D1_BEZIER_SEGMENT* beziers, UINT32 count) override
    {
        for (UINT32 i = 0; i < count; ++i)
            Check(beziers[i].point3);
    }
    void EndFigure(D2D1_FIGURE_END) override {}
    HRESULT Close() override { return S_OK; }

    int figures = 0;
    bool finite = true;

private:
    void Check(D2D1_POINT_2F p) { finite = finite && std::isfinite(p.x) && std::isfinite(p.y); }
};

class NonFiniteShapes : public GeometryTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(NonFiniteShapes, AreRefusedUnlessTheyKeepAShape)
{
    const ShapeCase& c = GetParam();
    const auto region = RectangleOf(factory(), {8, 8, 56, 56});
    const auto shape = c.make(factory());
    for (const bool regionFirst : {true, false}) {
        SCOPED_TRACE(regionFirst ? "region first" : "shape first");
        ID2D1Geometry* self = regionFirst ? region.get() : shape.get();
        ID2D1Geometry* other = regionFirst ? shape.get() : region.get();
        D2D1_GEOMETRY_RELATION relation = D2D1_GEOMETRY_RELATION_UNKNOWN;
        EXPECT_EQ(self->CompareWithGeometry(other, nullptr, 0.25f, &relation), c.result);
        const auto sink = Reference<CountingSink>::Adopt(new CountingSink);
        EXPECT_EQ(self->CombineWithGeometry(other, D2D1_COMBINE_MODE_XOR, nullptr, 0.25f, sink.get()), c.result);
        EXPECT_TRUE(sink->finite);
        if (FAILED(c.result)) {
            EXPECT_EQ(sink->figures, 0);
            continue;
        }
        EXPECT_GT(sink->figures, 0);
        if (regionFirst) {
            EXPECT_EQ(relation, c.relation);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AgainstARegion, NonFiniteShapes,
    testing::Values(
        ShapeCase{"EllipseWithNaNCentre", [](ID2D1Factory* f) { return EllipseOf(f, {{NaN, 32}, 40, 40}); },
                  E_INVALIDARG, {}},
        ShapeCase{"EllipseWithInfiniteRadius", [](ID2D1Factory* f) { return EllipseOf(f, {{32, 32}, Infinity, 40}); },
                  E_INVALIDARG, {}},
        ShapeCase{"RectangleWithNaNSide", [](ID2D1Factory* f) { return RectangleOf(f, {0, 0, NaN, 64}); },
                  E_INVALIDARG, {}},
        ShapeCase{"PolygonWithInfiniteCorner", [](ID2D1Factory* f) { return TriangleTo(f, {Infinity, 60}); },
                  E_INVALIDARG, {}},
        ShapeCase{"PolygonWithNaNCorner", [](ID2D1Factory* f) { return TriangleTo(f, {30, NaN}); }, E_INVALIDARG, {}},
        ShapeCase{"ArcWithInfiniteRadius", [](ID2D1Factory* f) { return ArcOfRadius(f, Infinity); }, E_INVALIDARG, {}},
        ShapeCase{"RectangleOverThePlane",
                  [](ID2D1Factory* f) { return RectangleOf(f, {-Infinity, -Infinity, Infinity, Infinity}); }, S_OK,
                  D2D1_GEOMETRY_RELATION_IS_CONTAINED},
        ShapeCase{"HalfPlaneHoldingTheRegion",
                  [](ID2D1Factory* f) { return RectangleOf(f, {-Infinity, 0, Infinity, Infinity}); }, S_OK,
                  D2D1_GEOMETRY_RELATION_IS_CONTAINED},
        ShapeCase{"FinitePolygon", [](ID2D1Factory* f) { return TriangleTo(f, {0, 1e30f}); }, S_OK,
                  D2D1_GEOMETRY_RELATION_IS_CONTAINED}),
    ShapeName);

TEST_F(GeometryTest, ANaNTransformOfTheOtherGeometryIsRefused)
{
    const auto region = RectangleOf(factory(), {8, 8, 56, 56});
    const auto circle = EllipseOf(factory(), {{32, 32}, 100, 100});
    const D2D1_MATRIX_3X2_F transform{1, 0, 0, 1, NaN, 0};
    D2D1_GEOMETRY_RELATION relation = D2D1_GEOMETRY_RELATION_UNKNOWN;
    EXPECT_EQ(region->CompareWithGeometry(circle.get(), &transform, 0.25f, &relation), E_INVALIDARG);
    EXPECT_EQ(region->CompareWithGeometry(circle.get(), nullptr, 0.25f, &relation), S_OK);
    EXPECT_EQ(relation, D2D1_GEOMETRY_RELATION_IS_CONTAINED);
}

} // namespace
