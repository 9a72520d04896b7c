// The white space that ends a wrapped line: its advance counts in the width with trailing white space
// and in its cluster, and moves neither the aligned text nor its glyphs.
#include "InkCanvas.h"
#include "RowName.h"
#include "TextTest.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace TextTest;

namespace {

constexpr double tolerance = 0.01;

const std::string hebrewWord = "\xD7\x90\xD7\x91\xD7\x92\xD7\x93"; // four letters, alef to dalet

struct Wrapping {
    const char* name;
    std::wstring text;
    std::string utf8;
    DWRITE_READING_DIRECTION reading;
    std::string firstLine; // with its space: the box is a little wider
    std::vector<UINT32> spaces; // the positions of the spaces that end lines
    std::string widest;         // the widest line without its space
    bool widestEndsInSpace;
};

const Wrapping wrappings[] = {
    {"ThreeEqualWords", L"Hello Hello Hello", "Hello Hello Hello", DWRITE_READING_DIRECTION_LEFT_TO_RIGHT, "Hello ",
     {5, 11}, "Hello", true},
    {"ANarrowerSpacedLine", L"Hi Hello", "Hi Hello", DWRITE_READING_DIRECTION_LEFT_TO_RIGHT, "Hello", {2}, "Hello",
     false},
    {"HebrewRightToLeft", L"\x05D0\x05D1\x05D2\x05D3 \x05D0\x05D1\x05D2\x05D3", hebrewWord + " " + hebrewWord,
     DWRITE_READING_DIRECTION_RIGHT_TO_LEFT, hebrewWord + " ", {4}, hebrewWord, true},
};

// A case is named by its row, not by the row's bytes.
void PrintTo(const Wrapping& row, std::ostream* out)
{
    *out << row.name;
}

class WrappedWhitespace : public Fixture, public testing::WithParamInterface<Wrapping> {
protected:
    Ref<IDWriteTextLayout> Wrapped(const Wrapping& row) const
    {
        Ref<IDWriteTextLayout> layout = Layout(row.text, FLOAT(font().Advance(row.firstLine, 20) + 5), 200);
        EXPECT_EQ(layout->SetReadingDirection(row.reading), S_OK);
        return layout;
    }
};

} // namespace

