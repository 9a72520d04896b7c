// The cost of ClipPolyLine with polygons of random points, which cross themselves about n^2 / 10 times,
// against a 64-long line and a small polygon on the same render context, and the containment test
// alone on the Direct2D stand-in; the ratios are printed after the table.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include "support/Ratios.h"

#include <benchmark/benchmark.h>

#include <d2d1.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace Nimbrel::Core::Graphics::DirectX;
using namespace Nimbrel::Core::Graphics::DirectX::D2D::Types;

// Side of the square target and also the span passed to RandomPoints for the spread-out cases, so
// those points cover the target from 0 up to just under 256.
constexpr std::uint32_t Side = 256;
// The polygons spread over the whole target and cross the region, so no clip is filled and the
// containment test is what is measured; the inside case fills, so it also pays for the outline.
constexpr D2D1_RECT_F RegionBox{64, 64, 192, 192};
// The same rectangle as RegionBox in the render context's type, so ClipPolyLine and Compare work
// against one region; change RegionBox and both follow.
const D2DRectangleF Region(RegionBox.left, RegionBox.top, RegionBox.right, RegionBox.bottom);

// Starts from a fixed seed on each call, so equal arguments give equal points, and the clip and
// the containment cases of one size see the same polygon.
std::vector<D2DPoint2F> RandomPoints(int count, float from, float span)
{
    std::uint32_t state = 2463534242u;
    // Gives a value from from up to, but not including, from + span, in steps of a 100,000th of
    // the span. A remainder of 50,000 with from 72 and span 112 gives 72 + 0.5 * 112 = 128.
    const auto next = [&] {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        return from + static_cast<float>(state % 100'000) / 100'000.0f * span;
    };
    std::vector<D2DPoint2F> points;
    // Braces evaluate their elements left to right, so x takes the first number and y the second;
    // a call with parentheses would leave that order open.
    for (int i = 0; i < count; ++i)
        points.push_back({next(), next()});
    return points;
}

System::ref<D2DRenderContext::PointList> ListOf(const std::vector<D2DPoint2F>& points)
{
    auto list = System::gcnew<D2DRenderContext::PointList>();
    for (const D2DPoint2F& point : points)
        list->Add(point);
    return list;
}

struct ApiRoad : Bench::RenderSurface {
    System::ref<D2D::D2DSolidColorBrush> brush;
    System::ref<D2D::D2DStrokeStyle> style;

    ApiRoad() : RenderSurface(Side)
    {
        brush = target->CreateSolidColorBrush(System::gcnew<D2DColor>(D2DColor::Code::Navy));
        style = context->CreateStrokeStyle(System::gcnew<D2DStrokeStyleProperties>());
    }
    // A copy would hold the same brush and style, and both destructors would dispose them.
    ApiRoad(const ApiRoad&) = delete;
    ApiRoad& operator=(const ApiRoad&) = delete;
    ~ApiRoad()
    {
        // This body runs before the base destructor, so the style and brush go while the surface
        // they were made from still exists.
        style->Dispose();
        brush->Dispose();
    }
};

// Benchmark functions have no parameter for a shared fixture, so the road reaches them here. It is
// null until main installs it, and they use it without a test.
ApiRoad* TheApi = nullptr;

void Line64(benchmark::State& state)
{
    ApiRoad& api = *TheApi;
    for (auto _ : state) {
        api.target->BeginDraw();
        // From x = 96 to x = 160 is the 64 units of the name, at mid-height of the target.
        // BeginDraw and EndDraw are timed here as in ClipPolyLine, so both sides of a ratio carry
        // them.
        api.target->DrawLine(D2DLine2F({96, 128}, {160, 128}), api.brush, api.style, 1.0f);
        api.target->EndDraw();
    }
}

void ClipPolyLine(benchmark::State& state, std::vector<D2DPoint2F> points)
{
    ApiRoad& api = *TheApi;
    // Built before the loop, so copying the points into the list is not part of the time.
    const auto list = ListOf(points);
    for (auto _ : state) {
        api.target->BeginDraw();
        api.target->ClipPolyLine(list, Region, api.brush);
        api.target->EndDraw();
    }
}

// The stand-in's CompareWithGeometry of the region with the polygon, as the clip asks it.
void Compare(benchmark::State& state, std::vector<D2DPoint2F> points)
{
    // The factory, region and polygon are made once ahead of the loop; only the comparison is
    // timed.
    ID2D1Factory* factory = nullptr;
    const D2D1_FACTORY_OPTIONS options{D2D1_DEBUG_LEVEL_NONE};
    D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, IID_ID2D1Factory, &options, reinterpret_cast<void**>(&factory));
    ID2D1RectangleGeometry* region = nullptr;
    factory->CreateRectangleGeometry(&RegionBox, &region);
    ID2D1PathGeometry* polygon = nullptr;
    factory->CreatePathGeometry(&polygon);
    ID2D1GeometrySink* sink = nullptr;
    polygon->Open(&sink);
    std::vector<D2D1_POINT_2F> corners;
    for (const D2DPoint2F& p : points)
        corners.push_back({p.get_X(), p.get_Y()});
    // Starting at the last corner lets AddLines take the whole array, and the closing edge then
    // has no length. The triangle starts at (96, 224), goes to (32, 32) and (224, 96) and returns.
    // back() needs at least one point.
    sink->BeginFigure(corners.back(), D2D1_FIGURE_BEGIN_FILLED);
    sink->AddLines(corners.data(), static_cast<UINT32>(corners.size()));
    sink->EndFigure(D2D1_FIGURE_END_CLOSED);
    // Direct2D accepts a path geometry for queries only after its sink is closed.
    sink->Close();
    for (auto _ : state) {
        D2D1_GEOMETRY_RELATION relation = D2D1_GEOMETRY_RELATION_UNKNOWN;
        region->CompareWithGeometry(polygon, nullptr, 0.25f, &relation);
        // Keeps the compiler from dropping a comparison whose result is not used otherwise.
        benchmark::DoNotOptimize(relation);
    }
    sink->Release();
    polygon->Release();
    region->Release();
    factory->Release();
}

