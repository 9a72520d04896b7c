// DirectWrite's documented answers at the edges of a layout: the metrics' box with alignment and
// reading direction, the insufficient-buffer code, hit tests beside and past the text, the minimum
// width and trimming.
#include "TextTest.h"

#include <algorithm>

using namespace TextTest;

namespace {

class TextEdges : public Fixture {};

constexpr double tolerance = 0.01;

} // namespace

TEST_F(TextEdges, TheMetricsBoxFollowsAlignmentAndReadingDirectionWithoutTrailingSpaces)
{
    const double word = font().Advance("Hello", 20);
    const double spaced = font().Advance("Hello   ", 20);
    struct Row {
        const char* name;
        DWRITE_TEXT_ALIGNMENT alignment;
        DWRITE_READING_DIRECTION reading;
        double left;
    };
    // Trailing white space hangs past the aligned edge: only the text proper is aligned.
    const Row rows[] = {
        {"leading", DWRITE_TEXT_ALIGNMENT_LEADING, DWRITE_READING_DIRECTION_LEFT_TO_RIGHT, 0},
        {"trailing", DWRITE_TEXT_ALIGNMENT_TRAILING, DWRITE_READING_DIRECTION_LEFT_TO_RIGHT, 200 - word},
        {"centre", DWRITE_TEXT_ALIGNMENT_CENTER, DWRITE_READING_DIRECTION_LEFT_TO_RIGHT, (200 - word) / 2},
        {"leading RTL", DWRITE_TEXT_ALIGNMENT_LEADING, DWRITE_READING_DIRECTION_RIGHT_TO_LEFT, 200 - word},
        {"trailing RTL", DWRITE_TEXT_ALIGNMENT_TRAILING, DWRITE_READING_DIRECTION_RIGHT_TO_LEFT, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Ref<IDWriteTextLayout> layout = Layout(L"Hello   ", 200, 50);
        EXPECT_EQ(layout->SetTextAlignment(row.alignment), S_OK);
        EXPECT_EQ(layout->SetReadingDirection(row.reading), S_OK);
        const DWRITE_TEXT_METRICS m = Metrics(layout.get());
        EXPECT_NEAR(m.left, row.left, tolerance);
        EXPECT_NEAR(m.width, word, tolerance);
        EXPECT_NEAR(m.widthIncludingTrailingWhitespace, spaced, tolerance);
        EXPECT_EQ(m.layoutWidth, 200.0F);
        EXPECT_EQ(m.layoutHeight, 50.0F);
        // Left-to-right text in a right-to-left paragraph has two levels (the text's and its
        // trailing spaces'), so only the left-to-right paragraph is sure to need one.
        if (row.reading == DWRITE_READING_DIRECTION_LEFT_TO_RIGHT) {
            EXPECT_EQ(m.maxBidiReorderingDepth, 1u);
        }
    }
    // An empty layout is one line of the format's font high, and still reports its box.
    const DWRITE_TEXT_METRICS empty = Metrics(Layout(L"", 70, 30).get());
    EXPECT_EQ(empty.lineCount, 1u);
    EXPECT_EQ(empty.width, 0.0F);
    EXPECT_NEAR(empty.height, font().LineHeight(20), tolerance);
    EXPECT_EQ(empty.layoutWidth, 70.0F);
    EXPECT_EQ(empty.maxBidiReorderingDepth, 1u);
}

TEST_F(TextEdges, TooSmallBuffersGetTheWin32CodeAndTheCountNeeded)
{
    EXPECT_EQ(E_NOT_SUFFICIENT_BUFFER, HRESULT(0x8007007A));
    const Ref<IDWriteTextLayout> layout = Layout(L"one two\nthree");
    UINT32 count = 0;
    DWRITE_CLUSTER_METRICS clusters[13]{};
    EXPECT_EQ(layout->GetClusterMetrics(clusters, 12, &count), E_NOT_SUFFICIENT_BUFFER);
    EXPECT_EQ(count, 13u);
    EXPECT_EQ(layout->GetClusterMetrics(clusters, 13, &count), S_OK);
    EXPECT_EQ(count, 13u);
    DWRITE_LINE_METRICS lines[3]{};
    EXPECT_EQ(layout->GetLineMetrics(lines, 3, &count), S_OK);
    EXPECT_EQ(count, 2u);
}

TEST_F(TextEdges, HitTestsBesideAndPastTheTextAnswerTheNearestEdge)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"12345", 300, 100);
    const double width = font().Advance("12345", 20);
    DWRITE_HIT_TEST_METRICS hit{};
    BOOL trailing = TRUE;
    BOOL inside = TRUE;

    // Left of the text: the leading edge of the first character.
    EXPECT_EQ(layout->HitTestPoint(-20, 5, &trailing, &inside, &hit), S_OK);
    EXPECT_EQ(hit.textPosition, 0u);
    EXPECT_FALSE(trailing);
    EXPECT_FALSE(inside);
    // Below the only line, over its third character: that character, but outside.
    EXPECT_EQ(layout->HitTestPoint(FLOAT(font().Advance("12", 20) + 2), 90, &trailing, &inside, &hit), S_OK);
    EXPECT_EQ(hit.textPosition, 2u);
    EXPECT_FALSE(inside);
    // The right half of a character is its trailing side.
    EXPECT_EQ(layout->HitTestPoint(FLOAT(font().Advance("1", 20) - 1), 5, &trailing, &inside, &hit), S_OK);
    EXPECT_EQ(hit.textPosition, 0u);
    EXPECT_TRUE(trailing);
    EXPECT_TRUE(inside);

    // The trailing edge of the last character and the position just past the text meet at its end.
    FLOAT x = 0;
    FLOAT y = 0;
    EXPECT_EQ(layout->HitTestTextPosition(4, TRUE, &x, &y, &hit), S_OK);
    EXPECT_NEAR(x, width, tolerance);
    EXPECT_EQ(layout->HitTestTextPosition(5, FALSE, &x, &y, &hit), S_OK);
    EXPECT_NEAR(x, width, tolerance);
    EXPECT_EQ(hit.textPosition, 5u);
    EXPECT_EQ(hit.length, 0u);
    EXPECT_EQ(hit.width, 0.0F);
}

