// TextLayout_Base's own operations against a double: arguments, ranges, metrics protocols, hit tests,
// and every failure text.
#include "native/directwrite/TextLayout.h"

#include "support/DWriteMocks.h"
#include "support/FailureCase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using Implementation::COM::Interface;
using Implementation::DirectWrite::TextLayout;
using testing::_;
using testing::DoAll;
using testing::InSequence;
using testing::IsNull;
using testing::NotNull;
using testing::Return;
using testing::SetArgPointee;
using testing::StrEq;
using testing::StrictMock;

namespace {

class TextLayoutTest : public testing::Test {
public: // the case tables reach the doubles
    StrictMock<Testing::MockTextLayout> platform;
    StrictMock<Testing::MockFontCollection> collection;
    StrictMock<Testing::MockInlineObject> inlineObject;
    StrictMock<Testing::MockTypography> typography;
    TextLayout layout{Interface<IDWriteTextLayout>(&platform)};
};

using FailureCase = Testing::FailureCase<TextLayoutTest>;

constexpr DWRITE_TEXT_RANGE SomeRange{3, 4};
constexpr UINT32 Position = 5;

bool operator==(const DWRITE_TEXT_RANGE& a, const DWRITE_TEXT_RANGE& b)
{
    return a.startPosition == b.startPosition && a.length == b.length;
}

MATCHER(IsSomeRange, "is the range {3, 4}") { return arg == SomeRange; }

// A platform that reports `count` records through the insufficient-buffer protocol and fills each
// record with its own index.
template <class Record>
auto CountingFill(UINT32 count, float Record::*field)
{
    return [count, field](Record* records, UINT32 capacity, UINT32* actual) {
        *actual = count;
        if (capacity < count)
            return E_NOT_SUFFICIENT_BUFFER;
        for (UINT32 i = 0; i < count; ++i)
            records[i].*field = static_cast<float>(i);
        return S_OK;
    };
}

} // namespace

TEST_F(TextLayoutTest, PerPositionGettersPassThePositionAndFillTheRangeOnlyWhenGiven)
{
    const auto fillsRange = [](auto value) {
        return [value](UINT32, auto* out, DWRITE_TEXT_RANGE* range) {
            *out = value;
            if (range != nullptr)
                *range = SomeRange;
            return S_OK;
        };
    };
    EXPECT_CALL(platform, GetFontSize(Position, NotNull(), IsNull())).WillOnce(fillsRange(FLOAT{14.0F}));
    EXPECT_CALL(platform, GetFontSize(Position, NotNull(), NotNull())).WillOnce(fillsRange(FLOAT{15.0F}));
    EXPECT_CALL(platform, GetFontWeight(Position, NotNull(), NotNull())).WillOnce(fillsRange(DWRITE_FONT_WEIGHT_BLACK));
    EXPECT_CALL(platform, GetFontStyle(Position, NotNull(), IsNull())).WillOnce(fillsRange(DWRITE_FONT_STYLE_ITALIC));
    EXPECT_CALL(platform, GetFontStretch(Position, NotNull(), IsNull()))
        .WillOnce(fillsRange(DWRITE_FONT_STRETCH_CONDENSED));
    EXPECT_CALL(platform, GetUnderline(Position, NotNull(), IsNull())).WillOnce(fillsRange(BOOL{7}));
    EXPECT_CALL(platform, GetStrikethrough(Position, NotNull(), NotNull())).WillOnce(fillsRange(BOOL{0}));
    EXPECT_CALL(platform, GetMaxWidth()).WillOnce(Return(200.0F));
    EXPECT_CALL(platform, GetMaxHeight()).WillOnce(Return(50.0F));
    EXPECT_CALL(platform, DetermineMinWidth(NotNull())).WillOnce(DoAll(SetArgPointee<0>(33.0F), Return(S_OK)));

    DWRITE_TEXT_RANGE range{};
    EXPECT_EQ(layout.GetFontSize(Position), 14.0F);
    EXPECT_EQ(layout.GetFontSize(Position, range), 15.0F);
    EXPECT_TRUE(range == SomeRange);
    range = {};
    EXPECT_EQ(layout.GetFontWeight(Position, range), DWRITE_FONT_WEIGHT_BLACK);
    EXPECT_TRUE(range == SomeRange);
    EXPECT_EQ(layout.GetFontStyle(Position), DWRITE_FONT_STYLE_ITALIC);
    EXPECT_EQ(layout.GetFontStretch(Position), DWRITE_FONT_STRETCH_CONDENSED);
    EXPECT_TRUE(layout.GetUnderline(Position));
    EXPECT_FALSE(layout.GetStrikeThrough(Position, range));
    EXPECT_EQ(layout.GetMaximumWidth(), 200.0F);
    EXPECT_EQ(layout.GetMaximumHeight(), 50.0F);
    EXPECT_EQ(layout.DetermineMinimumWidth(), 33.0F);
}

