#include "TextTest.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace TextTest;

namespace {

class TextLayout : public Fixture {};

constexpr double tolerance = 0.01;

} // namespace

TEST_F(TextLayout, OneLineIsTheFontsLineHighAndItsAdvancesWide)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"Hello, World");
    const DWRITE_TEXT_METRICS m = Metrics(layout.get());
    EXPECT_NEAR(m.height, font().LineHeight(20), tolerance);
    EXPECT_NEAR(m.width, font().Advance("Hello, World", 20), tolerance);
    EXPECT_NEAR(m.widthIncludingTrailingWhitespace, m.width, tolerance);
    EXPECT_EQ(m.left, 0.0f);
    EXPECT_EQ(m.top, 0.0f);
    EXPECT_EQ(m.layoutWidth, 1000.0f);
    EXPECT_EQ(m.layoutHeight, 1000.0f);
    EXPECT_EQ(m.lineCount, 1u);
    EXPECT_EQ(m.maxBidiReorderingDepth, 1u);
    const std::vector<DWRITE_LINE_METRICS> lines = Lines(layout.get());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].length, 12u);
    EXPECT_NEAR(lines[0].baseline, font().Ascent(20), tolerance);
}

TEST_F(TextLayout, TrailingSpacesCountOnlyWithTrailingWhitespace)
{
    const DWRITE_TEXT_METRICS m = Metrics(Layout(L"Hello   ").get());
    EXPECT_NEAR(m.width, font().Advance("Hello", 20), tolerance);
    EXPECT_NEAR(m.widthIncludingTrailingWhitespace, font().Advance("Hello   ", 20), tolerance);
    const std::vector<DWRITE_LINE_METRICS> lines = Lines(Layout(L"Hello   ").get());
    EXPECT_EQ(lines[0].trailingWhitespaceLength, 3u);
}

TEST_F(TextLayout, ALineBreakMakesTwoLinesTwiceAsHigh)
{
    for (const std::wstring text : {L"Hello\nWorld", L"Hello\r\nWorld", L"Hello\x2029World"}) {
        const Ref<IDWriteTextLayout> layout = Layout(text);
        const DWRITE_TEXT_METRICS m = Metrics(layout.get());
        EXPECT_EQ(m.lineCount, 2u);
        EXPECT_NEAR(m.height, 2 * font().LineHeight(20), tolerance);
        EXPECT_NEAR(m.width, std::max(font().Advance("Hello", 20), font().Advance("World", 20)), tolerance);
        const std::vector<DWRITE_LINE_METRICS> lines = Lines(layout.get());
        ASSERT_EQ(lines.size(), 2u);
        const UINT32 newline = static_cast<UINT32>(text.size()) - 10;
        EXPECT_EQ(lines[0].length, 5 + newline);
        EXPECT_EQ(lines[0].newlineLength, newline);
        EXPECT_EQ(lines[0].trailingWhitespaceLength, newline);
        EXPECT_EQ(lines[1].length, 5u);
        EXPECT_EQ(lines[1].newlineLength, 0u);
    }
    EXPECT_EQ(Metrics(Layout(L"Hello\n").get()).lineCount, 2u);
}

TEST_F(TextLayout, ANarrowBoxWrapsAtWordBoundaries)
{
    const double oneWord = font().Advance("Hello ", 20);
    const Ref<IDWriteTextLayout> layout = Layout(L"Hello Hello Hello", FLOAT(oneWord + 5));
    const DWRITE_TEXT_METRICS m = Metrics(layout.get());
    EXPECT_EQ(m.lineCount, 3u);
    EXPECT_NEAR(m.height, 3 * font().LineHeight(20), 0.03);
    EXPECT_NEAR(m.width, font().Advance("Hello", 20), tolerance);
    for (const DWRITE_LINE_METRICS& line : Lines(layout.get()))
        EXPECT_TRUE(line.length == 6 || line.length == 5);

    DWRITE_TEXT_METRICS unwrapped{};
    EXPECT_EQ(layout->SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP), S_OK);
    EXPECT_EQ(layout->GetMetrics(&unwrapped), S_OK);
    EXPECT_EQ(unwrapped.lineCount, 1u);
    EXPECT_NEAR(unwrapped.width, font().Advance("Hello Hello Hello", 20), tolerance);
}