TEST_P(WrappedWhitespace, TheSpaceCountsInTheWidthWithTrailingWhitespaceAndInItsCluster)
{
    const Wrapping& row = GetParam();
    const Ref<IDWriteTextLayout> layout = Wrapped(row);
    const double space = font().Advance(" ", 20);
    const double widest = font().Advance(row.widest, 20);

    const DWRITE_TEXT_METRICS m = Metrics(layout.get());
    EXPECT_EQ(m.lineCount, row.spaces.size() + 1);
    EXPECT_NEAR(m.width, widest, tolerance);
    EXPECT_NEAR(m.widthIncludingTrailingWhitespace, row.widestEndsInSpace ? widest + space : widest, tolerance);

    const std::vector<DWRITE_LINE_METRICS> lines = Lines(layout.get());
    ASSERT_EQ(lines.size(), row.spaces.size() + 1);
    for (std::size_t i = 0; i < row.spaces.size(); ++i)
        EXPECT_EQ(lines[i].trailingWhitespaceLength, 1u) << i;
    EXPECT_EQ(lines.back().trailingWhitespaceLength, 0u);

    // One cluster for each character here: the spaces have their advance, and all of them together
    // the advance of the whole text.
    const std::vector<DWRITE_CLUSTER_METRICS> clusters = Clusters(layout.get());
    ASSERT_EQ(clusters.size(), row.text.size());
    double total = 0;
    for (const DWRITE_CLUSTER_METRICS& cluster : clusters)
        total += cluster.width;
    EXPECT_NEAR(total, font().Advance(row.utf8, 20), tolerance);
    for (const UINT32 at : row.spaces) {
        EXPECT_TRUE(clusters[at].isWhitespace) << at;
        EXPECT_NEAR(clusters[at].width, space, tolerance) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, WrappedWhitespace, testing::ValuesIn(wrappings), RowName());

namespace {

class WrappedWhitespaceSizes : public Fixture {};

} // namespace

// "Hello " at 20, "Hello " at 40, "Hello" at 20, one to a line: each line's space has the advance of
// its own size.
TEST_F(WrappedWhitespaceSizes, EachSpaceHasTheAdvanceOfItsOwnSize)
{
    const Ref<IDWriteTextLayout> layout =
        Layout(L"Hello Hello Hello", FLOAT(font().Advance("Hello ", 40) + 5), 400);
    EXPECT_EQ(layout->SetFontSize(40, DWRITE_TEXT_RANGE{6, 6}), S_OK);
    EXPECT_EQ(Metrics(layout.get()).lineCount, 3u);
    const std::vector<DWRITE_CLUSTER_METRICS> clusters = Clusters(layout.get());
    ASSERT_EQ(clusters.size(), 17u);
    EXPECT_NEAR(clusters[5].width, font().Advance(" ", 20), tolerance);
    EXPECT_NEAR(clusters[11].width, font().Advance(" ", 40), tolerance);
}

namespace {

struct Placement {
    const char* name;
    DWRITE_TEXT_ALIGNMENT alignment;
    DWRITE_READING_DIRECTION reading;
    double share; // of the slack left of the text
};

const Placement placements[] = {
    {"LeadingLeftToRight", DWRITE_TEXT_ALIGNMENT_LEADING, DWRITE_READING_DIRECTION_LEFT_TO_RIGHT, 0},
    {"TrailingLeftToRight", DWRITE_TEXT_ALIGNMENT_TRAILING, DWRITE_READING_DIRECTION_LEFT_TO_RIGHT, 1},
    {"CentredLeftToRight", DWRITE_TEXT_ALIGNMENT_CENTER, DWRITE_READING_DIRECTION_LEFT_TO_RIGHT, 0.5},
    {"LeadingRightToLeft", DWRITE_TEXT_ALIGNMENT_LEADING, DWRITE_READING_DIRECTION_RIGHT_TO_LEFT, 1},
    {"TrailingRightToLeft", DWRITE_TEXT_ALIGNMENT_TRAILING, DWRITE_READING_DIRECTION_RIGHT_TO_LEFT, 0},
};

// A case is named by its row, not by the row's bytes.
void PrintTo(const Placement& row, std::ostream* out)
{
    *out << row.name;
}

class WrappedWhitespacePlacement : public Fixture, public testing::WithParamInterface<Placement> {};

} // namespace

// Each line of "Hello Hello Hello" holds one word and its space; only the word is aligned, and the
// glyphs are drawn where the hit tests say.
TEST_P(WrappedWhitespacePlacement, TheSpaceMovesNeitherTheAlignedWordNorItsGlyphs)
{
    const Placement& row = GetParam();
    const double word = font().Advance("Hello", 20);
    const double box = font().Advance("Hello ", 20) + 5;
    const double left = (box - word) * row.share;
    const Ref<IDWriteTextLayout> layout = Layout(L"Hello Hello Hello", FLOAT(box), 200);
    EXPECT_EQ(layout->SetTextAlignment(row.alignment), S_OK);
    EXPECT_EQ(layout->SetReadingDirection(row.reading), S_OK);

    const DWRITE_TEXT_METRICS m = Metrics(layout.get());
    EXPECT_EQ(m.lineCount, 3u);
    EXPECT_NEAR(m.left, left, tolerance);
    EXPECT_NEAR(m.width, word, tolerance);
    for (const UINT32 start : {0u, 6u, 12u}) {
        FLOAT x = 0;
        FLOAT y = 0;
        DWRITE_HIT_TEST_METRICS hit{};
        EXPECT_EQ(layout->HitTestTextPosition(start, FALSE, &x, &y, &hit), S_OK);
        EXPECT_NEAR(x, left, tolerance) << start;
        EXPECT_EQ(layout->HitTestTextPosition(start + 4, TRUE, &x, &y, &hit), S_OK);
        EXPECT_NEAR(x, left + word, tolerance) << start;
    }

    // The ink of "Hello" lies within its advances, a side bearing in from either end.
    constexpr int origin = 10;
    InkCanvas canvas(int(box) + 2 * origin, 120);
    canvas.Draw(layout.get(), FLOAT(origin), FLOAT(origin));
    const auto [first, past] = canvas.InkColumns();
    EXPECT_GE(first, std::floor(origin + left));
    EXPECT_LE(first, origin + left + 3);
    EXPECT_LE(past, std::ceil(origin + left + word));
    EXPECT_GE(past, origin + left + word - 3);
}

INSTANTIATE_TEST_SUITE_P(Alignments, WrappedWhitespacePlacement, testing::ValuesIn(placements), RowName());
