// The text stand-in's queries on long text, beneath the API: HitTestTextRange over every line of a
// 1,000-line and a 100,000-line layout, the hit tests and cluster metrics of one letter carrying
// 7,000 and 70,000 combining marks, and the shaping of the 70,000 marks against raw Pango shaping
// them in the same run. Each iteration of a query covers as much text at either length (the shorter
// text queried as many times more), so that a query linear in the text gives a ratio near 1. The
// ratios are printed after the table.
#include "support/Ratios.h"

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <dwrite.h>
#include <pango/pangocairo.h>
#include <standin/Reference.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

template <class T>
using Ref = StandIn::Reference<T>;

constexpr float FontSize = 16.0F;
constexpr int FewLines = 1000;
constexpr int ManyLines = 100000;
constexpr int FewMarks = 7000;
constexpr int ManyMarks = 70000;
constexpr wchar_t Acute = 0x0301;

// "Line 1", "Line 2", ... one to a line.
std::wstring Lines(int count)
{
    std::wstring text;
    for (int i = 0; i < count; ++i)
        text += L"Line " + std::to_wstring(i + 1) + L"\n";
    return text;
}

std::wstring Marked(int marks)
{
    return L"a" + std::wstring(std::size_t(marks), Acute);
}

std::string Utf8(const std::wstring& text)
{
    std::string out;
    for (const wchar_t c : text) {
        char buffer[6];
        out.append(buffer, std::size_t(g_unichar_to_utf8(gunichar(c), buffer)));
    }
    return out;
}

// One factory and format of DejaVu Sans for every layout of the run; made by main.
struct Scene {
    Ref<IDWriteFactory> factory = MakeFactory();
    Ref<IDWriteTextFormat> format = MakeFormat();
    std::map<std::wstring, Ref<IDWriteTextLayout>> shaped;

    static Ref<IDWriteFactory> MakeFactory()
    {
        IUnknown* made = nullptr;
        if (DWriteCreateFactory(DWRITE_FACTORY_TYPE_ISOLATED, IID_IDWriteFactory, &made) < 0)
            return {};
        return Ref<IDWriteFactory>::Adopt(static_cast<IDWriteFactory*>(made));
    }

    Ref<IDWriteTextFormat> MakeFormat() const
    {
        Ref<IDWriteTextFormat> made;
        if (factory)
            factory->CreateTextFormat(L"DejaVu Sans", nullptr, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL,
                                      DWRITE_FONT_STRETCH_NORMAL, FontSize, L"en-us", made.Receive());
        return made;
    }

    Ref<IDWriteTextLayout> Layout(const std::wstring& text) const
    {
        Ref<IDWriteTextLayout> layout;
        factory->CreateTextLayout(text.data(), UINT32(text.size()), format.get(), 1000.0F, 1000.0F, layout.Receive());
        return layout;
    }

    // A layout of the text, shaped once and kept for every benchmark that queries it.
    IDWriteTextLayout* Shaped(const std::wstring& text)
    {
        auto found = shaped.find(text);
        if (found == shaped.end()) {
            found = shaped.emplace(text, Layout(text)).first;
            DWRITE_TEXT_METRICS metrics{};
            found->second->GetMetrics(&metrics);
        }
        return found->second.get();
    }
};

Scene* TheScene = nullptr;

// The boxes of the whole text, ManyLines lines in all each iteration.
void HitTestRange(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const std::wstring text = Lines(lines);
    IDWriteTextLayout* layout = TheScene->Shaped(text);
    std::vector<DWRITE_HIT_TEST_METRICS> boxes(std::size_t(lines) + 1);
    for (auto _ : state)
        for (int round = 0; round < ManyLines / lines; ++round) {
            UINT32 count = 0;
            if (layout->HitTestTextRange(0, UINT32(text.size()), 0, 0, boxes.data(), UINT32(boxes.size()), &count) < 0)
                state.SkipWithError("HitTestTextRange failed");
            benchmark::DoNotOptimize(boxes.data());
        }
}