TEST_F(TextLayout, AlignmentsShareTheSlack)
{
    const double width = font().Advance("Hello", 20);
    const double height = font().LineHeight(20);
    const Ref<IDWriteTextLayout> layout = Layout(L"Hello", 200, 100);
    EXPECT_EQ(layout->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER), S_OK);
    EXPECT_EQ(layout->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER), S_OK);
    DWRITE_TEXT_METRICS m = Metrics(layout.get());
    EXPECT_NEAR(m.left, (200 - width) / 2, tolerance);
    EXPECT_NEAR(m.top, (100 - height) / 2, tolerance);
    EXPECT_EQ(layout->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_TRAILING), S_OK);
    EXPECT_EQ(layout->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_FAR), S_OK);
    m = Metrics(layout.get());
    EXPECT_NEAR(m.left, 200 - width, tolerance);
    EXPECT_NEAR(m.top, 100 - height, tolerance);
    EXPECT_EQ(layout->SetReadingDirection(DWRITE_READING_DIRECTION_RIGHT_TO_LEFT), S_OK);
    EXPECT_NEAR(Metrics(layout.get()).left, 0, tolerance);
}

TEST_F(TextLayout, UniformSpacingPutsBaselinesApart)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"One\nTwo\nThree");
    EXPECT_EQ(layout->SetLineSpacing(DWRITE_LINE_SPACING_METHOD_UNIFORM, 30, 24), S_OK);
    const DWRITE_TEXT_METRICS m = Metrics(layout.get());
    EXPECT_FLOAT_EQ(m.height, 90);
    for (const DWRITE_LINE_METRICS& line : Lines(layout.get())) {
        EXPECT_EQ(line.height, 30.0f);
        EXPECT_EQ(line.baseline, 24.0f);
    }
    FLOAT x = 0;
    FLOAT y = 0;
    DWRITE_HIT_TEST_METRICS hit{};
    EXPECT_EQ(layout->HitTestTextPosition(4, FALSE, &x, &y, &hit), S_OK);
    EXPECT_FLOAT_EQ(y, 30);
    EXPECT_EQ(layout->HitTestTextPosition(8, FALSE, &x, &y, &hit), S_OK);
    EXPECT_FLOAT_EQ(y, 60);
}

TEST_F(TextLayout, LinesFlowUpwardsFromTheBottom)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"One\nTwo", 200, 100);
    EXPECT_EQ(layout->SetFlowDirection(DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP), S_OK);
    FLOAT x = 0;
    FLOAT first = 0;
    FLOAT second = 0;
    DWRITE_HIT_TEST_METRICS hit{};
    EXPECT_EQ(layout->HitTestTextPosition(0, FALSE, &x, &first, &hit), S_OK);
    EXPECT_EQ(layout->HitTestTextPosition(4, FALSE, &x, &second, &hit), S_OK);
    EXPECT_NEAR(first, 100 - font().LineHeight(20), tolerance);
    EXPECT_NEAR(second, 100 - 2 * font().LineHeight(20), tolerance);
    EXPECT_EQ(layout->SetFlowDirection(DWRITE_FLOW_DIRECTION_LEFT_TO_RIGHT), S_OK);
    DWRITE_TEXT_METRICS m{};
    EXPECT_EQ(layout->GetMetrics(&m), DWRITE_E_FLOWDIRECTIONCONFLICTS);
}

