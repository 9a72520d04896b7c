// Hit tests and cluster metrics of long texts: thousands of lines, and one letter under tens of
// thousands of marks, answered line by line and cluster by cluster as for short ones.
#include "TextTest.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace TextTest;

namespace {

constexpr double tolerance = 0.01;
// Tops far down a long text are floats of some tens of thousands of pixels.
constexpr double topTolerance = 0.02;
constexpr UINT32 lineCount = 3000;
constexpr UINT32 digits = 4;
constexpr UINT32 stride = digits + 1; // each line's digits and its line break

// "0000", "0001", ... one to a line; digits all have one advance, so that no edge depends on kerning.
std::string Digits(UINT32 line)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04u", line % 10000);
    return buffer;
}

std::wstring Numbered()
{
    std::wstring text;
    for (UINT32 line = 0; line < lineCount; ++line) {
        const std::string number = Digits(line);
        text.append(number.begin(), number.end());
        text += L'\n';
    }
    return text;
}

class LongText : public Fixture {
protected:
    std::vector<DWRITE_HIT_TEST_METRICS> Boxes(IDWriteTextLayout* of, UINT32 position, UINT32 length) const
    {
        UINT32 count = 0;
        of->HitTestTextRange(position, length, originX, originY, nullptr, 0, &count);
        std::vector<DWRITE_HIT_TEST_METRICS> boxes(count);
        EXPECT_EQ(of->HitTestTextRange(position, length, originX, originY, boxes.data(), count, &count), S_OK);
        return boxes;
    }

    double Advance(const std::string& utf8) const { return font().Advance(utf8, 20); }
    double Top(UINT32 line) const { return line * font().LineHeight(20); }

    static constexpr FLOAT originX = 7;
    static constexpr FLOAT originY = 3;
    const std::wstring text = Numbered();
    const Ref<IDWriteTextLayout> layout = Layout(text, 1000, 1e6F);
};

} // namespace

TEST_F(LongText, ARangeOverEveryLineHasOneBoxForEachLine)
{
    const std::vector<DWRITE_HIT_TEST_METRICS> boxes = Boxes(layout.get(), 0, UINT32(text.size()));
    ASSERT_EQ(boxes.size(), lineCount);
    for (UINT32 line = 0; line < lineCount; ++line) {
        const DWRITE_HIT_TEST_METRICS& box = boxes[line];
        SCOPED_TRACE(line);
        EXPECT_EQ(box.textPosition, line * stride);
        EXPECT_EQ(box.length, digits);
        EXPECT_NEAR(box.left, originX, tolerance);
        EXPECT_NEAR(box.top, originY + Top(line), topTolerance);
        EXPECT_NEAR(box.width, Advance(Digits(line)), tolerance);
        EXPECT_NEAR(box.height, font().LineHeight(20), tolerance);
    }
}

TEST_F(LongText, ARangeFromTheMiddleBoxesOnlyItsOwnLines)
{
    // From the third digit of line 1000 to the third digit of line 2000.
    const UINT32 first = 1000;
    const UINT32 last = 2000;
    const UINT32 position = first * stride + 2;
    const std::vector<DWRITE_HIT_TEST_METRICS> boxes = Boxes(layout.get(), position, last * stride + 3 - position);
    ASSERT_EQ(boxes.size(), last - first + 1);
    EXPECT_EQ(boxes.front().textPosition, position);
    EXPECT_EQ(boxes.front().length, digits - 2);
    EXPECT_NEAR(boxes.front().left, originX + Advance(Digits(first).substr(0, 2)), tolerance);
    EXPECT_NEAR(boxes.front().width, Advance(Digits(first).substr(2)), tolerance);
    EXPECT_NEAR(boxes.front().top, originY + Top(first), topTolerance);
    EXPECT_EQ(boxes.back().textPosition, last * stride);
    EXPECT_EQ(boxes.back().length, 3u);
    EXPECT_NEAR(boxes.back().width, Advance(Digits(last).substr(0, 3)), tolerance);
    EXPECT_NEAR(boxes.back().top, originY + Top(last), topTolerance);
}

