// The native text wrappers over the real text stand-in: the metrics protocols, hit tests, ranges and
// record reads on laid-out text.
#include "native/directwrite/DirectWriteFactory.h"
#include "native/directwrite/TextLayout.h"

#include "support/ComFailure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using Implementation::COM::Interface;
using Implementation::DirectWrite::DirectWriteFactory;
using Implementation::DirectWrite::TextFormat;
using Implementation::DirectWrite::TextFormatProperties;
using Implementation::DirectWrite::TextLayout;
using Implementation::DirectWrite::TextLayoutProperties;

namespace {

class StandInText : public testing::Test {
protected:
    std::unique_ptr<DirectWriteFactory> factory{DirectWriteFactory::CreateIsolatedFactory()};
    TextFormat format{factory->CreateTextFormat(Sans20())};

    static TextFormatProperties Sans20()
    {
        TextFormatProperties properties(L"DejaVu Sans", L"en-us");
        properties.setFontSize(20.0F);
        return properties;
    }

    TextLayout Layout(const std::wstring& text) const
    {
        return TextLayout(factory->CreateTextLayout(TextLayoutProperties(text, 400.0F, 200.0F), format));
    }

    // Every paragraph setting of a record that a format can read back, as numbers, in the record's order.
    static std::vector<double> ParagraphNumbers(const TextFormatProperties& read)
    {
        const TextFormatProperties::LineSpacing& spacing = read.lineSpacing();
        const DWRITE_TRIMMING& trimming = read.trimmingOptions();
        return {double(spacing.method),
                spacing.lineSpacing,
                spacing.baseline,
                double(read.flowDirection()),
                read.incrementalTabStop(),
                double(read.paragraphAlignment()),
                double(read.readingDirection()),
                double(read.textAlignment()),
                double(trimming.granularity),
                double(trimming.delimiter),
                double(trimming.delimiterCount),
                double(read.wordWrapping())};
    }

    static std::vector<double> ParagraphSettings(const TextFormat& format)
    {
        TextFormatProperties read;
        format.GetFormatProperties(read, false);
        return ParagraphNumbers(read);
    }

    // A record the platform takes whose every paragraph setting differs from a new format's.
    static TextFormatProperties Applicable()
    {
        TextFormatProperties properties = Sans20();
        properties.setFlowDirection(DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP);
        properties.setLineSpacing({DWRITE_LINE_SPACING_METHOD_UNIFORM, 30.0F, 24.0F});
        properties.setParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_FAR);
        properties.setReadingDirection(DWRITE_READING_DIRECTION_RIGHT_TO_LEFT);
        properties.setTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER);
        properties.setWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP);
        properties.setIncrementalTabStop(64.0F);
        properties.setTrimmingOptions({DWRITE_TRIMMING_GRANULARITY_WORD, 46, 1});
        return properties;
    }
};

} // namespace

TEST_F(StandInText, ANewFormatReadsBackItsFontAndThePlatformsParagraphDefaults)
{
    TextFormatProperties read;
    read.setParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_FAR);
    format.GetFormatProperties(read, true);
    EXPECT_EQ(read.fontFamily(), L"DejaVu Sans");
    EXPECT_EQ(read.localeName(), L"en-us");
    EXPECT_EQ(read.fontSize(), 20.0F);
    EXPECT_EQ(read.fontWeight(), DWRITE_FONT_WEIGHT_NORMAL);
    EXPECT_TRUE(read.fontCollection().has_com_pointer());
    EXPECT_EQ(read.paragraphAlignment(), DWRITE_PARAGRAPH_ALIGNMENT_NEAR);
    EXPECT_EQ(read.textAlignment(), DWRITE_TEXT_ALIGNMENT_LEADING);
    EXPECT_EQ(read.wordWrapping(), DWRITE_WORD_WRAPPING_WRAP);
    EXPECT_EQ(read.flowDirection(), DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM);
    EXPECT_EQ(read.incrementalTabStop(), 80.0F);
    EXPECT_EQ(read.trimmingOptions().granularity, DWRITE_TRIMMING_GRANULARITY_NONE);

    TextFormatProperties applied = read;
    applied.setParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER);
    applied.setTextAlignment(DWRITE_TEXT_ALIGNMENT_TRAILING);
    applied.setLineSpacing({DWRITE_LINE_SPACING_METHOD_UNIFORM, 30.0F, 24.0F});
    format.SetFormatProperties(applied);
    EXPECT_EQ(format.GetParagraphAlignment(), DWRITE_PARAGRAPH_ALIGNMENT_CENTER);
    EXPECT_EQ(format.GetTextAlignment(), DWRITE_TEXT_ALIGNMENT_TRAILING);
    EXPECT_EQ(format.GetLineSpacing().lineSpacing, 30.0F);
}

