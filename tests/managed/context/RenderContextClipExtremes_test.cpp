// The four shape clips with shapes or regions far larger than the target, up to the plane itself:
// each fills the one of the two that holds the other, minus the other, checked on the pixels against
// the analytic area.
#include "support/DrawingTest.h"
#include "support/ManagedFailure.h"

#include <System/InvalidOperationException.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

using namespace DrawingTesting;
using D2D::Types::D2DCircle;
using D2D::Types::D2DEllipse;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr double TargetArea = double{Side} * Side;

using Clip = std::function<void(D2DRenderContext&, const System::ref<D2D::D2DSolidColorBrush>&)>;

System::ref<D2DRenderContext::PointList> Points(std::initializer_list<D2DPoint2F> points)
{
    auto list = System::gcnew<D2DRenderContext::PointList>();
    for (const D2DPoint2F& point : points)
        list->Add(point);
    return list;
}

// A region or shape reaching `size` out on every side.
D2DRectangleF Around(float size) { return D2DRectangleF(-size, -size, size, size); }

struct ClipCase {
    std::string name;
    Clip clip;
    double area;               // inked, on the 200 x 200 target
    D2DPoint2F empty, inked;   // a pixel inside the inner one, and one between the two
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }
std::string ClipName(const testing::TestParamInfo<ClipCase>& info) { return info.param.name; }

std::string SizeName(float size)
{
    if (std::isinf(size))
        return "ReachingInfinity";
    return "Reaching1e" + std::to_string(static_cast<int>(std::lround(std::log10(size))));
}

// The inner region or shape of each case: a region (8, 8)-(56, 56) inside a large shape, or a shape
// well inside the target inside a large region.
const D2DRectangleF Region(8, 8, 56, 56);
constexpr double RegionArea = 48.0 * 48.0;

// Every clip with the large one of the pair at `size`; polygons, circles and ellipses only at finite
// sizes, since an infinite corner or radius leaves no shape.
std::vector<ClipCase> CasesAt(float size)
{
    const std::string at = SizeName(size);
    const D2DPoint2F inRegion{30, 30}, beyondRegion{100, 100};
    std::vector<ClipCase> cases{
        {"Rectangle" + at + "AroundTheRegion",
         [=](D2DRenderContext& rc, const auto& b) { rc.ClipRectangle(Around(size), Region, b); },
         TargetArea - RegionArea, inRegion, beyondRegion},
        {"Region" + at + "AroundARectangle",
         [=](D2DRenderContext& rc, const auto& b) { rc.ClipRectangle(D2DRectangleF(50, 50, 150, 150), Around(size), b); },
         TargetArea - 100.0 * 100.0, {100, 100}, {20, 20}},
        {"Region" + at + "AroundACircle",
         [=](D2DRenderContext& rc, const auto& b) { rc.ClipCircle(D2DCircle({100, 100}, 40), Around(size), b); },
         TargetArea - Pi * 40 * 40, {100, 100}, {20, 20}},
        {"Region" + at + "AroundAnEllipse",
         [=](D2DRenderContext& rc, const auto& b) { rc.ClipEllipse(D2DEllipse({100, 100}, 60, 30), Around(size), b); },
         TargetArea - Pi * 60 * 30, {100, 100}, {100, 20}},
        {"Region" + at + "AroundATriangle",
         [=](D2DRenderContext& rc, const auto& b) {
             rc.ClipPolyLine(Points({{40, 40}, {160, 40}, {100, 160}}), Around(size), b);
         },
         TargetArea - 120.0 * 120.0 / 2, {100, 80}, {20, 180}},
    };
    if (std::isfinite(size)) {
        cases.push_back({"Polygon" + at + "AroundTheRegion",
                         [=](D2DRenderContext& rc, const auto& b) {
                             rc.ClipPolyLine(Points({{-size, -size}, {size, -size}, {size, size}, {-size, size}}), Region, b);
                         },
                         TargetArea - RegionArea, inRegion, beyondRegion});
        cases.push_back({"Circle" + at + "AroundTheRegion",
                         [=](D2DRenderContext& rc, const auto& b) { rc.ClipCircle(D2DCircle({32, 32}, size), Region, b); },
                         TargetArea - RegionArea, inRegion, beyondRegion});
        cases.push_back({"Ellipse" + at + "AroundTheRegion",
                         [=](D2DRenderContext& rc, const auto& b) {
                             rc.ClipEllipse(D2DEllipse({32, 32}, size, size / 2), Region, b);
                         },
                         TargetArea - RegionArea, inRegion, beyondRegion});
    }
    return cases;
}

