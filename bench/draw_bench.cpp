// Drawing through the render context against the same drawing in raw Cairo on a 1024 x 1024 target,
// side by side in one run; the ratios (render context over Cairo) are printed after the table, with
// the heap allocations a plain stroke makes on our road and directly on the Direct2D stand-in.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include "support/Ratios.h"

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <d2d1.h>
#include <wincodec.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Atomic because any thread may allocate. Its constant initial value is in place before dynamic
// initialisation, so allocations made before main can be counted as well.
std::atomic<std::uint64_t> Allocations{0};

} // namespace

// Every operator new of the process is counted, to show what one drawing call allocates.
void* operator new(std::size_t size)
{
    // Relaxed order is enough, since the count guards no other data.
    Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // give a non-null pointer even for size zero.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// GCC pairs the free() below with the operator new it inlines beside it and calls them mismatched;
// both are ours, and malloc and free do match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
// The compiler may call this form when it knows the size; free does not need it, and both forms
// must match the malloc above.
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

using namespace Nimbrel::Core::Graphics::DirectX;
using namespace Nimbrel::Core::Graphics::DirectX::D2D::Types;

constexpr std::uint32_t Side = 1024;
// PrintStrokeAllocations takes its first 1,000 shapes from the lines, so this must not fall below
// that.
constexpr int LineCount = 10'000;
constexpr int CircleCount = 2'000;
constexpr int RectangleCount = 2'000;
constexpr int PixelDataCount = 500;
constexpr std::uint32_t ImageSide = 64;
constexpr int ClipCount = 500;
// The path benchmarks index the circles with this count, so it must not exceed CircleCount.
constexpr int PathCount = 2'000;
constexpr float LineWidth = 2.0f;
// Direct2D's Dash pattern, in stroke widths: two on, two off.
constexpr double DashLength = 2.0 * LineWidth;

// The same pseudo-random shapes for both roads.
struct Shapes {
    struct Line {
        float x0, y0, x1, y1;
    };
    struct Circle {
        float x, y, r;
    };
    struct Rect {
        float left, top, right, bottom;
    };
    std::vector<Line> lines;
    std::vector<Circle> circles;
    std::vector<Rect> rectangles;

    // One generator feeds the three lists in turn, so changing LineCount also changes the circles
    // and rectangles that follow. The fixed seed keeps the shapes equal from run to run.
    Shapes()
    {
        std::uint32_t state = 2463534242u;
        // Returns a value from 0 up to, but not including, range: a remainder of 25,000 with range
        // 1024 gives 256.
        const auto next = [&](float range) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            return static_cast<float>(state % 100'000) / 100'000.0f * range;
        };
        for (int i = 0; i < LineCount; ++i)
            lines.push_back({next(Side), next(Side), next(Side), next(Side)});
        // Radii run from 4 to just under 64, and centres may lie anywhere on the target, so some
        // circles reach past its edge.
        for (int i = 0; i < CircleCount; ++i)
            circles.push_back({next(Side), next(Side), 4 + next(60)});
        for (int i = 0; i < RectangleCount; ++i) {
            // Left and top stay under 924 and each side is under 4 + 96 = 100, so rectangles end
            // before 1024 and stay on the target. They are kept in variables because right and
            // bottom build on them.
            const float left = next(Side - 100);
            const float top = next(Side - 100);
            rectangles.push_back({left, top, left + 4 + next(96), top + 4 + next(96)});
        }
    }
};

// A third of each kind is dashed.
bool Dashed(int index) { return index % 3 == 0; }

// The render context's road, with a brush and the two stroke styles.
struct ApiRoad : Bench::RenderSurface {
    System::ref<D2D::D2DSolidColorBrush> brush;
    System::ref<D2D::D2DStrokeStyle> solid;
    System::ref<D2D::D2DStrokeStyle> dashed;

    ApiRoad() : RenderSurface(Side)
    {
        brush = target->CreateSolidColorBrush(System::gcnew<D2DColor>(D2DColor::Code::Navy));
        solid = context->CreateStrokeStyle(System::gcnew<D2DStrokeStyleProperties>());
        // A Direct2D stroke style cannot be changed once made, so dashed strokes need a second
        // style and the drawing loops choose between the two.
        auto properties = System::gcnew<D2DStrokeStyleProperties>();
        properties->set_DashStyle(D2DStrokeStyleProperties::DashStyleType::Dash);
        dashed = context->CreateStrokeStyle(properties);
    }
    ApiRoad(const ApiRoad&) = delete;
    ApiRoad& operator=(const ApiRoad&) = delete;
    ~ApiRoad()
    {
        // Runs before the base destructor, so these are disposed while the surface's target and
        // context still exist.
        dashed->Dispose();
        solid->Dispose();
        brush->Dispose();
    }
    // Returns a reference to the member, so choosing a style adds no reference counting to the
    // timed loops. Indexes 0, 3 and 6 give dashed, 1 and 2 solid.
    const System::ref<D2D::D2DStrokeStyle>& Style(int index) const { return Dashed(index) ? dashed : solid; }
};

// Raw Cairo on an image surface of the same size and format.
struct CairoRoad {
    // Must stay declared before cr: members are initialised in declaration order, and cr is
    // created from this surface.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Side, Side);
    cairo_t* cr = cairo_create(surface);

    // The source colour lasts across strokes, so it is set once. CairoPixelData replaces it, but
    // only between cairo_save and cairo_restore.
    CairoRoad() { cairo_set_source_rgb(cr, 0, 0, 0.5); }
    CairoRoad(const CairoRoad&) = delete;
    CairoRoad& operator=(const CairoRoad&) = delete;
    ~CairoRoad()
    {
        // The context holds its own reference to the surface; this drops that one, and the next
        // call drops ours.
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // Strokes the path the caller has built. cairo_stroke also clears it, so the next shape starts
    // from an empty path.
    void Stroke(int index) const
    {
        const double dashes[] = {DashLength, DashLength};
        // Dashing stays set in the context, so it is set again for each stroke; a count of 0 turns
        // it off. Cairo measures dashes in user units, not stroke widths, hence 4 on and 4 off for
        // a width of 2.
        cairo_set_dash(cr, dashes, Dashed(index) ? 2 : 0, 0);
        cairo_set_line_width(cr, LineWidth);
        cairo_stroke(cr);
    }
};

// The Direct2D stand-in called directly, for the allocation count of a plain stroke.
struct PlatformRoad {
    IWICImagingFactory* imaging = nullptr;
    IWICBitmap* bitmap = nullptr;
    ID2D1Factory* factory = nullptr;
    ID2D1RenderTarget* target = nullptr;
    ID2D1SolidColorBrush* brush = nullptr;
    ID2D1StrokeStyle* style = nullptr;

    PlatformRoad()
    {
        // Each object is made from an earlier one: imaging makes the bitmap, the factory wraps it
        // in a target, the target makes the brush. The order of these calls cannot change freely.
        CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                         reinterpret_cast<void**>(&imaging));
        imaging->CreateBitmap(Side, Side, GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnDemand, &bitmap);
        const D2D1_FACTORY_OPTIONS options{D2D1_DEBUG_LEVEL_NONE};
        D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, IID_ID2D1Factory, &options,
                          reinterpret_cast<void**>(&factory));
        const D2D1_RENDER_TARGET_PROPERTIES properties{};
        factory->CreateWicBitmapRenderTarget(bitmap, &properties, &target);
        const D2D1_COLOR_F navy{0, 0, 0.5f, 1};
        target->CreateSolidColorBrush(&navy, nullptr, &brush);
        // Zero in these fields selects flat caps, miter joins and a solid line, so no dash array
        // is passed.
        const D2D1_STROKE_STYLE_PROPERTIES strokeProperties{};
        factory->CreateStrokeStyle(&strokeProperties, nullptr, 0, &style);
    }
    PlatformRoad(const PlatformRoad&) = delete;
    PlatformRoad& operator=(const PlatformRoad&) = delete;
    ~PlatformRoad()
    {
        // Releases run from the objects made last back to the imaging factory.
        style->Release();
        brush->Release();
        target->Release();
        factory->Release();
        bitmap->Release();
        imaging->Release();
    }
};

