// Drawing lines of text through the render context's DrawText and through the managed text
// renderers, against raw Pango-Cairo drawing the same lines at the same positions, side by side in
// one run; the ratios are printed after the table.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include "support/Ratios.h"

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <d2d1.h>
#include <dwrite.h>
#include <pango/pangocairo.h>
#include <wincodec.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace Nimbrel::Core::Graphics::DirectX;
using namespace Nimbrel::Core::Graphics::DirectX::D2D::Types;
using DirectWrite::Types::TextFormatProperties;
using DirectWrite::Types::TextLayoutProperties;

// Draws the same twenty lines of text by five routes, each benchmark iteration repeating the whole
// block many times. Three road objects hold what the routes need, so that surfaces, fonts and
// brushes are made before timing starts; main builds them inside the COM apartment and publishes
// them through globals for the length of the run. Each route on a render target draws between
// BeginDraw and EndDraw, and the Pango route ends with a surface flush. The names given at
// registration are the keys by which main looks up the times for its ratios.
constexpr std::uint32_t Side = 1024;
// From Top = 16, twenty lines stay within the 1024 pixels of height as long as the line step is at
// most 50.4.
constexpr int LineCount = 20;
// Passes over the text inside one benchmark iteration, apart from the library's own iteration
// count: 50 x 20 = 1,000 lines are drawn per timed iteration.
constexpr int Iterations = 50;
constexpr float FontSize = 20.0f;
constexpr float Left = 16.0f;
constexpr float Top = 16.0f;

// Every road takes its text from here, so all draw the same characters. They must stay ASCII,
// because PlatformRoad widens them byte by byte.
std::vector<std::string> Texts()
{
    std::vector<std::string> texts;
    for (int i = 0; i < LineCount; ++i)
        texts.push_back("Line " + std::to_string(i + 1) + ": the quick brown fox jumps over the lazy dog");
    return texts;
}

// The render context's road, with the lines of text and the renderers.
struct ApiRoad : Bench::RenderSurface {
    System::ref<D2D::D2DSolidColorBrush> brush;
    System::ref<TextFormatProperties> format =
        System::gcnew<TextFormatProperties>(u"DejaVu Sans", u"en-us", FontSize);
    // A box 1000 wide starting at Left = 16 ends at 1016, inside the 1024-pixel side.
    System::ref<TextLayoutProperties> layout = System::gcnew<TextLayoutProperties>(1000.0f, 100.0f);
    // Made with LineCount empty places, which the constructor fills; both loops use the same
    // constant, so the index stays in range.
    System::ref<System::array<System::String>> lines = System::gcnew<System::array<System::String>>(LineCount);
    System::ref<D2D::D2DManagedNormalTextLayoutRenderer> plain;
    System::ref<D2D::D2DManagedShadowedTextLayoutRenderer> shadowed;

    ApiRoad() : RenderSurface(Side)
    {
        brush = Brush(D2DColor::Code::Navy);
        const std::vector<std::string> texts = Texts();
        for (int i = 0; i < LineCount; ++i)
            lines[i] = System::String::FromUtf8(texts[i]);
        // The renderers take format and layout here, which are ready because member initializers
        // run before the constructor's body. DrawTextLines later needs only the lines and the
        // position.
        plain = target->CreateD2DNormalTextLayoutRenderer(Brush(D2DColor::Code::Navy), format, layout);
        shadowed = target->CreateD2DShadowedTextLayoutRenderer(Brush(D2DColor::Code::Navy),
                                                               Brush(D2DColor::Code::Gray), {2, 2}, format, layout);
    }
    ApiRoad(const ApiRoad&) = delete;
    ApiRoad& operator=(const ApiRoad&) = delete;
    // The renderers are disposed before the target that created them, which the base destructor
    // disposes after this body.
    ~ApiRoad()
    {
        shadowed->Dispose();
        plain->Dispose();
        brush->Dispose();
    }

    // Needs the target, which the base constructor has already made when this constructor's body
    // calls it.
    System::ref<D2D::D2DSolidColorBrush> Brush(D2DColor::Code code) const
    {
        return target->CreateSolidColorBrush(System::gcnew<D2DColor>(code));
    }
};

// Raw Pango-Cairo on an image surface of the same size: one font description made once, and for
// every line a new layout, measured, moved to its place and shown, as the renderers do.
struct PangoRoad {
    // The order of these members matters: initializers run in order of declaration, the Cairo
    // context needs the surface, and the Pango context needs the Cairo context.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Side, Side);
    cairo_t* cr = cairo_create(surface);
    PangoContext* context = pango_cairo_create_context(cr);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans");
    std::vector<std::string> texts = Texts();