TEST_F(TextLayout, ArraysFollowTheInsufficientBufferProtocol)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"ab\ncd");
    UINT32 count = 99;
    EXPECT_EQ(layout->GetLineMetrics(nullptr, 0, &count), E_NOT_SUFFICIENT_BUFFER);
    EXPECT_EQ(count, 2u);
    DWRITE_LINE_METRICS lines[2]{};
    EXPECT_EQ(layout->GetLineMetrics(lines, 1, &count), E_NOT_SUFFICIENT_BUFFER);
    EXPECT_EQ(lines[0].length, 0u);
    EXPECT_EQ(layout->GetLineMetrics(lines, 2, &count), S_OK);
    EXPECT_EQ(lines[0].length + lines[1].length, 5u);
    EXPECT_EQ(layout->GetLineMetrics(lines, 2, nullptr), E_INVALIDARG);

    EXPECT_EQ(layout->GetClusterMetrics(nullptr, 0, &count), E_NOT_SUFFICIENT_BUFFER);
    EXPECT_EQ(count, 5u);
    const Ref<IDWriteTextLayout> empty = Layout(L"");
    EXPECT_EQ(empty->GetClusterMetrics(nullptr, 0, &count), S_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(empty->GetLineMetrics(nullptr, 0, &count), E_NOT_SUFFICIENT_BUFFER);
    EXPECT_EQ(count, 1u);
    EXPECT_NEAR(Metrics(empty.get()).height, font().LineHeight(20), tolerance);
}

TEST_F(TextLayout, ClustersCountUtf16Units)
{
    // "a", a space, U+1D11E (a surrogate pair), CR LF, "b".
    const Ref<IDWriteTextLayout> layout = Layout(L"a \xD834\xDD1E\r\nb");
    const std::vector<DWRITE_CLUSTER_METRICS> clusters = Clusters(layout.get());
    ASSERT_EQ(clusters.size(), 5u);
    const UINT16 lengths[] = {1, 1, 2, 2, 1};
    for (std::size_t i = 0; i < clusters.size(); ++i)
        EXPECT_EQ(clusters[i].length, lengths[i]) << i;
    EXPECT_NEAR(clusters[0].width, font().Advance("a", 20), tolerance);
    EXPECT_TRUE(clusters[1].isWhitespace);
    EXPECT_TRUE(clusters[1].canWrapLineAfter);
    EXPECT_FALSE(clusters[0].canWrapLineAfter);
    EXPECT_TRUE(clusters[3].isNewline);
    EXPECT_EQ(clusters[3].width, 0.0f);
    EXPECT_EQ(Lines(layout.get())[0].length, 6u);
}

TEST_F(TextLayout, MinimumWidthIsTheWidestWord)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"a wwww bb");
    FLOAT width = 0;
    EXPECT_EQ(layout->DetermineMinWidth(&width), S_OK);
    EXPECT_NEAR(width, font().Advance("wwww", 20), tolerance);
}

TEST_F(TextLayout, HitTestsFindPositionsAndPoints)
{
    // Digits, so that no kerning pair moves an edge.
    const Ref<IDWriteTextLayout> layout = Layout(L"Hello 12345");
    FLOAT x = 0;
    FLOAT y = 0;
    DWRITE_HIT_TEST_METRICS hit{};
    EXPECT_EQ(layout->HitTestTextPosition(6, FALSE, &x, &y, &hit), S_OK);
    EXPECT_NEAR(x, font().Advance("Hello ", 20), tolerance);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(hit.textPosition, 6u);
    EXPECT_EQ(hit.length, 1u);
    EXPECT_NEAR(hit.width, font().Advance("1", 20), tolerance);
    EXPECT_NEAR(hit.height, font().LineHeight(20), tolerance);
    EXPECT_EQ(layout->HitTestTextPosition(6, TRUE, &x, &y, &hit), S_OK);
    EXPECT_NEAR(x, font().Advance("Hello 1", 20), tolerance);

    BOOL trailing = TRUE;
    BOOL inside = FALSE;
    EXPECT_EQ(layout->HitTestPoint(FLOAT(font().Advance("Hello ", 20) + 1), 5, &trailing, &inside, &hit), S_OK);
    EXPECT_EQ(hit.textPosition, 6u);
    EXPECT_FALSE(trailing);
    EXPECT_TRUE(inside);
    EXPECT_EQ(layout->HitTestPoint(900, 5, &trailing, &inside, &hit), S_OK);
    EXPECT_EQ(hit.textPosition, 10u);
    EXPECT_TRUE(trailing);
    EXPECT_FALSE(inside);

    UINT32 count = 0;
    EXPECT_EQ(layout->HitTestTextRange(0, 5, 10, 20, nullptr, 0, &count), E_NOT_SUFFICIENT_BUFFER);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(layout->HitTestTextRange(0, 5, 10, 20, &hit, 1, &count), S_OK);
    EXPECT_NEAR(hit.left, 10, tolerance);
    EXPECT_NEAR(hit.top, 20, tolerance);
    EXPECT_NEAR(hit.width, font().Advance("Hello", 20), tolerance);
}