// Set by main for the length of the run; the benchmark functions read these pointers without a
// null test.
const Shapes* TheShapes = nullptr;
ApiRoad* TheApi = nullptr;
CairoRoad* TheCairo = nullptr;

void ApiScene(benchmark::State& state)
{
    const Shapes& shapes = *TheShapes;
    ApiRoad& api = *TheApi;
    for (auto _ : state) {
        // One iteration draws 10,000 lines, 2,000 circles and 2,000 rectangles, in the same order
        // and with the same dashing as CairoScene; a change to one loop must be made in the other.
        api.target->BeginDraw();
        for (int i = 0; i < LineCount; ++i) {
            const auto& l = shapes.lines[i];
            api.target->DrawLine(D2DLine2F({l.x0, l.y0}, {l.x1, l.y1}), api.brush, api.Style(i), LineWidth);
        }
        for (int i = 0; i < CircleCount; ++i) {
            const auto& c = shapes.circles[i];
            api.target->DrawCircle(D2DCircle({c.x, c.y}, c.r), api.brush, api.Style(i), LineWidth);
        }
        for (int i = 0; i < RectangleCount; ++i) {
            const auto& r = shapes.rectangles[i];
            api.target->DrawRectangle(D2DRectangleF(r.left, r.top, r.right, r.bottom), api.brush, api.Style(i),
                                      LineWidth);
        }
        // Direct2D may hold drawing back until EndDraw, so it belongs inside the timed loop;
        // cairo_surface_flush has that place on the Cairo side.
        api.target->EndDraw();
    }
}

