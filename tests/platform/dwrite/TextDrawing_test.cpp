#include "InkCanvas.h"
#include "TextTest.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <thread>

using namespace TextTest;

namespace {

Ref<StandIn::ITextDrawing> DrawingOf(IDWriteTextLayout* layout)
{
    Ref<StandIn::ITextDrawing> drawing;
    EXPECT_EQ(layout->QueryInterface(StandIn::IID_ITextDrawing, reinterpret_cast<void**>(drawing.Receive())), S_OK);
    return drawing;
}

class TextDrawing : public Fixture {};

} // namespace

TEST_F(TextDrawing, InkLiesInTheLayoutBoxAndTheOverhangs)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"Hello", 100, 40);
    InkCanvas canvas(140, 80);
    EXPECT_EQ(DrawingOf(layout.get())->DrawOnCairo(canvas.cr(), 10, 10, TRUE), S_OK);
    const auto ink = canvas.Ink();
    DWRITE_OVERHANG_METRICS overhang{};
    ASSERT_EQ(layout->GetOverhangMetrics(&overhang), S_OK);
    const DWRITE_TEXT_METRICS m = Metrics(layout.get());
    // Ink within the box at (10, 10), and within the ink bounds the overhangs give (one pixel of
    // anti-aliasing either side).
    EXPECT_GE(ink[0], 10);
    EXPECT_GE(ink[1], 10);
    EXPECT_LE(ink[2], 10 + 100);
    EXPECT_LE(ink[3], 10 + 40);
    EXPECT_GE(ink[0], std::floor(10 - overhang.left) - 1);
    EXPECT_LE(ink[2], std::ceil(10 + 100 + overhang.right) + 1);
    EXPECT_GE(ink[1], std::floor(10 - overhang.top) - 1);
    EXPECT_LE(ink[3], std::ceil(10 + 40 + overhang.bottom) + 1);
    // The ink fills the line: from near its left to near the end of its advances, and reaches
    // above the middle of the line's height.
    EXPECT_LE(ink[0], 10 + 3);
    EXPECT_GE(ink[2], 10 + m.width - 3);
    EXPECT_LE(ink[1], 10 + m.height / 2);
}

TEST_F(TextDrawing, AliasedTextHasNoPartialPixels)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"Hello", 100, 40);
    InkCanvas smooth(120, 60);
    InkCanvas aliased(120, 60);
    EXPECT_EQ(DrawingOf(layout.get())->DrawOnCairo(smooth.cr(), 0, 0, TRUE), S_OK);
    EXPECT_EQ(DrawingOf(layout.get())->DrawOnCairo(aliased.cr(), 0, 0, FALSE), S_OK);
    EXPECT_FALSE(smooth.OnlyFullOrEmpty());
    EXPECT_TRUE(aliased.OnlyFullOrEmpty());
    EXPECT_GT(aliased.Ink()[2], 0);
}

TEST_F(TextDrawing, UnderlineAndStrikethroughAreDrawn)
{
    // Lines cross the gap between the letters, where no glyph has ink: the underline below the
    // baseline, the strikethrough above it.
    const Ref<IDWriteTextLayout> layout = Layout(L"a   a", 200, 40);
    const int gapLeft = static_cast<int>(std::ceil(font().Advance("a ", 20)));
    const int gapRight = static_cast<int>(font().Advance("a  ", 20));
    const double baseline = font().Ascent(20);
    const auto gapInk = [&](const InkCanvas& canvas) {
        std::array<int, 2> rows{canvas.height(), -1};
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = gapLeft; x < gapRight; ++x)
                if (canvas.Alpha(x, y) != 0)
                    rows = {std::min(rows[0], y), std::max(rows[1], y)};
        return rows;
    };
    InkCanvas plain(200, 60);
    EXPECT_EQ(DrawingOf(layout.get())->DrawOnCairo(plain.cr(), 0, 0, TRUE), S_OK);
    EXPECT_EQ(gapInk(plain)[1], -1);

    EXPECT_EQ(layout->SetUnderline(TRUE, DWRITE_TEXT_RANGE{0, 5}), S_OK);
    InkCanvas underlined(200, 60);
    EXPECT_EQ(DrawingOf(layout.get())->DrawOnCairo(underlined.cr(), 0, 0, TRUE), S_OK);
    EXPECT_GE(gapInk(underlined)[0], baseline - 1);
    EXPECT_GE(gapInk(underlined)[1], 0);

    EXPECT_EQ(layout->SetUnderline(FALSE, DWRITE_TEXT_RANGE{0, 5}), S_OK);
    EXPECT_EQ(layout->SetStrikethrough(TRUE, DWRITE_TEXT_RANGE{0, 5}), S_OK);
    InkCanvas struck(200, 60);
    EXPECT_EQ(DrawingOf(layout.get())->DrawOnCairo(struck.cr(), 0, 0, TRUE), S_OK);
    EXPECT_GE(gapInk(struck)[1], 0);
    EXPECT_LE(gapInk(struck)[1], baseline);
}