TEST_F(TextLayout, RangesChangeTheirTextOnly)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"Hello World");
    EXPECT_EQ(layout->SetFontSize(40, DWRITE_TEXT_RANGE{6, 5}), S_OK);
    FLOAT size = 0;
    DWRITE_TEXT_RANGE range{};
    EXPECT_EQ(layout->GetFontSize(0, &size, &range), S_OK);
    EXPECT_EQ(size, 20.0f);
    EXPECT_EQ(range.startPosition, 0u);
    EXPECT_EQ(range.length, 6u);
    EXPECT_EQ(layout->GetFontSize(7, &size, &range), S_OK);
    EXPECT_EQ(size, 40.0f);
    EXPECT_EQ(range.startPosition, 6u);
    EXPECT_EQ(range.length, 5u);
    EXPECT_EQ(layout->GetFontSize(), 20.0f);
    const DWRITE_TEXT_METRICS m = Metrics(layout.get());
    EXPECT_NEAR(m.width, font().Advance("Hello ", 20) + font().Advance("World", 40), 0.02);
    EXPECT_NEAR(m.height, font().LineHeight(40), tolerance);

    EXPECT_EQ(layout->SetFontWeight(DWRITE_FONT_WEIGHT_BOLD, DWRITE_TEXT_RANGE{0, 5}), S_OK);
    EXPECT_EQ(layout->SetUnderline(TRUE, DWRITE_TEXT_RANGE{0, 5}), S_OK);
    EXPECT_EQ(layout->SetStrikethrough(TRUE, DWRITE_TEXT_RANGE{2, 1}), S_OK);
    EXPECT_EQ(layout->SetFontFamilyName(L"DejaVu Serif", DWRITE_TEXT_RANGE{6, 2}), S_OK);
    EXPECT_EQ(layout->SetLocaleName(L"fr-fr", DWRITE_TEXT_RANGE{0, 1}), S_OK);
    DWRITE_FONT_WEIGHT weight{};
    EXPECT_EQ(layout->GetFontWeight(3, &weight, nullptr), S_OK);
    EXPECT_EQ(weight, DWRITE_FONT_WEIGHT_BOLD);
    BOOL flag = FALSE;
    EXPECT_EQ(layout->GetUnderline(6, &flag, nullptr), S_OK);
    EXPECT_FALSE(flag);
    EXPECT_EQ(layout->GetStrikethrough(2, &flag, &range), S_OK);
    EXPECT_TRUE(flag);
    EXPECT_EQ(range.length, 1u);
    UINT32 length = 0;
    EXPECT_EQ(layout->GetFontFamilyNameLength(6, &length, nullptr), S_OK);
    WCHAR family[32];
    EXPECT_EQ(layout->GetFontFamilyName(6, family, 32, nullptr), S_OK);
    EXPECT_EQ(std::wstring(family), L"DejaVu Serif");
    EXPECT_EQ(layout->GetLocaleName(0, family, 32, nullptr), S_OK);
    EXPECT_EQ(std::wstring(family), L"fr-fr");
    EXPECT_GT(Metrics(layout.get()).width, 0);

    struct Refused {
        const char* name;
        HRESULT result;
    };
    const Refused refused[] = {
        {"size 0", layout->SetFontSize(0, DWRITE_TEXT_RANGE{0, 1})},
        {"weight 1000", layout->SetFontWeight(DWRITE_FONT_WEIGHT(1000), DWRITE_TEXT_RANGE{0, 1})},
        {"style 3", layout->SetFontStyle(DWRITE_FONT_STYLE(3), DWRITE_TEXT_RANGE{0, 1})},
        {"stretch 0", layout->SetFontStretch(DWRITE_FONT_STRETCH_UNDEFINED, DWRITE_TEXT_RANGE{0, 1})},
        {"no family", layout->SetFontFamilyName(nullptr, DWRITE_TEXT_RANGE{0, 1})},
        {"no locale", layout->SetLocaleName(nullptr, DWRITE_TEXT_RANGE{0, 1})},
    };
    for (const Refused& r : refused)
        EXPECT_EQ(r.result, E_INVALIDARG) << r.name;
    EXPECT_EQ(layout->SetTypography(nullptr, DWRITE_TEXT_RANGE{0, 1}), E_NOTIMPL);
    EXPECT_EQ(layout->SetInlineObject(nullptr, DWRITE_TEXT_RANGE{0, 1}), E_NOTIMPL);
    EXPECT_EQ(layout->Draw(nullptr, nullptr, 0, 0), E_NOTIMPL);
}