void CairoScene(benchmark::State& state)
{
    const Shapes& shapes = *TheShapes;
    const CairoRoad& cairo = *TheCairo;
    for (auto _ : state) {
        for (int i = 0; i < LineCount; ++i) {
            const auto& l = shapes.lines[i];
            cairo_move_to(cairo.cr, l.x0, l.y0);
            cairo_line_to(cairo.cr, l.x1, l.y1);
            cairo.Stroke(i);
        }
        for (int i = 0; i < CircleCount; ++i) {
            const auto& c = shapes.circles[i];
            // cairo_arc joins an existing current point to the arc with a line; a new sub-path
            // makes sure there is none.
            cairo_new_sub_path(cairo.cr);
            cairo_arc(cairo.cr, c.x, c.y, c.r, 0, 2 * std::numbers::pi);
            // Closing joins the end of the circle to its start, where an open path would get two
            // caps.
            cairo_close_path(cairo.cr);
            cairo.Stroke(i);
        }
        for (int i = 0; i < RectangleCount; ++i) {
            const auto& r = shapes.rectangles[i];
            // Cairo takes a width and height where the render context takes the right and bottom
            // edges, hence the subtractions.
            cairo_rectangle(cairo.cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
            cairo.Stroke(i);
        }
        cairo_surface_flush(cairo.surface);
    }
}

// A 64 x 64 premultiplied BGRA image.
std::vector<std::uint8_t> Image()
{
    std::vector<std::uint8_t> pixels(std::size_t{ImageSide} * ImageSide * 4);
    // Every fourth byte is alpha, at 255. Premultiplied colour may not exceed alpha, so an opaque
    // image allows any colour byte. The others wrap at 256: byte 40 gets 280 - 256 = 24.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i * 7);
    return pixels;
}

// Images are drawn 96 wide, so left is at most 927 and the right edge at most 1023, inside the
// target. Image 26 gets 962 % 928 = 34. Both roads use these positions.
float ImageLeft(int i) { return static_cast<float>((i * 37) % (Side - 96)); }
float ImageTop(int i) { return static_cast<float>((i * 53) % (Side - 96)); }

void ApiPixelData(benchmark::State& state)
{
    ApiRoad& api = *TheApi;
    const std::vector<std::uint8_t> pixels = Image();
    // The array is filled once before the loop, so only what DrawPixelData does with it is timed.
    auto buffer = System::gcnew<System::array<std::uint8_t>>(static_cast<std::int64_t>(pixels.size()));
    std::memcpy(&buffer[0], pixels.data(), pixels.size());
    const auto format = System::gcnew<D2DPixelFormat>();
    for (auto _ : state) {
        api.target->BeginDraw();
        // Rows are 64 * 4 = 256 bytes apart, and the 64 x 64 image fills a 96 x 96 square, 1.5
        // times its size, with the nearest-neighbour filter that the Cairo side sets too.
        for (int i = 0; i < PixelDataCount; ++i)
            api.target->DrawPixelData(buffer, ImageSide * 4, {ImageSide, ImageSide},
                                      D2DRectangleF(ImageLeft(i), ImageTop(i), ImageLeft(i) + 96, ImageTop(i) + 96),
                                      format, 1.0f, D2DRenderContext::BitmapInterpolationMode::NearestNeighbor);
        api.target->EndDraw();
    }
}

// What the pixel-data road does in Cairo: a new image, the pixels copied in, drawn scaled.
void CairoPixelData(benchmark::State& state)
{
    const CairoRoad& cairo = *TheCairo;
    const std::vector<std::uint8_t> pixels = Image();
    for (auto _ : state) {
        for (int i = 0; i < PixelDataCount; ++i) {
            // Made anew for each draw, so that creating and freeing an image counts in the time.
            cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ImageSide, ImageSide);
            // Cairo asks for a flush before a surface's pixels are written directly, and for the
            // mark_dirty below afterwards, so that it does not go on using stale contents.
            cairo_surface_flush(image);
            // Cairo chooses the row length and may pad it, so the rows are copied one by one
            // instead of in a single block.
            const int stride = cairo_image_surface_get_stride(image);
            std::uint8_t* data = cairo_image_surface_get_data(image);
            for (std::uint32_t y = 0; y < ImageSide; ++y)
                std::memcpy(data + std::size_t(y) * stride, pixels.data() + std::size_t{y} * ImageSide * 4,
                            ImageSide * 4);
            cairo_surface_mark_dirty(image);
            // Clip, transform and source change for each image. Without save and restore the
            // translations and scales would pile up, and each clip would only narrow the one
            // before.
            cairo_save(cairo.cr);
            // The clip comes before the transform because its numbers are in target units; after
            // the scale, 96 would cover 144.
            cairo_rectangle(cairo.cr, ImageLeft(i), ImageTop(i), 96, 96);
            cairo_clip(cairo.cr);
            // Translating first keeps the offset unscaled: image point (0, 0) lands at ImageLeft,
            // ImageTop and (64, 64) lands 96 further on.
            cairo_translate(cairo.cr, ImageLeft(i), ImageTop(i));
            cairo_scale(cairo.cr, 96.0 / ImageSide, 96.0 / ImageSide);
            // Cairo ties a source to the transform in force when it is set, so this follows the
            // scale. The filter belongs to this source and must be set after it.
            cairo_set_source_surface(cairo.cr, image, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cairo.cr), CAIRO_FILTER_NEAREST);
            cairo_paint(cairo.cr);
            cairo_restore(cairo.cr);
            cairo_surface_destroy(image);
        }
        cairo_surface_flush(cairo.surface);
    }
}