// The corners lie outside the region but the edges cut it: the one from (32, 32) to (224, 96)
// meets the region's top, y = 64, at x = 128.
const std::vector<D2DPoint2F> Triangle{{32, 32}, {224, 96}, {96, 224}};

} // namespace

// PrintRatio in main finds a time by this name, so a name changed here must change there too.
BENCHMARK(Line64)->Name("line_64/render_context")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClipPolyLine, triangle, Triangle)->Name("clip_triangle/render_context")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClipPolyLine, n1000, RandomPoints(1000, 0, Side))
    ->Name("clip_polyline_1000/render_context")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClipPolyLine, n10000, RandomPoints(10'000, 0, Side))
    ->Name("clip_polyline_10000/render_context")
    ->Unit(benchmark::kMicrosecond);
// Coordinates run from 72 to just under 184, at least 8 units inside the region's 64 to 192, so no
// edge touches its border.
BENCHMARK_CAPTURE(ClipPolyLine, inside, RandomPoints(1000, 72, 112))
    ->Name("clip_polyline_1000_inside/render_context")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Compare, triangle, Triangle)->Name("compare_triangle/platform")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Compare, n1000, RandomPoints(1000, 0, Side))->Name("compare_1000/platform")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Compare, n10000, RandomPoints(10'000, 0, Side))
    ->Name("compare_10000/platform")
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return Bench::Main(argc, argv, 5, [](const Bench::RunAll& runAll) {
        ApiRoad api;
        // Declared after api, so it is destroyed first, and the road outlives its installation.
        const Bench::Installed installed(TheApi, api);
        const Bench::RatioReporter& times = runAll();
        times.PrintRatio("ClipPolyLine, 3 points / 64-long line", "clip_triangle/render_context",
                         "line_64/render_context");
        times.PrintRatio("ClipPolyLine, 1,000 random points / 64-long line", "clip_polyline_1000/render_context",
                         "line_64/render_context");
        times.PrintRatio("ClipPolyLine, 10,000 random points / 64-long line", "clip_polyline_10000/render_context",
                         "line_64/render_context");
        times.PrintRatio("ClipPolyLine, 1,000 random points / 3 points", "clip_polyline_1000/render_context",
                         "clip_triangle/render_context");
        times.PrintRatio("ClipPolyLine, 10,000 random points / 3 points", "clip_polyline_10000/render_context",
                         "clip_triangle/render_context");
        times.PrintRatio("ClipPolyLine, 1,000 random points inside the region (filled) / 64-long line",
                         "clip_polyline_1000_inside/render_context", "line_64/render_context");
        // Ten times the points: a ratio near 10 means the cost grows with the number of points,
        // near 100 with its square.
        times.PrintRatio("containment test, 10,000 / 1,000 random points", "compare_10000/platform",
                         "compare_1000/platform");
        times.PrintRatio("containment test, 10,000 random points / 3 points", "compare_10000/platform",
                         "compare_triangle/platform");
    });
}