TEST_F(TextLayout, CreationAndBoxesRefuseBadArguments)
{
    const Ref<IDWriteTextFormat> format = Format();
    const FLOAT nan = std::numeric_limits<FLOAT>::quiet_NaN();
    IDWriteTextLayout* layout = reinterpret_cast<IDWriteTextLayout*>(1);
    EXPECT_EQ(factory->CreateTextLayout(L"a", 1, nullptr, 10, 10, &layout), E_INVALIDARG);
    EXPECT_EQ(layout, nullptr);
    EXPECT_EQ(factory->CreateTextLayout(L"a", 1, format.get(), -1, 10, &layout), E_INVALIDARG);
    EXPECT_EQ(factory->CreateTextLayout(L"a", 1, format.get(), 10, nan, &layout), E_INVALIDARG);
    EXPECT_EQ(factory->CreateTextLayout(nullptr, 1, format.get(), 10, 10, &layout), E_INVALIDARG);
    EXPECT_EQ(factory->CreateTextLayout(L"a", 1, format.get(), 10, 10, nullptr), E_POINTER);
    const Ref<IDWriteTextLayout> made = Layout(L"a", format.get());
    EXPECT_EQ(made->SetMaxWidth(-1), E_INVALIDARG);
    EXPECT_EQ(made->SetMaxHeight(nan), E_INVALIDARG);
    EXPECT_EQ(made->SetMaxWidth(50), S_OK);
    EXPECT_EQ(made->GetMaxWidth(), 50.0f);
    EXPECT_EQ(Metrics(made.get()).layoutWidth, 50.0f);
}

TEST_F(TextLayout, ALayoutTakesTheFormatsSettingsOfItsMoment)
{
    const Ref<IDWriteTextFormat> format = Format();
    EXPECT_EQ(format->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER), S_OK);
    const Ref<IDWriteTextLayout> layout = Layout(L"Hi", format.get(), 100, 100);
    EXPECT_EQ(format->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_TRAILING), S_OK);
    EXPECT_EQ(layout->GetTextAlignment(), DWRITE_TEXT_ALIGNMENT_CENTER);
    // A layout is a format too: a layout made from it takes its settings.
    const Ref<IDWriteTextLayout> second = Layout(L"Hi", layout.get(), 100, 100);
    EXPECT_EQ(second->GetTextAlignment(), DWRITE_TEXT_ALIGNMENT_CENTER);
    EXPECT_NEAR(Metrics(second.get()).left, (100 - font().Advance("Hi", 20)) / 2, tolerance);
}