TEST_F(LongText, EmptyRangesAndLineBreaksGiveOneBoxOfNoWidth)
{
    struct Row {
        const char* name;
        UINT32 position;
        UINT32 length;
        UINT32 line;
        double x;
    };
    const Row rows[] = {
        {"empty at a line's start", 1500 * stride, 0, 1500, 0},
        {"empty inside a line", 1500 * stride + 2, 0, 1500, Advance(Digits(1500).substr(0, 2))},
        {"a line break alone", 2500 * stride + digits, 1, 2500, Advance(Digits(2500))},
        {"empty at the text's end", lineCount * stride, 0, lineCount, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<DWRITE_HIT_TEST_METRICS> boxes = Boxes(layout.get(), row.position, row.length);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].textPosition, row.position);
        EXPECT_EQ(boxes[0].length, row.length);
        EXPECT_EQ(boxes[0].width, 0.0F);
        EXPECT_NEAR(boxes[0].left, originX + row.x, tolerance);
        EXPECT_NEAR(boxes[0].top, originY + Top(row.line), topTolerance);
    }
    // Past the text there is nothing to box.
    EXPECT_TRUE(Boxes(layout.get(), lineCount * stride + 1, 0).empty());
}

TEST_F(LongText, PositionsAndPointsMeetOnAnyLine)
{
    for (const UINT32 line : {0u, 1u, 1234u, lineCount - 1}) {
        SCOPED_TRACE(line);
        const double twoDigits = Advance(Digits(line).substr(0, 2));
        FLOAT x = 0;
        FLOAT y = 0;
        DWRITE_HIT_TEST_METRICS hit{};
        EXPECT_EQ(layout->HitTestTextPosition(line * stride + 2, FALSE, &x, &y, &hit), S_OK);
        EXPECT_NEAR(x, twoDigits, tolerance);
        EXPECT_NEAR(y, Top(line), topTolerance);
        EXPECT_EQ(hit.textPosition, line * stride + 2);
        EXPECT_EQ(layout->HitTestTextPosition(line * stride + 2, TRUE, &x, &y, &hit), S_OK);
        EXPECT_NEAR(x, Advance(Digits(line).substr(0, 3)), tolerance);

        BOOL trailing = TRUE;
        BOOL inside = FALSE;
        const FLOAT middle = FLOAT(Top(line) + font().LineHeight(20) / 2);
        EXPECT_EQ(layout->HitTestPoint(FLOAT(twoDigits + 1), middle, &trailing, &inside, &hit), S_OK);
        EXPECT_EQ(hit.textPosition, line * stride + 2);
        EXPECT_FALSE(trailing);
        EXPECT_TRUE(inside);
        EXPECT_NEAR(hit.top, Top(line), topTolerance);
        // The right half of the third digit is its trailing side.
        EXPECT_EQ(layout->HitTestPoint(FLOAT(Advance(Digits(line).substr(0, 3)) - 1), middle, &trailing, &inside, &hit),
                  S_OK);
        EXPECT_EQ(hit.textPosition, line * stride + 2);
        EXPECT_TRUE(trailing);
        EXPECT_TRUE(inside);
    }
}

// "a" and 70,000 Hebrew accents: without a font that has them, the accents are shaped as one cluster,
// longer than one cluster record can tell. Whatever the fonts, the records cover every position and
// share the text's width.
TEST_F(LongText, ClusterRecordsCoverEveryPositionOfSeventyThousandMarks)
{
    constexpr UINT32 marks = 70000;
    const Ref<IDWriteTextLayout> marked = Layout(L"a" + std::wstring(marks, L'\x0591'));
    const DWRITE_TEXT_METRICS m = Metrics(marked.get());
    const std::vector<DWRITE_CLUSTER_METRICS> clusters = Clusters(marked.get());
    UINT32 positions = 0;
    double width = 0;
    for (const DWRITE_CLUSTER_METRICS& cluster : clusters) {
        positions += cluster.length;
        width += cluster.width;
    }
    EXPECT_EQ(positions, marks + 1);
    EXPECT_NEAR(width, m.widthIncludingTrailingWhitespace, 1e-6 * m.widthIncludingTrailingWhitespace);
    EXPECT_TRUE(clusters.back().canWrapLineAfter);

    // A position deep inside the marks is in the cluster that a hit test gives it.
    FLOAT x = 0;
    FLOAT y = 0;
    DWRITE_HIT_TEST_METRICS hit{};
    EXPECT_EQ(marked->HitTestTextPosition(marks / 2, FALSE, &x, &y, &hit), S_OK);
    EXPECT_LE(hit.textPosition, marks / 2);
    EXPECT_GT(hit.textPosition + hit.length, marks / 2);
}