// Regions are 200 wide, so left is at most 823 and the right edge at most 1023. Region 21 gets 861
// % 824 = 37.
float ClipLeft(int i) { return static_cast<float>((i * 41) % (Side - 200)); }
float ClipTop(int i) { return static_cast<float>((i * 67) % (Side - 200)); }

void ApiClip(benchmark::State& state)
{
    ApiRoad& api = *TheApi;
    for (auto _ : state) {
        api.target->BeginDraw();
        for (int i = 0; i < ClipCount; ++i) {
            const float left = ClipLeft(i);
            const float top = ClipTop(i);
            // The circle is centred in its region and, with radius 60, leaves 40 units free on
            // each side, so it never reaches the region's border.
            api.target->ClipCircle(D2DCircle({left + 100, top + 100}, 60), D2DRectangleF(left, top, left + 200, top + 200),
                                   api.brush);
        }
        api.target->EndDraw();
    }
}

void CairoClip(benchmark::State& state)
{
    const CairoRoad& cairo = *TheCairo;
    // A point in the circle lies inside two outlines, an even number, and stays unfilled; only the
    // rest of the rectangle is painted. Under the winding rule both outlines run the same way,
    // count to 2 and the hole would be filled.
    cairo_set_fill_rule(cairo.cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (auto _ : state) {
        for (int i = 0; i < ClipCount; ++i) {
            const double left = ClipLeft(i);
            const double top = ClipTop(i);
            cairo_rectangle(cairo.cr, left, top, 200, 200);
            // Needed here because the rectangle leaves a current point, which cairo_arc would join
            // to the circle with a stray line.
            cairo_new_sub_path(cairo.cr);
            cairo_arc(cairo.cr, left + 100, top + 100, 60, 0, 2 * std::numbers::pi);
            cairo_close_path(cairo.cr);
            cairo_fill(cairo.cr);
        }
        cairo_surface_flush(cairo.surface);
    }
    // The context is shared with the other Cairo benchmarks, so the default rule is put back for
    // them.
    cairo_set_fill_rule(cairo.cr, CAIRO_FILL_RULE_WINDING);
}

// Half circles (arcs) or closed triangles (polylines) over the circles' positions.
void ApiPaths(benchmark::State& state, bool arcs)
{
    const Shapes& shapes = *TheShapes;
    ApiRoad& api = *TheApi;
    // One list serves the whole run: set_Item overwrites three existing entries for each triangle,
    // so no list is built in the timed loop.
    auto triangle = System::gcnew<D2DRenderContext::PointList>();
    for (int k = 0; k < 3; ++k)
        triangle->Add({});
    for (auto _ : state) {
        api.target->BeginDraw();
        for (int i = 0; i < PathCount; ++i) {
            const auto& c = shapes.circles[i];
            if (arcs) {
                // Runs from the leftmost point over the top to the rightmost, as y grows
                // downwards: centre (100, 100) with radius 20 goes from (80, 100) through (100,
                // 80) to (120, 100).
                api.target->DrawArc(D2DArcSegment({c.x - c.r, c.y}, {c.x + c.r, c.y}, {c.r, c.r}, 180.0f,
                                                  D2DArcSegment::SweepDirectionOption::Clockwise),
                                    api.brush, api.solid, LineWidth);
            } else {
                // Centre (100, 100) with radius 20 gives (100, 80), (120, 120) and (80, 120), the
                // same corners in the same order as CairoPaths.
                triangle->set_Item(0, {c.x, c.y - c.r});
                triangle->set_Item(1, {c.x + c.r, c.y + c.r});
                triangle->set_Item(2, {c.x - c.r, c.y + c.r});
                api.target->DrawPolyLine(triangle, api.brush, api.solid, LineWidth);
            }
        }
        api.target->EndDraw();
    }
}

void CairoPaths(benchmark::State& state, bool arcs)
{
    const Shapes& shapes = *TheShapes;
    const CairoRoad& cairo = *TheCairo;
    for (auto _ : state) {
        for (int i = 0; i < PathCount; ++i) {
            const auto& c = shapes.circles[i];
            if (arcs) {
                cairo_new_sub_path(cairo.cr);
                // Cairo's angles grow from +x towards +y, which is down, so pi to 2 pi passes over
                // the top like the clockwise arc of ApiPaths.
                cairo_arc(cairo.cr, c.x, c.y, c.r, std::numbers::pi, 2 * std::numbers::pi);
            } else {
                cairo_move_to(cairo.cr, c.x, c.y - c.r);
                cairo_line_to(cairo.cr, c.x + c.r, c.y + c.r);
                cairo_line_to(cairo.cr, c.x - c.r, c.y + c.r);
                // Adds the third side and joins it to the first corner; only two sides have been
                // drawn by cairo_line_to.
                cairo_close_path(cairo.cr);
            }
            // 1 is not a multiple of 3, so this selects a solid line for every path, matching
            // api.solid.
            cairo.Stroke(1);
        }
        cairo_surface_flush(cairo.surface);
    }
}

// operator new calls per call, over many calls.
template <class Call>
double AllocationsPerCall(Call&& call)
{
    // The callback gets indexes 0 to 999, so whatever it indexes must hold that many. Averaging
    // spreads rare allocations: 10 in the whole loop show as 0.01 per call.
    constexpr int Calls = 1000;
    // The counter covers the whole process, so allocations by other threads during the loop would
    // be included too.
    const std::uint64_t before = Allocations.load();
    for (int i = 0; i < Calls; ++i)
        call(i);
    return static_cast<double>(Allocations.load() - before) / Calls;
}

void PrintStrokeAllocations()
{
    const Shapes& shapes = *TheShapes;
    ApiRoad& api = *TheApi;
    // Made before either count starts, so its own set-up is left out. BeginDraw and EndDraw also
    // stay outside both counts.
    PlatformRoad platform;
    api.target->BeginDraw();
    const double ours = AllocationsPerCall([&](int i) {
        const auto& l = shapes.lines[i];
        api.target->DrawLine(D2DLine2F({l.x0, l.y0}, {l.x1, l.y1}), api.brush, api.solid, LineWidth);
    });
    api.target->EndDraw();
    platform.target->BeginDraw();
    // Draws the same 1,000 lines with the same width and a solid style, so the difference between
    // the two figures comes from the road and not from the shapes.
    const double direct = AllocationsPerCall([&](int i) {
        const auto& l = shapes.lines[i];
        platform.target->DrawLine({l.x0, l.y0}, {l.x1, l.y1}, platform.brush, LineWidth, platform.style);
    });
    platform.target->EndDraw(nullptr, nullptr);
    std::printf("heap allocations per plain DrawLine: render context %.2f, Direct2D stand-in directly %.2f\n", ours,
                direct);
}


} // namespace