TEST_F(TextLayout, TabsStopAtMultiplesOfTheIncrement)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"a\tb\tc");
    FLOAT x = 0;
    FLOAT y = 0;
    DWRITE_HIT_TEST_METRICS hit{};
    // The default increment is four times the size.
    EXPECT_EQ(layout->HitTestTextPosition(2, FALSE, &x, &y, &hit), S_OK);
    EXPECT_NEAR(x, 80, tolerance);
    EXPECT_EQ(layout->HitTestTextPosition(4, FALSE, &x, &y, &hit), S_OK);
    EXPECT_NEAR(x, 160, tolerance);
    EXPECT_EQ(layout->SetIncrementalTabStop(30), S_OK);
    EXPECT_EQ(layout->HitTestTextPosition(2, FALSE, &x, &y, &hit), S_OK);
    EXPECT_NEAR(x, 30, tolerance);
}

TEST_F(TextLayout, RightToLeftTextReadsFromTheRight)
{
    // Hebrew letters in a right-to-left paragraph: the first letter is at the right edge.
    const Ref<IDWriteTextLayout> layout = Layout(L"\x05D0\x05D1\x05D2", 200, 50);
    EXPECT_EQ(layout->SetReadingDirection(DWRITE_READING_DIRECTION_RIGHT_TO_LEFT), S_OK);
    FLOAT x = 0;
    FLOAT y = 0;
    DWRITE_HIT_TEST_METRICS hit{};
    EXPECT_EQ(layout->HitTestTextPosition(0, FALSE, &x, &y, &hit), S_OK);
    EXPECT_NEAR(x, 200, tolerance);
    EXPECT_EQ(hit.bidiLevel, 1u);
    const std::vector<DWRITE_CLUSTER_METRICS> clusters = Clusters(layout.get());
    ASSERT_EQ(clusters.size(), 3u);
    EXPECT_TRUE(clusters[0].isRightToLeft);
    EXPECT_NEAR(Metrics(layout.get()).left, 200 - Metrics(layout.get()).width, tolerance);

    // Hebrew inside left-to-right text needs one more level of reordering.
    EXPECT_EQ(Metrics(Layout(L"abc \x05D0\x05D1 def").get()).maxBidiReorderingDepth, 2u);
    EXPECT_EQ(layout->SetReadingDirection(DWRITE_READING_DIRECTION_TOP_TO_BOTTOM), S_OK);
    EXPECT_EQ(layout->SetFlowDirection(DWRITE_FLOW_DIRECTION_RIGHT_TO_LEFT), S_OK);
    DWRITE_TEXT_METRICS m{};
    EXPECT_EQ(layout->GetMetrics(&m), E_NOTIMPL);
}

TEST_F(TextLayout, UnpairedSurrogatesAndNulsKeepTheirPositions)
{
    for (const std::wstring& text : {std::wstring(L"a\xD800" L"b"), std::wstring(L"a\xDC00" L"b"), std::wstring(L"a\0b", 3)}) {
        const Ref<IDWriteTextLayout> layout = Layout(text);
        UINT32 total = 0;
        for (const DWRITE_CLUSTER_METRICS& cluster : Clusters(layout.get()))
            total += cluster.length;
        EXPECT_EQ(total, 3u);
        EXPECT_EQ(Lines(layout.get())[0].length, 3u);
        FLOAT x = 0;
        FLOAT y = 0;
        DWRITE_HIT_TEST_METRICS hit{};
        EXPECT_EQ(layout->HitTestTextPosition(2, FALSE, &x, &y, &hit), S_OK);
        EXPECT_EQ(hit.textPosition, 2u);
    }
}