TEST_F(TextLayoutTest, PerPositionNamesAreSizedByTheirLengthWithRoomForTheNul)
{
    const auto writes = [](const wchar_t* name) {
        return [name](UINT32, WCHAR* buffer, UINT32 size, DWRITE_TEXT_RANGE*) {
            std::copy(name, name + size, buffer);
            return S_OK;
        };
    };
    {
        InSequence order;
        EXPECT_CALL(platform, GetFontFamilyNameLength(Position, NotNull(), NotNull()))
            .WillOnce(DoAll(SetArgPointee<1>(UINT32{5}), Return(S_OK)));
        EXPECT_CALL(platform, GetFontFamilyName(Position, NotNull(), 6u, NotNull())).WillOnce(writes(L"Serif"));
        EXPECT_CALL(platform, GetLocaleNameLength(Position, NotNull(), IsNull()))
            .WillOnce(DoAll(SetArgPointee<1>(UINT32{5}), Return(S_OK)));
        EXPECT_CALL(platform, GetLocaleName(Position, NotNull(), 6u, IsNull())).WillOnce(writes(L"de-de"));
    }
    DWRITE_TEXT_RANGE range{};
    EXPECT_EQ(layout.GetFontFamily(Position, range), L"Serif");
    EXPECT_EQ(layout.GetLocaleName(Position), L"de-de");
}

TEST_F(TextLayoutTest, ObjectGettersTakeOverThePlatformsReference)
{
    EXPECT_CALL(platform, GetFontCollection(Position, NotNull(), IsNull())).WillOnce(Testing::Deliver<1>(&collection));
    EXPECT_CALL(platform, GetInlineObject(Position, NotNull(), IsNull())).WillOnce(Testing::Deliver<1>(&inlineObject));
    EXPECT_CALL(platform, GetTypography(Position, NotNull(), IsNull())).WillOnce(Testing::Deliver<1>(&typography));
    {
        const auto heldCollection = layout.GetFontCollection(Position);
        const auto heldObject = layout.GetInlineObject(Position);
        const auto heldTypography = layout.GetTypography(Position);
        EXPECT_EQ(heldCollection.get(), &collection);
        EXPECT_EQ(heldObject.get(), &inlineObject);
        EXPECT_EQ(heldTypography.get(), &typography);
        EXPECT_EQ(collection.references + inlineObject.references + typography.references, 6);
    }
    EXPECT_EQ(collection.references + inlineObject.references + typography.references, 3);
}