    PangoRoad()
    {
        // The absolute size is in Pango units, 20 x 1024 = 20,480, and means device units rather
        // than points, so the text is 20 pixels high whatever the resolution.
        pango_font_description_set_absolute_size(font, FontSize * PANGO_SCALE);
        // Unhinted outlines and fractional advances, as the text stand-in measures.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        // Pango keeps its own copy of the options, so they can be freed at once.
        cairo_font_options_destroy(options);
        cairo_set_source_rgb(cr, 0, 0, 0.5);
    }
    PangoRoad(const PangoRoad&) = delete;
    PangoRoad& operator=(const PangoRoad&) = delete;
    ~PangoRoad()
    {
        pango_font_description_free(font);
        g_object_unref(context);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }

    // Every line is measured, but only the first height sets the step. If that height were 24
    // pixels, the lines would start at 16, 40, 64 and so on.
    void DrawLines() const
    {
        double y = Top;
        double step = 0;
        for (const std::string& text : texts) {
            PangoLayout* layout = pango_layout_new(context);
            pango_layout_set_font_description(layout, font);
            pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
            PangoRectangle logical;
            pango_layout_get_extents(layout, nullptr, &logical);
            // Zero means not yet measured. Extents come in Pango units, so a height of 24,576
            // gives a step of 24 pixels.
            if (step == 0)
                step = static_cast<double>(logical.height) / PANGO_SCALE;
            // Pango places the layout's top left corner at the current point, not its baseline, so
            // y can start at Top as on the other roads.
            cairo_move_to(cr, Left, y);
            pango_cairo_show_layout(cr, layout);
            g_object_unref(layout);
            y += step;
        }
    }
};

// The drawing and text stand-ins called directly, the library's layers left out: one format made
// once, and for every line a layout, its metrics and one DrawTextLayout, as the renderers call them.
struct PlatformRoad {
    IWICImagingFactory* imaging = nullptr;
    IWICBitmap* bitmap = nullptr;
    ID2D1Factory* factory = nullptr;
    ID2D1RenderTarget* target = nullptr;
    ID2D1SolidColorBrush* brush = nullptr;
    IDWriteFactory* dwrite = nullptr;
    IDWriteTextFormat* format = nullptr;
    std::vector<std::wstring> texts;

    PlatformRoad()
    {
        // Needs the COM apartment that Bench::Main enters before it calls the body that makes this
        // road.
        CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                         reinterpret_cast<void**>(&imaging));
        imaging->CreateBitmap(Side, Side, GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnDemand, &bitmap);
        D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, IID_ID2D1Factory, nullptr,
                          reinterpret_cast<void**>(&factory));
        // Zeroed properties ask for the default target type, pixel format and resolution.
        const D2D1_RENDER_TARGET_PROPERTIES properties{};
        factory->CreateWicBitmapRenderTarget(bitmap, &properties, &target);
        const D2D1_COLOR_F navy{0, 0, 0.5f, 1};
        target->CreateSolidColorBrush(&navy, nullptr, &brush);
        DWriteCreateFactory(DWRITE_FACTORY_TYPE_ISOLATED, IID_IDWriteFactory, reinterpret_cast<IUnknown**>(&dwrite));
        dwrite->CreateTextFormat(L"DejaVu Sans", nullptr, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL,
                                 DWRITE_FONT_STRETCH_NORMAL, FontSize, L"en-us", &format);
        format->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_NEAR);
        // Without wrapping each text stays one line, so the height measured for the first is a
        // single line's height and can serve as the step.
        format->SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP);
        // Copying char by char into wide strings is a correct conversion only for ASCII.
        for (const std::string& text : Texts())
            texts.emplace_back(text.begin(), text.end());
    }
    PlatformRoad(const PlatformRoad&) = delete;
    PlatformRoad& operator=(const PlatformRoad&) = delete;
    // Released in the reverse order of creation, each object before the factory or target it came
    // from.
    ~PlatformRoad()
    {
        format->Release();
        dwrite->Release();
        brush->Release();
        target->Release();
        factory->Release();
        bitmap->Release();
        imaging->Release();
    }

    // Follows PangoRoad::DrawLines step for step, with a layout made, measured, drawn and released
    // for every line, so that the two times can be compared.
    void DrawLines() const
    {
        D2D1_POINT_2F position{Left, Top};
        float step = 0;
        for (const std::wstring& text : texts) {
            IDWriteTextLayout* layout = nullptr;
            dwrite->CreateTextLayout(text.data(), static_cast<UINT32>(text.size()), format, 1000.0f, 100.0f, &layout);
            DWRITE_TEXT_METRICS metrics{};
            layout->GetMetrics(&metrics);
            if (step == 0)
                step = metrics.height;
            target->DrawTextLayout(position, layout, brush);
            layout->Release();
            position.y += step;
        }
    }
};