TEST_F(StandInText, LineAndClusterMetricsFollowBothProtocols)
{
    const TextLayout layout = Layout(L"Hello\nWorld");
    DWRITE_TEXT_METRICS metrics{};
    layout.GetMetrics(metrics);
    EXPECT_EQ(metrics.lineCount, 2u);

    boost::multi_array<DWRITE_LINE_METRICS, 1> lines(boost::extents[7]);
    layout.GetLineMetrics(lines);
    ASSERT_EQ(lines.num_elements(), 2u);
    EXPECT_EQ(lines[0].height + lines[1].height, metrics.height);

    boost::multi_array<DWRITE_LINE_METRICS, 1> given;
    UINT32 needed = 0;
    EXPECT_FALSE(layout.GetLineMetrics(given, &needed));
    EXPECT_EQ(needed, 2u);
    given.resize(boost::extents[needed]);
    EXPECT_TRUE(layout.GetLineMetrics(given, &needed));
    EXPECT_EQ(given[1].length, lines[1].length);

    boost::multi_array<DWRITE_CLUSTER_METRICS, 1> clusters;
    layout.GetClusterMetrics(clusters);
    float width = 0;
    UINT32 units = 0;
    for (const DWRITE_CLUSTER_METRICS& cluster : clusters) {
        units += cluster.length;
        width += cluster.width;
    }
    EXPECT_EQ(units, 11u);
    EXPECT_GE(width, metrics.width);
}

TEST_F(StandInText, HitTestsAnswerFromTheLayout)
{
    const TextLayout layout = Layout(L"Hello");
    DWRITE_TEXT_METRICS metrics{};
    layout.GetMetrics(metrics);

    DWRITE_HIT_TEST_METRICS record[1]{};
    boost::multi_array_ref<DWRITE_HIT_TEST_METRICS, 1> one(record, boost::extents[1]);
    float x = -1.0F;
    float y = -1.0F;
    layout.HitTestTextPosition(4, true, x, y, one);
    EXPECT_NEAR(x, metrics.left + metrics.width, 0.01F);
    EXPECT_EQ(record[0].textPosition, 4u);

    bool trailing = false;
    bool inside = false;
    layout.HitTestPoint(metrics.left + 1.0F, metrics.top + 1.0F, trailing, inside, one);
    EXPECT_TRUE(inside);
    EXPECT_FALSE(trailing);
    EXPECT_EQ(record[0].textPosition, 0u);

    boost::multi_array<DWRITE_HIT_TEST_METRICS, 1> rectangles;
    layout.HitTestTextRange(0, 5, 10.0F, 20.0F, rectangles);
    ASSERT_EQ(rectangles.num_elements(), 1u);
    EXPECT_NEAR(rectangles[0].left, 10.0F + metrics.left, 0.01F);
    EXPECT_NEAR(rectangles[0].width, metrics.width, 0.01F);
}

TEST_F(StandInText, RangeSettingsChangeTheirRangeOnly)
{
    TextLayout layout = Layout(L"Hello World");
    layout.SetStrikeThrough(true, {6, 5});
    layout.SetFontFamily(L"DejaVu Serif", {0, 5});
    layout.SetFontSize(30.0F, {0, 5});
    DWRITE_TEXT_RANGE range{};
    EXPECT_TRUE(layout.GetStrikeThrough(7, range));
    EXPECT_EQ(range.startPosition, 6u);
    EXPECT_EQ(range.length, 5u);
    EXPECT_FALSE(layout.GetStrikeThrough(2));
    EXPECT_EQ(layout.GetFontFamily(1), L"DejaVu Serif");
    EXPECT_EQ(layout.GetFontFamily(8), L"DejaVu Sans");
    EXPECT_EQ(layout.GetFontSize(0), 30.0F);
    EXPECT_EQ(layout.GetFontSize(), 20.0F);
    EXPECT_EQ(layout.GetLocaleName(3), L"en-us");
    layout.SetMaximumWidth(50.0F);
    EXPECT_EQ(layout.GetMaximumWidth(), 50.0F);
    EXPECT_GT(layout.DetermineMinimumWidth(), 0.0F);
}