TEST_F(TextLayoutTest, RangeSettersPassTheirValuesAndTheRange)
{
    EXPECT_CALL(platform, SetFontCollection(&collection, IsSomeRange())).WillOnce(Return(S_OK));
    EXPECT_CALL(platform, SetFontFamilyName(StrEq(L"Mono"), IsSomeRange())).WillOnce(Return(S_OK));
    EXPECT_CALL(platform, SetFontSize(9.0F, IsSomeRange())).WillOnce(Return(S_OK));
    EXPECT_CALL(platform, SetFontStretch(DWRITE_FONT_STRETCH_EXPANDED, IsSomeRange())).WillOnce(Return(S_OK));
    EXPECT_CALL(platform, SetFontStyle(DWRITE_FONT_STYLE_OBLIQUE, IsSomeRange())).WillOnce(Return(S_OK));
    EXPECT_CALL(platform, SetFontWeight(DWRITE_FONT_WEIGHT_LIGHT, IsSomeRange())).WillOnce(Return(S_OK));
    EXPECT_CALL(platform, SetInlineObject(&inlineObject, IsSomeRange())).WillOnce(Return(S_OK));
    EXPECT_CALL(platform, SetLocaleName(StrEq(L""), IsSomeRange())).WillOnce(Return(S_OK));
    EXPECT_CALL(platform, SetTypography(IsNull(), IsSomeRange())).WillOnce(Return(S_OK));
    EXPECT_CALL(platform, SetMaxWidth(120.0F)).WillOnce(Return(S_OK));
    EXPECT_CALL(platform, SetMaxHeight(40.0F)).WillOnce(Return(S_OK));
    {
        InSequence flags;
        EXPECT_CALL(platform, SetStrikethrough(1, IsSomeRange())).WillOnce(Return(S_OK));
        EXPECT_CALL(platform, SetStrikethrough(0, IsSomeRange())).WillOnce(Return(S_OK));
        EXPECT_CALL(platform, SetUnderline(1, IsSomeRange())).WillOnce(Return(S_OK));
        EXPECT_CALL(platform, SetUnderline(0, IsSomeRange())).WillOnce(Return(S_OK));
    }
    {
        const Interface<IDWriteFontCollection> collectionHolder(&collection);
        const Interface<IDWriteInlineObject> objectHolder(&inlineObject);
        layout.SetFontCollection(collectionHolder, SomeRange);
        layout.SetInlineObject(objectHolder, SomeRange);
    }
    layout.SetFontFamily(L"Mono", SomeRange);
    layout.SetFontSize(9.0F, SomeRange);
    layout.SetFontStretch(DWRITE_FONT_STRETCH_EXPANDED, SomeRange);
    layout.SetFontStyle(DWRITE_FONT_STYLE_OBLIQUE, SomeRange);
    layout.SetFontWeight(DWRITE_FONT_WEIGHT_LIGHT, SomeRange);
    layout.SetLocaleName(L"", SomeRange);
    layout.SetTypography(Interface<IDWriteTypography>(), SomeRange);
    layout.SetMaximumWidth(120.0F);
    layout.SetMaximumHeight(40.0F);
    layout.SetStrikeThrough(true, SomeRange);
    layout.SetStrikeThrough(false, SomeRange);
    layout.SetUnderline(true, SomeRange);
    layout.SetUnderline(false, SomeRange);
    EXPECT_EQ(collection.references + inlineObject.references, 0);
}

TEST_F(TextLayoutTest, MetricsGoStraightIntoTheCallersStructures)
{
    EXPECT_CALL(platform, GetMetrics(NotNull())).WillOnce([](DWRITE_TEXT_METRICS* metrics) {
        *metrics = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        return S_OK;
    });
    EXPECT_CALL(platform, GetOverhangMetrics(NotNull())).WillOnce([](DWRITE_OVERHANG_METRICS* overhangs) {
        *overhangs = {-1, -2, 3, 4};
        return S_OK;
    });
    DWRITE_TEXT_METRICS metrics{};
    layout.GetMetrics(metrics);
    EXPECT_EQ(metrics.left, 1.0F);
    EXPECT_EQ(metrics.widthIncludingTrailingWhitespace, 4.0F);
    EXPECT_EQ(metrics.lineCount, 9u);
    DWRITE_OVERHANG_METRICS overhangs{};
    layout.GetOverhangMetrics(overhangs);
    EXPECT_EQ(overhangs.left, -1.0F);
    EXPECT_EQ(overhangs.bottom, 4.0F);
}