// Each hit test at the start, the middle and the end of the marks, and the cluster metrics, over
// ManyMarks marks in all each iteration.
void MarkQueries(benchmark::State& state)
{
    const int marks = int(state.range(0));
    const std::wstring text = Marked(marks);
    IDWriteTextLayout* layout = TheScene->Shaped(text);
    const UINT32 length = UINT32(text.size());
    std::vector<DWRITE_HIT_TEST_METRICS> boxes(4);
    std::vector<DWRITE_CLUSTER_METRICS> clusters(text.size());
    for (auto _ : state)
        for (int round = 0; round < ManyMarks / marks; ++round) {
            DWRITE_HIT_TEST_METRICS hit{};
            FLOAT x = 0;
            FLOAT y = 0;
            BOOL trailing = FALSE;
            BOOL inside = FALSE;
            UINT32 count = 0;
            for (const UINT32 position : {0U, length / 2, length - 1}) {
                layout->HitTestTextPosition(position, TRUE, &x, &y, &hit);
                layout->HitTestTextRange(position, length - position, 0, 0, boxes.data(), UINT32(boxes.size()),
                                         &count);
            }
            for (const FLOAT at : {1.0F, 5.0F, 50.0F})
                layout->HitTestPoint(at, 5, &trailing, &inside, &hit);
            layout->GetClusterMetrics(clusters.data(), UINT32(clusters.size()), &count);
            benchmark::DoNotOptimize(hit);
            benchmark::DoNotOptimize(clusters.data());
        }
}

// A new layout of the marks, shaped and measured.
void ShapeMarksThroughLayout(benchmark::State& state)
{
    const std::wstring text = Marked(ManyMarks);
    for (auto _ : state) {
        const Ref<IDWriteTextLayout> layout = TheScene->Layout(text);
        DWRITE_TEXT_METRICS metrics{};
        if (layout->GetMetrics(&metrics) < 0)
            state.SkipWithError("GetMetrics failed");
        benchmark::DoNotOptimize(metrics);
    }
}

// The same with raw Pango in the stand-in's measuring mode: unhinted, unrounded positions.
void ShapeMarksRawPango(benchmark::State& state)
{
    const std::string text = Utf8(Marked(ManyMarks));
    PangoFontMap* fontMap = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fontMap);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    PangoFontDescription* description = pango_font_description_from_string("DejaVu Sans");
    pango_font_description_set_absolute_size(description, FontSize * PANGO_SCALE);
    for (auto _ : state) {
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, description);
        pango_layout_set_text(layout, text.data(), int(text.size()));
        PangoRectangle logical{};
        pango_layout_get_extents(layout, nullptr, &logical);
        benchmark::DoNotOptimize(logical);
        g_object_unref(layout);
    }
    pango_font_description_free(description);
    g_object_unref(context);
    g_object_unref(fontMap);
}

} // namespace

BENCHMARK(HitTestRange)->Arg(FewLines)->Arg(ManyLines)->Unit(benchmark::kMillisecond);
BENCHMARK(MarkQueries)->Arg(FewMarks)->Arg(ManyMarks)->Unit(benchmark::kMillisecond);
BENCHMARK(ShapeMarksThroughLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(ShapeMarksRawPango)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Bench::Main(argc, argv, 5, [](const Bench::RunAll& runAll) {
        Scene scene;
        if (!scene.format) {
            std::fputs("No text format of DejaVu Sans\n", stderr);
            return;
        }
        const Bench::Installed installed(TheScene, scene);
        const Bench::RatioReporter& times = runAll();
        times.PrintRatio("HitTestTextRange, 100,000 lines / 100 x 1,000 lines",
                         "HitTestRange/" + std::to_string(ManyLines), "HitTestRange/" + std::to_string(FewLines));
        times.PrintRatio("Hit tests and clusters, 70,000 marks / 10 x 7,000 marks",
                         "MarkQueries/" + std::to_string(ManyMarks), "MarkQueries/" + std::to_string(FewMarks));
        times.PrintRatio("70,000 marks shaped, TextLayout / raw Pango", "ShapeMarksThroughLayout", "ShapeMarksRawPango",
                         1.5);
    });
}