std::vector<ClipCase> CasesAt(std::initializer_list<float> sizes)
{
    std::vector<ClipCase> cases;
    for (const float size : sizes) {
        const std::vector<ClipCase> atSize = CasesAt(size);
        cases.insert(cases.end(), atSize.begin(), atSize.end());
    }
    return cases;
}

class LargeClips : public DrawingTest, public testing::WithParamInterface<ClipCase> {};

TEST_P(LargeClips, FillWhatLiesBetweenTheTwo)
{
    const ClipCase& c = GetParam();
    Draw([&] { c.clip(*target, black); });
    for (const RgbaImage& image : Images()) {
        EXPECT_NEAR(InkedArea(image), c.area, 0.02 * c.area);
        EXPECT_EQ(image.At(static_cast<std::uint32_t>(c.empty.get_X()), static_cast<std::uint32_t>(c.empty.get_Y()))[0], 255);
        EXPECT_EQ(image.At(static_cast<std::uint32_t>(c.inked.get_X()), static_cast<std::uint32_t>(c.inked.get_Y()))[0], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(WithinCairosRange, LargeClips, testing::ValuesIn(CasesAt({1e6f})), ClipName);
INSTANTIATE_TEST_SUITE_P(BeyondCairosRange, LargeClips, testing::ValuesIn(CasesAt({1e15f, 1e30f, Infinity})),
                         ClipName);

struct RefusedCase {
    std::string name;
    Clip clip;
    std::u16string prefix;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
std::string RefusedName(const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; }

class ShapelessClips : public DrawingTest, public testing::WithParamInterface<RefusedCase> {};

// A NaN, or an infinity anywhere but a rectangle's side, leaves no shape to clip: the call draws nothing
// and raises the comparison's failure, and the frame's other calls keep their pixels.
TEST_P(ShapelessClips, DrawNothingAndRaiseInvalidArgument)
{
    Draw([&] {
        target->ClipRectangle(D2DRectangleF(0, 0, 100, 200), D2DRectangleF(0, 0, 100, 100), black);
        Testing::ExpectManagedFailure<System::InvalidOperationException>(
            [&] { GetParam().clip(*target, black); },
            GetParam().prefix + u" error: D2D::Geometry_Base<TGeometryInterface>::CompareWithGeomtry failed"
                                u"Error code = 0x80070057");
        target->ClipRectangle(D2DRectangleF(100, 0, 200, 200), D2DRectangleF(100, 100, 200, 200), black);
    });
    // The two good clips fill the lower left and upper right quarters.
    for (const RgbaImage& image : Images()) {
        EXPECT_NEAR(InkedArea(image), 20000, 0.01 * 20000);
        EXPECT_EQ(image.At(50, 150)[0], 0);
        EXPECT_EQ(image.At(150, 50)[0], 0);
        EXPECT_EQ(image.At(50, 50)[0], 255);
    }
}

INSTANTIATE_TEST_SUITE_P(
    NonFinite, ShapelessClips,
    testing::Values(
        RefusedCase{"CircleWithNaNCentre",
                    [](D2DRenderContext& rc, const auto& b) { rc.ClipCircle(D2DCircle({NaN, 32}, 10), Region, b); },
                    u"D2DRenderContext::ClipCircle"},
        RefusedCase{"CircleOfInfiniteRadius",
                    [](D2DRenderContext& rc, const auto& b) { rc.ClipCircle(D2DCircle({32, 32}, Infinity), Region, b); },
                    u"D2DRenderContext::ClipCircle"},
        RefusedCase{"EllipseWithNaNRadius",
                    [](D2DRenderContext& rc, const auto& b) { rc.ClipEllipse(D2DEllipse({32, 32}, 10, NaN), Region, b); },
                    u"D2DRenderContext::ClipEllipse"},
        RefusedCase{"RectangleWithNaNSide",
                    [](D2DRenderContext& rc, const auto& b) {
                        rc.ClipRectangle(D2DRectangleF(0, 0, NaN, 64), Region, b);
                    },
                    u"D2DRenderContext::ClipRectangle"},
        RefusedCase{"RegionWithNaNSide",
                    [](D2DRenderContext& rc, const auto& b) {
                        rc.ClipCircle(D2DCircle({32, 32}, 10), D2DRectangleF(0, NaN, 64, 64), b);
                    },
                    u"D2DRenderContext::ClipCircle"},
        RefusedCase{"PolygonWithInfiniteCorner",
                    [](D2DRenderContext& rc, const auto& b) {
                        rc.ClipPolyLine(Points({{10, 10}, {Infinity, 10}, {30, 30}}), D2DRectangleF(0, 0, 64, 64), b);
                    },
                    u"D2DRenderContext::ClipPolyLine"}),
    RefusedName);

} // namespace
