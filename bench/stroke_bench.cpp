// What a stroke costs against what it shows: a dashed line a million long with triangle caps, of which
// a 64 x 64 target shows 64, against the 64-long line; and a closed polyline through 100,000 random
// points on a 1024 x 1024 target against raw Cairo stroking the same polyline. Ratios after the table.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include "support/Ratios.h"

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace {

using namespace Nimbrel::Core::Graphics::DirectX;
using namespace Nimbrel::Core::Graphics::DirectX::D2D::Types;

// Times strokes on two surfaces that main builds before any benchmark runs and hands over through
// global pointers. The line benchmarks draw on the small surface with a dashed style, the polyline
// benchmark on the large one with a plain style, while the Cairo benchmark makes its own surface
// and shares only the points. Points and surfaces have to outlive the run, since the benchmark
// functions read them through those pointers. Afterwards main asks for ratios by benchmark name.
constexpr std::uint32_t LineSide = 64;
// This is 15,625 times LineSide: a ratio near 1 means the cost follows the visible part, one near
// 15,625 that it follows the whole length.
constexpr float LongLine = 1'000'000.0f;
constexpr std::uint32_t PolySide = 1024;
constexpr int PolyPoints = 100'000;

struct Road : Bench::RenderSurface {
    System::ref<D2D::D2DSolidColorBrush> brush;
    System::ref<D2D::D2DStrokeStyle> style;

    Road(std::uint32_t side, System::ref<D2DStrokeStyleProperties> properties, System::ref<System::array<float>> dashes)
        : RenderSurface(side)
    {
        brush = target->CreateSolidColorBrush(System::gcnew<D2DColor>(D2DColor::Code::Navy));
        // A null dash array picks the overload without dashes; the polyline's road is made that
        // way.
        style = dashes ? context->CreateStrokeStyle(properties, dashes) : context->CreateStrokeStyle(properties);
    }
    Road(const Road&) = delete;
    Road& operator=(const Road&) = delete;
    // Style and brush go first; the base destructor then disposes the target, bitmap and context
    // they were made from.
    ~Road()
    {
        style->Dispose();
        brush->Dispose();
    }
};

// Dashes of one width on, one off, with triangle caps everywhere: the stroke engine's road.
System::ref<D2DStrokeStyleProperties> TriangleDashes()
{
    using Cap = D2DStrokeStyleProperties::CapStyle;
    auto properties = System::gcnew<D2DStrokeStyleProperties>();
    properties->set_StartCapStyle(Cap::Triangle);
    properties->set_EndCapStyle(Cap::Triangle);
    properties->set_DashCapStyle(Cap::Triangle);
    // In Direct2D a dash array counts only with the custom style, so this belongs with the array
    // main passes.
    properties->set_DashStyle(D2DStrokeStyleProperties::DashStyleType::Custom);
    return properties;
}

// Benchmark functions receive only their state, so the roads reach them through globals, which are
// null except while main's Installed objects live.
Road* TheLineRoad = nullptr;
Road* ThePolyRoad = nullptr;
// The const must match `points` in main, because Installed deduces one type from both of its
// arguments.
const std::vector<D2DPoint2F>* ThePoints = nullptr;

void DashedLine(benchmark::State& state, float length)
{
    Road& road = *TheLineRoad;
    for (auto _ : state) {
        road.target->BeginDraw();
        // Dash lengths are multiples of the stroke width, here 1, so a dash starts every 2 units:
        // 32 dashes on the short line, 500,000 on the long one.
        road.target->DrawLine(D2DLine2F({0, 32}, {length, 32}), road.brush, road.style, 1.0f);
        road.target->EndDraw();
    }
}

std::vector<D2DPoint2F> RandomPoints()
{
    // A fixed seed gives the same points in every run. It must not be zero, as the shifts and xors
    // would then yield zero forever.
    std::uint32_t state = 2463534242u;
    const auto next = [&] {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        // The remainder is scaled into 0 up to but not including 1024: 500,000 becomes 0.5 and
        // then 512.
        return static_cast<float>(state % 1'000'000) / 1'000'000.0f * PolySide;
    };
    std::vector<D2DPoint2F> points;
    // Braces evaluate left to right, so x always takes the earlier number of each pair.
    for (int i = 0; i < PolyPoints; ++i)
        points.push_back({next(), next()});
    return points;
}

void ApiPolyLine(benchmark::State& state)
{
    Road& road = *ThePolyRoad;
    // Filled before the timed loop, so that copying the points is not counted.
    auto list = System::gcnew<D2DRenderContext::PointList>();
    for (const D2DPoint2F& point : *ThePoints)
        list->Add(point);
    for (auto _ : state) {
        road.target->BeginDraw();
        road.target->DrawPolyLine(list, road.brush, road.style, 1.0f);
        road.target->EndDraw();
    }
}

// The same closed figure, width and miter limit stroked by Cairo.
void CairoPolyLine(benchmark::State& state)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, PolySide, PolySide);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0.5);
    cairo_set_line_width(cr, 1.0);
    cairo_set_miter_limit(cr, 10.0);
    for (auto _ : state) {
        const std::vector<D2DPoint2F>& points = *ThePoints;
        cairo_move_to(cr, points.front().get_X(), points.front().get_Y());
        for (const D2DPoint2F& point : points)
            cairo_line_to(cr, point.get_X(), point.get_Y());
        cairo_close_path(cr);
        // Stroking also clears the path, which is why each iteration builds it again from the
        // points.
        cairo_stroke(cr);
        cairo_surface_flush(surface);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

} // namespace

BENCHMARK_CAPTURE(DashedLine, short, static_cast<float>(LineSide))
    ->Name("dashed_triangles/64")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DashedLine, long, LongLine)->Name("dashed_triangles/1000000")->Unit(benchmark::kMillisecond);
// One run of each: a run takes minutes, long enough to stand without repeats.
BENCHMARK(ApiPolyLine)
    ->Name("polyline_100000/render_context")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);
BENCHMARK(CairoPolyLine)->Name("polyline_100000/cairo")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

int main(int argc, char** argv)
{
    return Bench::Main(argc, argv, 3, [](const Bench::RunAll& runAll) {
        // Declared first and so destroyed last; the Installed objects below reset the globals
        // before the roads and points go.
        const std::vector<D2DPoint2F> points = RandomPoints();
        Road lineRoad(LineSide, TriangleDashes(),
                      System::gcnew<System::array<float>>(std::initializer_list<float>{1.0f, 1.0f}));
        Road polyRoad(PolySide, System::gcnew<D2DStrokeStyleProperties>(), nullptr);
        const Bench::Installed installedLine(TheLineRoad, lineRoad);
        const Bench::Installed installedPoly(ThePolyRoad, polyRoad);
        const Bench::Installed installedPoints(ThePoints, points);
        const Bench::RatioReporter& times = runAll();
        times.PrintRatio("dashed triangle-capped line: 1,000,000 long / 64 long", "dashed_triangles/1000000",
                         "dashed_triangles/64");
        times.PrintRatio("DrawPolyLine of 100,000 points: render context / Cairo", "polyline_100000/render_context",
                         "polyline_100000/cairo", 1.5);
    });
}