TEST_F(TextLayoutTest, SizedLineMetricsHoldExactlyThePlatformsLinesWhateverTheArrayHeldBefore)
{
    for (const std::size_t before : {0u, 2u, 9u}) {
        SCOPED_TRACE(before);
        {
            InSequence calls;
            EXPECT_CALL(platform, GetLineMetrics(IsNull(), 0u, NotNull()))
                .WillOnce(CountingFill(3, &DWRITE_LINE_METRICS::height));
            EXPECT_CALL(platform, GetLineMetrics(NotNull(), 3u, NotNull()))
                .WillOnce(CountingFill(3, &DWRITE_LINE_METRICS::height));
        }
        boost::multi_array<DWRITE_LINE_METRICS, 1> lines(boost::extents[before]);
        layout.GetLineMetrics(lines);
        ASSERT_EQ(lines.num_elements(), 3u);
        EXPECT_EQ(lines[2].height, 2.0F);
        testing::Mock::VerifyAndClearExpectations(&platform);
    }
}

TEST_F(TextLayoutTest, SizedClusterMetricsAcceptASuccessfulCountingCallAndAnEmptyLayout)
{
    {
        InSequence calls;
        EXPECT_CALL(platform, GetClusterMetrics(IsNull(), 0u, NotNull()))
            .WillOnce(DoAll(SetArgPointee<2>(UINT32{0}), Return(S_OK)));
        EXPECT_CALL(platform, GetClusterMetrics(_, 0u, NotNull())).WillOnce(Return(S_OK));
    }
    boost::multi_array<DWRITE_CLUSTER_METRICS, 1> clusters(boost::extents[4]);
    layout.GetClusterMetrics(clusters);
    EXPECT_EQ(clusters.num_elements(), 0u);
}

TEST_F(TextLayoutTest, SizedMetricsThrowOnAnyOtherFailureOfEitherCall)
{
    boost::multi_array<DWRITE_LINE_METRICS, 1> lines;
    EXPECT_CALL(platform, GetLineMetrics(IsNull(), 0u, NotNull())).WillOnce(Return(E_OUTOFMEMORY));
    Testing::ExpectComFailure([&] { layout.GetLineMetrics(lines); },
                              L"DirectWrite::TextLayout_Base::GetLineMetrics failed", E_OUTOFMEMORY);
    testing::Mock::VerifyAndClearExpectations(&platform);

    // The second call must not report the buffer short either.
    boost::multi_array<DWRITE_CLUSTER_METRICS, 1> clusters;
    EXPECT_CALL(platform, GetClusterMetrics(_, _, NotNull()))
        .WillOnce(DoAll(SetArgPointee<2>(UINT32{2}), Return(E_NOT_SUFFICIENT_BUFFER)))
        .WillOnce(DoAll(SetArgPointee<2>(UINT32{5}), Return(E_NOT_SUFFICIENT_BUFFER)));
    Testing::ExpectComFailure([&] { layout.GetClusterMetrics(clusters); },
                              L"DirectWrite::TextLayout_Base::GetClusterMetrics failed", E_NOT_SUFFICIENT_BUFFER);
}

TEST_F(TextLayoutTest, CallerArrayMetricsReportAShortArrayAndSucceedOnceItIsResized)
{
    EXPECT_CALL(platform, GetLineMetrics(_, _, NotNull()))
        .WillRepeatedly(CountingFill(2, &DWRITE_LINE_METRICS::baseline));
    boost::multi_array<DWRITE_LINE_METRICS, 1> lines;
    UINT32 needed = 0;
    EXPECT_FALSE(layout.GetLineMetrics(lines, &needed));
    EXPECT_EQ(needed, 2u);
    lines.resize(boost::extents[needed]);
    EXPECT_TRUE(layout.GetLineMetrics(lines, &needed));
    EXPECT_EQ(lines[1].baseline, 1.0F);

    EXPECT_CALL(platform, GetClusterMetrics(_, 0u, NotNull())).WillOnce(Return(E_FAIL));
    boost::multi_array<DWRITE_CLUSTER_METRICS, 1> clusters;
    Testing::ExpectComFailure([&] { layout.GetClusterMetrics(clusters, &needed); },
                              L"DirectWrite::TextLayout_Base::GetClusterMetrics failed", E_FAIL);
}