BENCHMARK(ApiScene)->Name("scene/render_context")->Unit(benchmark::kMillisecond);
BENCHMARK(CairoScene)->Name("scene/cairo")->Unit(benchmark::kMillisecond);
BENCHMARK(ApiPixelData)->Name("pixel_data/render_context")->Unit(benchmark::kMillisecond);
BENCHMARK(CairoPixelData)->Name("pixel_data/cairo")->Unit(benchmark::kMillisecond);
BENCHMARK(ApiClip)->Name("clip_circle/render_context")->Unit(benchmark::kMillisecond);
BENCHMARK(CairoClip)->Name("clip_circle/cairo")->Unit(benchmark::kMillisecond);
// The captured bool picks the shape, so one function serves both the arcs and the polylines; each
// pair must pass the same value on both roads.
BENCHMARK_CAPTURE(ApiPaths, arcs, true)->Name("arcs/render_context")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CairoPaths, arcs, true)->Name("arcs/cairo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApiPaths, polylines, false)->Name("polylines/render_context")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CairoPaths, polylines, false)->Name("polylines/cairo")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Bench::Main(argc, argv, 5, [](const Bench::RunAll& runAll) {
        // The shapes and roads are declared before the objects that install them, so they are
        // destroyed after those and outlive the whole run.
        const Shapes shapes;
        ApiRoad api;
        CairoRoad cairo;
        const Bench::Installed installedShapes(TheShapes, shapes);
        const Bench::Installed installedApi(TheApi, api);
        const Bench::Installed installedCairo(TheCairo, cairo);
        const Bench::RatioReporter& times = runAll();
        times.PrintRatio("scene: render context / Cairo", "scene/render_context", "scene/cairo", 1.10);
        times.PrintRatio("pixel data: render context / Cairo", "pixel_data/render_context", "pixel_data/cairo",
                         1.10);
        times.PrintRatio("clip circle: render context / Cairo", "clip_circle/render_context", "clip_circle/cairo",
                         1.5);
        times.PrintRatio("arcs: render context / Cairo", "arcs/render_context", "arcs/cairo", 1.10);
        times.PrintRatio("closed polylines: render context / Cairo", "polylines/render_context", "polylines/cairo",
                         1.10);
        // Stays inside this function because it reads TheShapes and TheApi, and comes after runAll
        // so its line is printed below the ratios.
        PrintStrokeAllocations();
    });
}