TEST_F(TextDrawing, TrimmingLeavesOutWhatOverflows)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"Hello World", 60, 40);
    EXPECT_EQ(layout->SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP), S_OK);
    const DWRITE_TRIMMING word{DWRITE_TRIMMING_GRANULARITY_WORD, 0, 0};
    EXPECT_EQ(layout->SetTrimming(&word, nullptr), S_OK);
    const DWRITE_TEXT_METRICS m = Metrics(layout.get());
    EXPECT_NEAR(m.width, font().Advance("Hello", 20), 0.01);
    EXPECT_TRUE(Lines(layout.get())[0].isTrimmed);
    InkCanvas canvas(200, 60);
    EXPECT_EQ(DrawingOf(layout.get())->DrawOnCairo(canvas.cr(), 0, 0, TRUE), S_OK);
    EXPECT_LE(canvas.Ink()[2], std::ceil(m.width) + 1);

    const DWRITE_TRIMMING character{DWRITE_TRIMMING_GRANULARITY_CHARACTER, 0, 0};
    EXPECT_EQ(layout->SetTrimming(&character, nullptr), S_OK);
    EXPECT_EQ(layout->SetMaxWidth(80), S_OK);
    EXPECT_GT(Metrics(layout.get()).width, font().Advance("Hello ", 20));
    EXPECT_LE(Metrics(layout.get()).width, 80);
}

TEST_F(TextDrawing, DrawingDoesNotChangeTheMeasures)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"Hello\nWorld", 100, 100);
    const DWRITE_TEXT_METRICS before = Metrics(layout.get());
    InkCanvas first(120, 120);
    InkCanvas second(120, 120);
    EXPECT_EQ(DrawingOf(layout.get())->DrawOnCairo(first.cr(), 0, 0, TRUE), S_OK);
    EXPECT_EQ(DrawingOf(layout.get())->DrawOnCairo(second.cr(), 0, 0, TRUE), S_OK);
    EXPECT_EQ(first.Hash(), second.Hash());
    const DWRITE_TEXT_METRICS after = Metrics(layout.get());
    EXPECT_EQ(before.width, after.width);
    EXPECT_EQ(before.height, after.height);
    EXPECT_EQ(DrawingOf(layout.get())->DrawOnCairo(nullptr, 0, 0, TRUE), E_INVALIDARG);
}

namespace {

struct Result {
    FLOAT width = 0;
    FLOAT height = 0;
    std::size_t pixels = 0;

    bool operator==(const Result&) const = default;
};

// Lays out and draws a few strings with a factory of the type.
std::vector<Result> Work(DWRITE_FACTORY_TYPE type)
{
    IUnknown* made = nullptr;
    EXPECT_EQ(DWriteCreateFactory(type, IID_IDWriteFactory, &made), S_OK);
    const auto factory = Ref<IDWriteFactory>::Adopt(static_cast<IDWriteFactory*>(made));
    Ref<IDWriteTextFormat> format;
    EXPECT_EQ(factory->CreateTextFormat(sans, nullptr, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL,
                                        DWRITE_FONT_STRETCH_NORMAL, 16, L"en-us", format.Receive()),
              S_OK);
    std::vector<Result> results;
    for (int round = 0; round < 20; ++round) {
        const std::wstring text = L"Thread text " + std::to_wstring(round) + L" wraps in its box";
        Ref<IDWriteTextLayout> layout;
        EXPECT_EQ(factory->CreateTextLayout(text.data(), static_cast<UINT32>(text.size()), format.get(), 120, 100,
                                            layout.Receive()),
                  S_OK);
        DWRITE_TEXT_METRICS m{};
        EXPECT_EQ(layout->GetMetrics(&m), S_OK);
        InkCanvas canvas(130, 100);
        EXPECT_EQ(DrawingOf(layout.get())->DrawOnCairo(canvas.cr(), 0, 0, round % 2 == 0), S_OK);
        results.push_back(Result{m.width, m.height, canvas.Hash()});
    }
    return results;
}

} // namespace

TEST(TextThreads, TwoThreadsGiveWhatOneGives)
{
    // Each thread with a factory of its own, then both with the one shared factory.
    for (const DWRITE_FACTORY_TYPE type : {DWRITE_FACTORY_TYPE_ISOLATED, DWRITE_FACTORY_TYPE_SHARED}) {
        const std::vector<Result> alone = Work(type);
        std::vector<Result> first;
        std::vector<Result> second;
        std::thread a([&] { first = Work(type); });
        std::thread b([&] { second = Work(type); });
        a.join();
        b.join();
        EXPECT_TRUE(first == alone) << type;
        EXPECT_TRUE(second == alone) << type;
    }
}