// Set by main's Installed objects and null again once they are destroyed; the benchmark functions
// read them without a check, so they may run only in between.
ApiRoad* TheApi = nullptr;
PangoRoad* ThePango = nullptr;
PlatformRoad* ThePlatform = nullptr;

void ApiDrawText(benchmark::State& state)
{
    ApiRoad& api = *TheApi;
    for (auto _ : state) {
        api.target->BeginDraw();
        // One DrawText call takes the whole array of lines, so there are 50 calls per iteration,
        // not 1,000.
        for (int i = 0; i < Iterations; ++i)
            api.target->DrawText(api.lines, api.format, api.layout, api.brush, {Left, Top}, {});
        api.target->EndDraw();
    }
}

// The renderer is named by a pointer to member, because the ApiRoad it belongs to is known only
// when the benchmark runs. The member's type also settles Renderer, so one body times both kinds.
template <class Renderer>
void ApiRenderer(benchmark::State& state, System::ref<Renderer> ApiRoad::*renderer)
{
    ApiRoad& api = *TheApi;
    for (auto _ : state) {
        api.target->BeginDraw();
        for (int i = 0; i < Iterations; ++i)
            (api.*renderer)->DrawTextLines(api.lines, {Left, Top}, {});
        api.target->EndDraw();
    }
}

// Registration needs a function that takes only the state, so these two bind the member.
void ApiPlainRenderer(benchmark::State& state) { ApiRenderer(state, &ApiRoad::plain); }
void ApiShadowedRenderer(benchmark::State& state) { ApiRenderer(state, &ApiRoad::shadowed); }

void PangoText(benchmark::State& state)
{
    const PangoRoad& pango = *ThePango;
    for (auto _ : state) {
        for (int i = 0; i < Iterations; ++i)
            pango.DrawLines();
        // Finishes any drawing Cairo still has pending inside the timed iteration, as EndDraw does
        // on the other roads.
        cairo_surface_flush(pango.surface);
    }
}

void PlatformText(benchmark::State& state)
{
    const PlatformRoad& platform = *ThePlatform;
    for (auto _ : state) {
        platform.target->BeginDraw();
        for (int i = 0; i < Iterations; ++i)
            platform.DrawLines();
        platform.target->EndDraw();
    }
}


} // namespace

// PrintRatio looks up these exact names and prints nothing for one it cannot find, so renaming a
// benchmark here means changing main as well.
BENCHMARK(ApiDrawText)->Name("draw_text/render_context")->Unit(benchmark::kMillisecond);
BENCHMARK(ApiPlainRenderer)->Name("draw_text/plain_renderer")->Unit(benchmark::kMillisecond);
BENCHMARK(ApiShadowedRenderer)->Name("draw_text/shadowed_renderer")->Unit(benchmark::kMillisecond);
BENCHMARK(PlatformText)->Name("draw_text/standins_directly")->Unit(benchmark::kMillisecond);
BENCHMARK(PangoText)->Name("draw_text/pango_cairo")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Each benchmark is repeated five times unless the command line says otherwise, and its median
    // goes into the ratios.
    return Bench::Main(argc, argv, 5, [](const Bench::RunAll& runAll) {
        ApiRoad api;
        PangoRoad pango;
        PlatformRoad platform;
        // Declared after the roads, so the globals are cleared before any road is destroyed.
        const Bench::Installed installedApi(TheApi, api);
        const Bench::Installed installedPango(ThePango, pango);
        const Bench::Installed installedPlatform(ThePlatform, platform);
        const Bench::RatioReporter& times = runAll();
        times.PrintRatio("DrawText / Pango-Cairo", "draw_text/render_context", "draw_text/pango_cairo", 1.5);
        times.PrintRatio("plain renderer / Pango-Cairo", "draw_text/plain_renderer", "draw_text/pango_cairo", 1.25);
        // Measured against the plain renderer rather than Pango, so the ratio shows what the
        // shadow adds.
        times.PrintRatio("shadowed renderer / plain renderer", "draw_text/shadowed_renderer",
                         "draw_text/plain_renderer", 2.1);
        times.PrintRatio("plain renderer / stand-ins called directly", "draw_text/plain_renderer",
                         "draw_text/standins_directly", 1.25);
        times.PrintRatio("stand-ins called directly / Pango-Cairo", "draw_text/standins_directly",
                         "draw_text/pango_cairo", 1.25);
    });
}