TEST_F(TextEdges, MinimumWidthIgnoresSpacesAndLinesOfOneWord)
{
    FLOAT width = 0;
    EXPECT_EQ(Layout(L"  wwww   bb  ")->DetermineMinWidth(&width), S_OK);
    EXPECT_NEAR(width, font().Advance("wwww", 20), tolerance);
    EXPECT_EQ(Layout(L"ab\nwwwwww")->DetermineMinWidth(&width), S_OK);
    EXPECT_NEAR(width, font().Advance("wwwwww", 20), tolerance);
}

TEST_F(TextEdges, TrimmingMarksOnlyTheLinesThatOverflow)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"Hi\nHello World", 60, 100);
    EXPECT_EQ(layout->SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP), S_OK);
    const DWRITE_TRIMMING word{DWRITE_TRIMMING_GRANULARITY_WORD, 0, 0};
    EXPECT_EQ(layout->SetTrimming(&word, nullptr), S_OK);
    const std::vector<DWRITE_LINE_METRICS> lines = Lines(layout.get());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].isTrimmed);
    EXPECT_TRUE(lines[1].isTrimmed);
    // The trimmed line keeps its text positions.
    EXPECT_EQ(lines[1].length, 11u);
    EXPECT_NEAR(Metrics(layout.get()).width, font().Advance("Hello", 20), tolerance);
}

TEST_F(TextEdges, HitTestBoxesCarryTheTextPositionsAndBidiLevelOfTheirText)
{
    // Left-to-right words around a Hebrew one: the range over all of it is boxed in visual pieces,
    // each at its text's level.
    const Ref<IDWriteTextLayout> mixed = Layout(L"abc \x05D0\x05D1\x05D2 def");
    UINT32 count = 0;
    EXPECT_EQ(mixed->HitTestTextRange(0, 11, 0, 0, nullptr, 0, &count), E_NOT_SUFFICIENT_BUFFER);
    std::vector<DWRITE_HIT_TEST_METRICS> boxes(count);
    ASSERT_EQ(mixed->HitTestTextRange(0, 11, 0, 0, boxes.data(), count, &count), S_OK);
    // Each box holds its own text positions, one run's: in logical order they follow each other
    // without a gap, and the Hebrew word's box alone is right to left.
    std::sort(boxes.begin(), boxes.end(), [](const DWRITE_HIT_TEST_METRICS& a, const DWRITE_HIT_TEST_METRICS& b) {
        return a.textPosition < b.textPosition;
    });
    ASSERT_GE(boxes.size(), 3u);
    UINT32 next = 0;
    for (const DWRITE_HIT_TEST_METRICS& box : boxes) {
        EXPECT_EQ(box.textPosition, next);
        next = box.textPosition + box.length;
        const bool hebrew = box.textPosition == 4;
        if (hebrew) {
            EXPECT_EQ(box.length, 3u);
        }
        EXPECT_EQ(box.bidiLevel, hebrew ? 1u : 0u) << box.textPosition;
    }
    EXPECT_EQ(next, 11u);
    // Side by side, left to right in the order of the text here, as no run is reordered across another.
    for (std::size_t i = 1; i < boxes.size(); ++i)
        EXPECT_NEAR(boxes[i - 1].left + boxes[i - 1].width, boxes[i].left, tolerance) << i;

    // The Hebrew word alone, and a position in it.
    ASSERT_EQ(mixed->HitTestTextRange(4, 3, 0, 0, boxes.data(), count, &count), S_OK);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(boxes[0].bidiLevel, 1u);
    FLOAT x = 0;
    FLOAT y = 0;
    DWRITE_HIT_TEST_METRICS hit{};
    EXPECT_EQ(mixed->HitTestTextPosition(5, FALSE, &x, &y, &hit), S_OK);
    EXPECT_EQ(hit.bidiLevel, 1u);
    EXPECT_EQ(mixed->HitTestTextPosition(1, FALSE, &x, &y, &hit), S_OK);
    EXPECT_EQ(hit.bidiLevel, 0u);
}
