// Layouts without bounds and points far beside the text: every hit test and metric is a number, and
// the widths are the text's advances wherever the box puts it.
#include "InkCanvas.h"
#include "RowName.h"
#include "TextTest.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using namespace TextTest;

namespace {

constexpr double tolerance = 0.01;
constexpr FLOAT largest = std::numeric_limits<FLOAT>::max();
constexpr FLOAT infinite = std::numeric_limits<FLOAT>::infinity();

struct Unbounded {
    const char* name;
    FLOAT extent; // the box's width and height
    DWRITE_TEXT_ALIGNMENT alignment;
};

const Unbounded boxes[] = {
    {"LargestLeading", largest, DWRITE_TEXT_ALIGNMENT_LEADING},
    {"LargestTrailing", largest, DWRITE_TEXT_ALIGNMENT_TRAILING},
    {"LargestCentred", largest, DWRITE_TEXT_ALIGNMENT_CENTER},
    {"InfiniteLeading", infinite, DWRITE_TEXT_ALIGNMENT_LEADING},
    {"InfiniteTrailing", infinite, DWRITE_TEXT_ALIGNMENT_TRAILING},
    {"InfiniteCentred", infinite, DWRITE_TEXT_ALIGNMENT_CENTER},
};

// Right-to-left paragraphs of Hebrew and of Latin letters, one character to a cluster.
struct Sample {
    std::wstring text;
    std::string utf8;
};

const Sample samples[] = {
    {L"\x05D0\x05D1\x05D2", "\xD7\x90\xD7\x91\xD7\x92"},
    {L"Hello", "Hello"},
};

void ExpectFinite(const DWRITE_HIT_TEST_METRICS& hit)
{
    for (const FLOAT value : {hit.left, hit.top, hit.width, hit.height})
        EXPECT_TRUE(std::isfinite(value)) << value;
}

// A case is named by its row, not by the row's bytes.
void PrintTo(const Unbounded& row, std::ostream* out)
{
    *out << row.name;
}

class UnboundedText : public Fixture, public testing::WithParamInterface<Unbounded> {};

} // namespace

TEST_P(UnboundedText, RightToLeftTextReportsNumbersAndItsAdvances)
{
    const Unbounded& row = GetParam();
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.utf8);
        const double advance = font().Advance(sample.utf8, 20);
        const Ref<IDWriteTextLayout> layout = Layout(sample.text, row.extent, row.extent);
        EXPECT_EQ(layout->SetReadingDirection(DWRITE_READING_DIRECTION_RIGHT_TO_LEFT), S_OK);
        EXPECT_EQ(layout->SetTextAlignment(row.alignment), S_OK);
        const auto length = static_cast<UINT32>(sample.text.size());

        const DWRITE_TEXT_METRICS m = Metrics(layout.get());
        for (const FLOAT value : {m.left, m.top, m.width, m.height, m.widthIncludingTrailingWhitespace})
            EXPECT_TRUE(std::isfinite(value)) << value;
        EXPECT_NEAR(m.width, advance, tolerance);
        // A box without bounds is as large as its text: nothing is aligned against an end at infinity.
        if (std::isinf(row.extent)) {
            EXPECT_EQ(m.left, 0.0F);
            EXPECT_EQ(m.top, 0.0F);
        }
        DWRITE_OVERHANG_METRICS overhang{};
        EXPECT_EQ(layout->GetOverhangMetrics(&overhang), S_OK);
        for (const FLOAT value : {overhang.left, overhang.top, overhang.right, overhang.bottom})
            EXPECT_FALSE(std::isnan(value));

        double clusters = 0;
        for (const DWRITE_CLUSTER_METRICS& cluster : Clusters(layout.get()))
            clusters += cluster.width;
        EXPECT_NEAR(clusters, advance, tolerance);

        // The boxes of the positions one by one, and of the whole range, add up to the advance.
        double positions = 0;
        for (UINT32 position = 0; position <= length; ++position)
            for (const BOOL trailing : {FALSE, TRUE}) {
                FLOAT x = 0;
                FLOAT y = 0;
                DWRITE_HIT_TEST_METRICS hit{};
                EXPECT_EQ(layout->HitTestTextPosition(position, trailing, &x, &y, &hit), S_OK);
                EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << position;
                ExpectFinite(hit);
                if (position < length && !trailing)
                    positions += hit.width;
            }
        EXPECT_NEAR(positions, advance, tolerance);
        UINT32 count = 0;
        std::vector<DWRITE_HIT_TEST_METRICS> ranges(4);
        EXPECT_EQ(layout->HitTestTextRange(0, length, 0, 0, ranges.data(), UINT32(ranges.size()), &count), S_OK);
        ASSERT_GE(count, 1u);
        double ranged = 0;
        for (UINT32 i = 0; i < count; ++i) {
            ExpectFinite(ranges[i]);
            ranged += ranges[i].width;
        }
        EXPECT_NEAR(ranged, advance, tolerance);

        for (const FLOAT x : {0.0F, m.left, m.left + 1, largest}) {
            BOOL trailing = FALSE;
            BOOL inside = FALSE;
            DWRITE_HIT_TEST_METRICS hit{};
            EXPECT_EQ(layout->HitTestPoint(x, 5, &trailing, &inside, &hit), S_OK);
            ExpectFinite(hit);
            EXPECT_LT(hit.textPosition, length);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, UnboundedText, testing::ValuesIn(boxes), RowName());

namespace {

class UnboundedPoints : public Fixture {};

} // namespace

// Points at any distance from "12345", or not numbers at all, hit its nearer end.
TEST_F(UnboundedPoints, PointsFarBesideTheTextHitItsNearerEnd)
{
    struct Row {
        const char* name;
        FLOAT x;
        UINT32 position;
        BOOL trailing;
    };
    const Row rows[] = {
        {"far left", -1e30F, 0, FALSE},
        {"left at infinity", -infinite, 0, FALSE},
        {"far right", 1e30F, 4, TRUE},
        {"right at infinity", infinite, 4, TRUE},
        {"largest", largest, 4, TRUE},
        {"not a number", std::numeric_limits<FLOAT>::quiet_NaN(), 0, FALSE},
    };
    const Ref<IDWriteTextLayout> layout = Layout(L"12345", 300, 100);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BOOL trailing = !row.trailing;
        BOOL inside = TRUE;
        DWRITE_HIT_TEST_METRICS hit{};
        EXPECT_EQ(layout->HitTestPoint(row.x, 5, &trailing, &inside, &hit), S_OK);
        EXPECT_EQ(hit.textPosition, row.position);
        EXPECT_EQ(trailing, row.trailing);
        EXPECT_FALSE(inside);
        ExpectFinite(hit);
    }
}

// Right-to-left text against the right end of the widest box lies far beyond any surface: none of it
// reaches the surface's pixels.
TEST_F(UnboundedPoints, TextFarBeyondTheSurfaceDrawsNothingOnIt)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"Hello", largest, 100);
    EXPECT_EQ(layout->SetReadingDirection(DWRITE_READING_DIRECTION_RIGHT_TO_LEFT), S_OK);
    InkCanvas canvas(200, 60);
    canvas.Draw(layout.get(), 0, 0);
    EXPECT_EQ(canvas.InkColumns().second, 0);
}
