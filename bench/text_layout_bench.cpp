// 1,000 single-line layouts of 40 characters, each created, measured and drawn through the native
// TextLayout on a render target, against raw Pango-Cairo doing the same on the same bitmap's memory
// (one PangoLayout per line, measured and shown); the ratio is printed after the table. A third
// benchmark times a second measure of laid-out text against the first, which shapes: a layout must
// not shape again when measured again.
#include "native/d2d/D2DFactory.h"
#include "native/d2d/rendertargets/RenderTarget.h"
#include "native/directwrite/DirectWriteFactory.h"
#include "native/directwrite/TextLayout.h"
#include "native/wic/BitmapCreateOptions.h"
#include "native/wic/ImagingFactory.h"

#include "support/Ratios.h"

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Implementation::COM::Interface;
using Implementation::D2D::D2DFactory;
using Implementation::D2D::RenderTargets::RenderTarget;
using Implementation::DirectWrite::DirectWriteFactory;
using Implementation::DirectWrite::TextFormat;
using Implementation::DirectWrite::TextFormatProperties;
using Implementation::DirectWrite::TextLayout;
using Implementation::DirectWrite::TextLayoutProperties;
using Implementation::WIC::BitmapCreateOptions;
using Implementation::WIC::ImagingFactory;

constexpr int LineCount = 1000;
constexpr std::size_t LineLength = 40;
constexpr UINT Width = 400;
constexpr UINT Height = 300;
constexpr float FontSize = 16.0F;
constexpr int LinesPerPage = 15;

// Line i at its place on the page; the page is drawn over and over.
float LineY(int i)
{
    return float(i % LinesPerPage) * 20.0F;
}

// Forty ASCII characters that differ from line to line, as UTF-16 and UTF-8.
struct Lines {
    std::vector<std::wstring> wide;
    std::vector<std::string> narrow;

    Lines()
    {
        const std::string tail = " The quick brown fox jumps over the lazy dog";
        for (int i = 0; i < LineCount; ++i) {
            std::string line = std::to_string(1000 + i) + tail;
            line.resize(LineLength);
            narrow.push_back(line);
            wide.emplace_back(line.begin(), line.end());
        }
    }
};

// The factories, one imaging bitmap of 32bppPBGRA, the render target over it, a brush and a
// format of DejaVu Sans; made by main on the benchmark thread, which is in a COM apartment.
struct Scene {
    Lines lines;
    ImagingFactory imaging;
    D2DFactory direct2D{D2DFactory::SingleThreaded(), D2DFactory::DebugNone};
    std::unique_ptr<DirectWriteFactory> text{DirectWriteFactory::CreateIsolatedFactory()};
    Interface<IWICBitmap> bitmap{
        imaging.CreateBitmap(BitmapCreateOptions(Width, Height, GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnLoad))};
    RenderTarget target{MakeTarget()};
    Interface<ID2D1Brush> white{target.CreateSolidColorBrush(D3DCOLORVALUE{1, 1, 1, 1})};
    TextFormat format{MakeFormat()};

    Interface<ID2D1RenderTarget> MakeTarget() const
    {
        D2D1_RENDER_TARGET_PROPERTIES properties = D2D1::RenderTargetProperties();
        return direct2D.CreateWICBitmapRenderTarget(bitmap, properties);
    }

    TextFormat MakeFormat() const
    {
        TextFormatProperties properties(L"DejaVu Sans", L"en-us");
        properties.setFontSize(FontSize);
        return TextFormat(text->CreateTextFormat(properties));
    }

    TextLayout Layout(int i) const
    {
        return TextLayout(text->CreateTextLayout(TextLayoutProperties(lines.wide[i], float(Width), 40.0F), format));
    }
};

Scene* TheScene = nullptr;

void ThroughTextLayout(benchmark::State& state)
{
    Scene& scene = *TheScene;
    float width = 0;
    for (auto _ : state) {
        scene.target.BeginDraw();
        for (int i = 0; i < LineCount; ++i) {
            const TextLayout layout = scene.Layout(i);
            DWRITE_TEXT_METRICS metrics{};
            layout.GetMetrics(metrics);
            width += metrics.width;
            scene.target.DrawTextLayout(Implementation::D2D::Math::Point2D<float>(0.0F, LineY(i)),
                                        layout.GetInterface(), scene.white, D2D1_DRAW_TEXT_OPTIONS_NONE);
        }
        if (scene.target.EndDraw(nullptr, nullptr) != S_OK)
            state.SkipWithError("EndDraw failed");
    }
    benchmark::DoNotOptimize(width);
    state.SetItemsProcessed(state.iterations() * LineCount);
}