TEST_F(TextLayoutTest, HitTestsReachThePlatformAndFillOnlyTheRoomTheCallerGave)
{
    EXPECT_CALL(platform, HitTestPoint(12.0F, 3.0F, NotNull(), NotNull(), NotNull()))
        .Times(2)
        .WillRepeatedly([](FLOAT, FLOAT, BOOL* trailing, BOOL* inside, DWRITE_HIT_TEST_METRICS* metrics) {
            *trailing = TRUE;
            *inside = FALSE;
            metrics->textPosition = 4;
            return S_OK;
        });
    EXPECT_CALL(platform, HitTestTextPosition(2u, TRUE, NotNull(), NotNull(), NotNull()))
        .WillOnce([](UINT32, BOOL, FLOAT* x, FLOAT* y, DWRITE_HIT_TEST_METRICS* metrics) {
            *x = 21.0F;
            *y = 0.5F;
            metrics->width = 7.0F;
            return S_OK;
        });
    EXPECT_CALL(platform, HitTestTextRange(1u, 3u, 10.0F, 20.0F, _, _, NotNull()))
        .WillRepeatedly([fill = CountingFill(2, &DWRITE_HIT_TEST_METRICS::left)](
                            UINT32, UINT32, FLOAT, FLOAT, DWRITE_HIT_TEST_METRICS* records, UINT32 capacity,
                            UINT32* actual) { return fill(records, capacity, actual); });

    DWRITE_HIT_TEST_METRICS one[1]{};
    boost::multi_array_ref<DWRITE_HIT_TEST_METRICS, 1> room(one, boost::extents[1]);
    boost::multi_array_ref<DWRITE_HIT_TEST_METRICS, 1> noRoom(one, boost::extents[0]);
    bool trailing = false;
    bool inside = true;
    layout.HitTestPoint(12.0F, 3.0F, trailing, inside, noRoom);
    EXPECT_EQ(one[0].textPosition, 0u);
    layout.HitTestPoint(12.0F, 3.0F, trailing, inside, room);
    EXPECT_TRUE(trailing);
    EXPECT_FALSE(inside);
    EXPECT_EQ(one[0].textPosition, 4u);
    float x = 0.0F;
    float y = 0.0F;
    layout.HitTestTextPosition(2, true, x, y, room);
    EXPECT_EQ(x, 21.0F);
    EXPECT_EQ(y, 0.5F);
    EXPECT_EQ(one[0].width, 7.0F);
    boost::multi_array<DWRITE_HIT_TEST_METRICS, 1> rectangles;
    layout.HitTestTextRange(1, 3, 10.0F, 20.0F, rectangles);
    ASSERT_EQ(rectangles.num_elements(), 2u);
    EXPECT_EQ(rectangles[1].left, 1.0F);
}