TEST_F(StandInText, ATabStopOfZeroOrLessLeavesThePlatformsOwn)
{
    const float platformTabStop = format.GetIncrementalTabStop();
    EXPECT_EQ(platformTabStop, 80.0F) << "four times the size";
    struct Row {
        float given;
        float readBack;
    };
    const Row rows[] = {
        {0.0F, platformTabStop},
        {-3.0F, platformTabStop},
        {-std::numeric_limits<float>::infinity(), platformTabStop},
        {12.0F, 12.0F},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.given);
        TextFormat fresh(factory->CreateTextFormat(Sans20()));
        TextFormatProperties properties = Applicable();
        properties.setIncrementalTabStop(row.given);
        fresh.SetFormatProperties(properties);
        EXPECT_EQ(fresh.GetIncrementalTabStop(), row.readBack);
        DWRITE_TRIMMING trimming{};
        fresh.GetTrimming(trimming);
        EXPECT_EQ(trimming.granularity, DWRITE_TRIMMING_GRANULARITY_WORD) << "applied after the tab stop";
    }
}

TEST_F(StandInText, ARecordASetterRefusesFailsAsThatSetterAndChangesNothing)
{
    using Change = std::function<void(TextFormatProperties&)>;
    struct Row {
        const char* name;
        Change change;
        std::wstring failure;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const std::vector<Row> rows{
        {"flow direction 4", [](auto& p) { p.setFlowDirection(DWRITE_FLOW_DIRECTION(4)); },
         L"DirectWrite::TextFormat_Base::SetFlowDirection failed"},
        {"line spacing method 3",
         [](auto& p) { p.setLineSpacing({DWRITE_LINE_SPACING_METHOD(3), 30.0F, 24.0F}); },
         L"DirectWrite::TextFormat_Base::SetLineSpacing failed"},
        {"negative line spacing",
         [](auto& p) { p.setLineSpacing({DWRITE_LINE_SPACING_METHOD_UNIFORM, -1.0F, 24.0F}); },
         L"DirectWrite::TextFormat_Base::SetLineSpacing failed"},
        {"NaN baseline",
         [=](auto& p) { p.setLineSpacing({DWRITE_LINE_SPACING_METHOD_UNIFORM, 30.0F, nan}); },
         L"DirectWrite::TextFormat_Base::SetLineSpacing failed"},
        {"paragraph alignment 3", [](auto& p) { p.setParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT(3)); },
         L"DirectWrite::TextFormat_Base::SetParagraphAlignment failed"},
        {"reading direction 4", [](auto& p) { p.setReadingDirection(DWRITE_READING_DIRECTION(4)); },
         L"DirectWrite::TextFormat_Base::SetReadingDirection failed"},
        {"text alignment 4", [](auto& p) { p.setTextAlignment(DWRITE_TEXT_ALIGNMENT(4)); },
         L"DirectWrite::TextFormat_Base::SetTextAlignment failed"},
        {"word wrapping 5", [](auto& p) { p.setWordWrapping(DWRITE_WORD_WRAPPING(5)); },
         L"DirectWrite::TextFormat_Base::SetWordWrapping failed"},
        {"NaN tab stop", [=](auto& p) { p.setIncrementalTabStop(nan); },
         L"DirectWrite::TextFormat_Base::SetIncrementalTabStop failed"},
        {"infinite tab stop", [=](auto& p) { p.setIncrementalTabStop(infinity); },
         L"DirectWrite::TextFormat_Base::SetIncrementalTabStop failed"},
        {"trimming granularity 3",
         [](auto& p) { p.setTrimmingOptions({DWRITE_TRIMMING_GRANULARITY(3), 0, 0}); },
         L"DirectWrite::TextFormat_Base::SetTrimming failed"},
        {"two refused settings: the first applied is reported",
         [](auto& p) {
             p.setTrimmingOptions({DWRITE_TRIMMING_GRANULARITY(3), 0, 0});
             p.setTextAlignment(DWRITE_TEXT_ALIGNMENT(4));
         },
         L"DirectWrite::TextFormat_Base::SetTextAlignment failed"},
    };
    const std::vector<double> before = ParagraphSettings(format);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TextFormat fresh(factory->CreateTextFormat(Sans20()));
        TextFormatProperties refused = Applicable();
        row.change(refused);
        Testing::ExpectComFailure([&] { fresh.SetFormatProperties(refused); }, row.failure, E_INVALIDARG);
        EXPECT_EQ(ParagraphSettings(fresh), before);
    }
    // The same record without the refused value is taken whole.
    format.SetFormatProperties(Applicable());
    EXPECT_EQ(ParagraphSettings(format), ParagraphNumbers(Applicable()));
}