// The bitmap's memory under a write lock, as a Cairo surface for the time of one page.
class LockedSurface {
public:
    explicit LockedSurface(IWICBitmap* bitmap)
    {
        const WICRect all{0, 0, int(Width), int(Height)};
        UINT stride = 0;
        UINT size = 0;
        BYTE* pixels = nullptr;
        if (bitmap->Lock(&all, WICBitmapLockWrite, &m_lock) >= 0 && m_lock->GetStride(&stride) >= 0 &&
            m_lock->GetDataPointer(&size, &pixels) >= 0)
            m_surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, int(Width), int(Height),
                                                            int(stride));
    }
    LockedSurface(const LockedSurface&) = delete;
    LockedSurface& operator=(const LockedSurface&) = delete;
    ~LockedSurface()
    {
        if (m_surface != nullptr) {
            cairo_surface_flush(m_surface);
            cairo_surface_destroy(m_surface);
        }
        if (m_lock != nullptr)
            m_lock->Release();
    }

    cairo_surface_t* get() const { return m_surface; }

private:
    IWICBitmapLock* m_lock = nullptr;
    cairo_surface_t* m_surface = nullptr;
};

// The same measuring mode as the text stand-in: unhinted outlines and metrics, fractional positions.
PangoContext* UnhintedContext(cairo_t* cr)
{
    PangoContext* context = pango_cairo_create_context(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    return context;
}

void RawPangoCairo(benchmark::State& state)
{
    Scene& scene = *TheScene;
    PangoFontDescription* description = pango_font_description_from_string("DejaVu Sans");
    pango_font_description_set_absolute_size(description, FontSize * PANGO_SCALE);
    double width = 0;
    for (auto _ : state) {
        const LockedSurface surface(scene.bitmap.get());
        if (surface.get() == nullptr) {
            state.SkipWithError("no surface");
            break;
        }
        cairo_t* cr = cairo_create(surface.get());
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        PangoContext* context = UnhintedContext(cr);
        for (int i = 0; i < LineCount; ++i) {
            PangoLayout* layout = pango_layout_new(context);
            pango_layout_set_font_description(layout, description);
            pango_layout_set_text(layout, scene.lines.narrow[i].data(), int(LineLength));
            PangoRectangle logical{};
            pango_layout_get_extents(layout, nullptr, &logical);
            width += logical.width;
            cairo_move_to(cr, 0, LineY(i));
            pango_cairo_show_layout(cr, layout);
            g_object_unref(layout);
        }
        g_object_unref(context);
        cairo_destroy(cr);
    }
    pango_font_description_free(description);
    benchmark::DoNotOptimize(width);
    state.SetItemsProcessed(state.iterations() * LineCount);
}

// The first GetMetrics of each layout shapes it; the second must only read what the first found.
void MeasureAgain(benchmark::State& state)
{
    const Scene& scene = *TheScene;
    double first = 0;
    double second = 0;
    for (auto _ : state) {
        std::vector<TextLayout> layouts;
        layouts.reserve(LineCount);
        for (int i = 0; i < LineCount; ++i)
            layouts.push_back(scene.Layout(i));
        DWRITE_TEXT_METRICS metrics{};
        const auto start = std::chrono::steady_clock::now();
        for (const TextLayout& layout : layouts)
            layout.GetMetrics(metrics);
        const auto middle = std::chrono::steady_clock::now();
        for (const TextLayout& layout : layouts)
            layout.GetMetrics(metrics);
        const auto end = std::chrono::steady_clock::now();
        first += std::chrono::duration<double>(middle - start).count();
        second += std::chrono::duration<double>(end - middle).count();
        benchmark::DoNotOptimize(metrics);
    }
    const double iterations = double(state.iterations());
    state.counters["first_measure_us"] = first / iterations / LineCount * 1e6;
    state.counters["second_measure_us"] = second / iterations / LineCount * 1e6;
    state.counters["second_over_first"] = first > 0 ? second / first : 0;
}


} // namespace

BENCHMARK(ThroughTextLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(RawPangoCairo)->Unit(benchmark::kMillisecond);
BENCHMARK(MeasureAgain)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Bench::Main(argc, argv, 9, [](const Bench::RunAll& runAll) {
        Scene scene;
        const Bench::Installed installed(TheScene, scene);
        runAll().PrintRatio("TextLayout / raw Pango-Cairo", "ThroughTextLayout", "RawPangoCairo", 1.25);
    });
}