TEST_F(TextLayoutTest, EachFailureThrowsItsTextWithTheCode)
{
    const FailureCase cases[] = {
        {"DetermineMinimumWidth",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, DetermineMinWidth(_)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.DetermineMinimumWidth(); },
         L"DirectWrite::TextLayout_Base::DetermineMinimumWidth failed"},
        {"GetFontCollection",
         [](TextLayoutTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, GetFontCollection(_, _, _)).WillOnce(Return(hr));
         },
         [](TextLayoutTest& t) { t.layout.GetFontCollection(0); },
         L"DirectWrite::TextLayout_Base::GetFontCollection failed"},
        {"GetFontFamily (length)",
         [](TextLayoutTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, GetFontFamilyNameLength(_, _, _)).WillOnce(Return(hr));
         },
         [](TextLayoutTest& t) { t.layout.GetFontFamily(0); }, L"DirectWrite::TextLayout_Base::GetFontFamily failed"},
        {"GetFontFamily (name)",
         [](TextLayoutTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, GetFontFamilyNameLength(_, _, _)).WillOnce(Return(S_OK));
             EXPECT_CALL(t.platform, GetFontFamilyName(_, _, 1u, _)).WillOnce(Return(hr));
         },
         [](TextLayoutTest& t) { t.layout.GetFontFamily(0); }, L"DirectWrite::TextLayout_Base::GetFontFamily failed"},
        {"GetFontSize",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetFontSize(_, _, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.GetFontSize(0); }, L"DirectWrite::TextLayout_Base::GetFontSize failed"},
        {"GetFontStretch",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetFontStretch(_, _, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.GetFontStretch(0); }, L"DirectWrite::TextLayout_Base::GetFontStretch failed"},
        {"GetFontStyle",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetFontStyle(_, _, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.GetFontStyle(0); }, L"DirectWrite::TextLayout_Base::GetFontStyle failed"},
        {"GetFontWeight",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetFontWeight(_, _, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.GetFontWeight(0); }, L"DirectWrite::TextLayout_Base::GetFontWeight failed"},
        {"GetInlineObject",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetInlineObject(_, _, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.GetInlineObject(0); },
         L"DirectWrite::TextLayout_Base::GetInlineObject failed"},
        {"GetLocaleName (length)",
         [](TextLayoutTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, GetLocaleNameLength(_, _, _)).WillOnce(Return(hr));
         },
         [](TextLayoutTest& t) { t.layout.GetLocaleName(0); }, L"DirectWrite::TextLayout_Base::GetLocaleName failed"},
        {"GetLocaleName (name)",
         [](TextLayoutTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, GetLocaleNameLength(_, _, _)).WillOnce(Return(S_OK));
             EXPECT_CALL(t.platform, GetLocaleName(_, _, 1u, _)).WillOnce(Return(hr));
         },
         [](TextLayoutTest& t) { t.layout.GetLocaleName(0); }, L"DirectWrite::TextLayout_Base::GetLocaleName failed"},
        {"GetMetrics",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetMetrics(_)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) {
             DWRITE_TEXT_METRICS metrics{};
             t.layout.GetMetrics(metrics);
         },
         L"DirectWrite::TextLayout_Base::GetMetrics failed"},
        {"GetOverhangMetrics",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetOverhangMetrics(_)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) {
             DWRITE_OVERHANG_METRICS metrics{};
             t.layout.GetOverhangMetrics(metrics);
         },
         L"DirectWrite::TextLayout_Base::GetOverhangMetrics failed"},
        {"GetStrikeThrough",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetStrikethrough(_, _, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.GetStrikeThrough(0); },
         L"DirectWrite::TextLayout_Base::GetStrikethrough failed"},
        {"GetTypography",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetTypography(_, _, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.GetTypography(0); }, L"DirectWrite::TextLayout_Base::GetTypography failed"},
        {"GetUnderline",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetUnderline(_, _, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.GetUnderline(0); }, L"DirectWrite::TextLayout_Base::GetUnderline failed"},
        {"HitTestPoint",
         [](TextLayoutTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, HitTestPoint(_, _, _, _, _)).WillOnce(Return(hr));
         },
         [](TextLayoutTest& t) {
             bool trailing = false;
             bool inside = false;
             boost::multi_array_ref<DWRITE_HIT_TEST_METRICS, 1> none(nullptr, boost::extents[0]);
             t.layout.HitTestPoint(0, 0, trailing, inside, none);
         },
         L"DirectWrite::TextLayout_Base::HitTestPoint failed"},
        {"HitTestTextPosition",
         [](TextLayoutTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, HitTestTextPosition(_, _, _, _, _)).WillOnce(Return(hr));
         },
         [](TextLayoutTest& t) {
             float x = 0;
             float y = 0;
             boost::multi_array_ref<DWRITE_HIT_TEST_METRICS, 1> none(nullptr, boost::extents[0]);
             t.layout.HitTestTextPosition(0, false, x, y, none);
         },
         L"DirectWrite::TextLayout_Base::HitTestTextPosition failed"},
        {"HitTestTextRange",
         [](TextLayoutTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, HitTestTextRange(_, _, _, _, _, _, _)).WillOnce(Return(hr));
         },
         [](TextLayoutTest& t) {
             boost::multi_array<DWRITE_HIT_TEST_METRICS, 1> metrics;
             t.layout.HitTestTextRange(0, 1, 0, 0, metrics);
         },
         L"DirectWrite::TextLayout_Base::HitTestTextRange failed"},
        {"SetFontCollection",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, SetFontCollection(_, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.SetFontCollection({}, SomeRange); },
         L"DirectWrite::TextLayout_Base::SetFontCollection failed"},
        {"SetFontFamily",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, SetFontFamilyName(_, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.SetFontFamily(L"x", SomeRange); },
         L"DirectWrite::TextLayout_Base::SetFontFamilyName failed"},
        {"SetFontSize",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, SetFontSize(_, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.SetFontSize(-1, SomeRange); },
         L"DirectWrite::TextLayout_Base::SetFontSize failed"},
        {"SetFontStretch",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, SetFontStretch(_, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.SetFontStretch(DWRITE_FONT_STRETCH_UNDEFINED, SomeRange); },
         L"DirectWrite::TextLayout_Base::SetFontStretch failed"},
        {"SetFontStyle",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, SetFontStyle(_, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.SetFontStyle(DWRITE_FONT_STYLE_NORMAL, SomeRange); },
         L"DirectWrite::TextLayout_Base::SetFontStyle failed"},
        {"SetFontWeight",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, SetFontWeight(_, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.SetFontWeight(DWRITE_FONT_WEIGHT_BOLD, SomeRange); },
         L"DirectWrite::TextLayout_Base::SetFontWeight failed"},
        {"SetInlineObject",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, SetInlineObject(_, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.SetInlineObject({}, SomeRange); },
         L"DirectWrite::TextLayout_Base::SetInlineObject failed"},
        {"SetLocaleName",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, SetLocaleName(_, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.SetLocaleName(L"en-us", SomeRange); },
         L"DirectWrite::TextLayout_Base::SetLocaleName failed"},
        {"SetMaximumHeight",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, SetMaxHeight(_)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.SetMaximumHeight(-1); },
         L"DirectWrite::TextLayout_Base::SetMaximumHeight failed"},
        {"SetMaximumWidth",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, SetMaxWidth(_)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.SetMaximumWidth(-1); },
         L"DirectWrite::TextLayout_Base::SetMaximumWidth failed"},
        {"SetStrikeThrough",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, SetStrikethrough(_, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.SetStrikeThrough(true, SomeRange); },
         L"DirectWrite::TextLayout_Base::SetStrikeThrough failed"},
        {"SetTypography",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, SetTypography(_, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.SetTypography({}, SomeRange); },
         L"DirectWrite::TextLayout_Base::SetTypography failed"},
        {"SetUnderline",
         [](TextLayoutTest& t, HRESULT hr) { EXPECT_CALL(t.platform, SetUnderline(_, _)).WillOnce(Return(hr)); },
         [](TextLayoutTest& t) { t.layout.SetUnderline(true, SomeRange); },
         L"DirectWrite::TextLayout_Base::SetUnderline failed"},
    };
    Testing::ExpectEachFailure(cases, *this, *this, platform, E_INVALIDARG);
}
