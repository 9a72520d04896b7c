// The text-line renderers against doubles: the format's settings and their order, the stacking
// arithmetic, the shadow's order, failures part way, and every reference given back.
#include "native/d2d/ShadowedTextLayoutRenderer.h"
#include "native/d2d/TextLayoutRenderer.h"

#include "support/ComFailure.h"
#include "support/D2DMocks.h"
#include "support/DWriteMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

using Implementation::COM::Interface;
using Implementation::D2D::D2DFactory;
using Implementation::D2D::ID2DTextLayoutRenderer;
using Implementation::D2D::ShadowedTextLayoutRenderer;
using Implementation::D2D::TextLayoutRenderer;
using Implementation::D2D::RenderTargets::RenderTarget;
using Implementation::DirectWrite::DirectWriteFactory;
using Implementation::DirectWrite::TextFormatProperties;
using Implementation::DirectWrite::TextLayoutProperties;
using Implementation::D2D::Math::Point2D;
using Implementation::D2D::Math::Vector2D;
using testing::_;
using testing::DoAll;
using testing::FieldsAre;
using testing::InSequence;
using testing::Return;
using testing::SetArgPointee;
using testing::StrEq;
using testing::StrictMock;

namespace {

constexpr HRESULT Refused = E_INVALIDARG;

class NativeTextRenderers : public testing::Test {
public: // the case tables reach the doubles
    StrictMock<Testing::MockD2DFactory> platformFactory;
    StrictMock<Testing::MockRenderTarget> platformTarget;
    Testing::MockSolidColorBrush platformBrush;
    Testing::MockSolidColorBrush platformShadowBrush;
    StrictMock<Testing::MockDWriteFactory> platformDWrite;
    StrictMock<Testing::MockTextFormat> platformFormat;
    std::vector<std::unique_ptr<StrictMock<Testing::MockTextLayout>>> layouts;

    D2DFactory factory;
    RenderTarget target{Interface<ID2D1RenderTarget>(&platformTarget)};
    Interface<ID2D1Brush> brush{Interface<ID2D1SolidColorBrush>(&platformBrush)};
    Interface<ID2D1Brush> shadowBrush{Interface<ID2D1SolidColorBrush>(&platformShadowBrush)};
    DirectWriteFactory dwFactory{&platformDWrite};

    NativeTextRenderers() { factory.SetInterface(&platformFactory); }

    static TextFormatProperties Format()
    {
        TextFormatProperties properties(L"DejaVu Sans", L"en-us");
        properties.setFontSize(12.0F);
        properties.setFlowDirection(DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP);
        properties.setLineSpacing({DWRITE_LINE_SPACING_METHOD_UNIFORM, 14.0F, 11.0F});
        properties.setParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_FAR);
        properties.setReadingDirection(DWRITE_READING_DIRECTION_RIGHT_TO_LEFT);
        properties.setTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER);
        properties.setWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP);
        properties.setIncrementalTabStop(9.0F);
        properties.setTrimmingOptions({DWRITE_TRIMMING_GRANULARITY_WORD, 0, 0});
        return properties;
    }

    // The format is made and given its six settings.
    void ExpectFormat()
    {
        EXPECT_CALL(platformDWrite, CreateTextFormat(StrEq(L"DejaVu Sans"), nullptr, DWRITE_FONT_WEIGHT_NORMAL,
                                                     DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, 12.0F,
                                                     StrEq(L"en-us"), _))
            .WillOnce(Testing::Deliver<7>(&platformFormat));
        EXPECT_CALL(platformFormat, SetFlowDirection(_)).WillRepeatedly(Return(S_OK));
        EXPECT_CALL(platformFormat, SetLineSpacing(_, _, _)).WillRepeatedly(Return(S_OK));
        EXPECT_CALL(platformFormat, SetParagraphAlignment(_)).WillRepeatedly(Return(S_OK));
        EXPECT_CALL(platformFormat, SetReadingDirection(_)).WillRepeatedly(Return(S_OK));
        EXPECT_CALL(platformFormat, SetTextAlignment(_)).WillRepeatedly(Return(S_OK));
        EXPECT_CALL(platformFormat, SetWordWrapping(_)).WillRepeatedly(Return(S_OK));
    }

    // Each line in turn is laid out in the held format as a layout of the given width and height.
    void ExpectLines(const std::vector<std::wstring>& lines, const std::vector<DWRITE_TEXT_METRICS>& metrics,
                     float maximumWidth, float maximumHeight)
    {
        InSequence order;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            auto& layout = *layouts.emplace_back(std::make_unique<StrictMock<Testing::MockTextLayout>>());
            EXPECT_CALL(platformDWrite, CreateTextLayout(StrEq(lines[i]), static_cast<UINT32>(lines[i].size()),
                                                         &platformFormat, maximumWidth, maximumHeight, _))
                .WillOnce(Testing::Deliver<5>(&layout));
            EXPECT_CALL(layout, GetMetrics(_)).WillOnce(DoAll(SetArgPointee<0>(metrics[i]), Return(S_OK)));
        }
    }

    void TearDown() override
    {
        EXPECT_EQ(platformFormat.references, 1) << "the format is given back";
        for (const auto& layout : layouts)
            EXPECT_EQ(layout->references, 1) << "every layout is given back";
    }
};

DWRITE_TEXT_METRICS Metrics(float width, float height)
{
    DWRITE_TEXT_METRICS metrics{};
    metrics.width = width;
    metrics.height = height;
    return metrics;
}

} // namespace

TEST_F(NativeTextRenderers, FormatPropertiesMakeANewFormatAndApplySixSettingsInOrder)
{
    EXPECT_CALL(platformDWrite, CreateTextFormat(_, _, _, _, _, _, _, _))
        .WillOnce(Testing::Deliver<7>(&platformFormat));
    {
        InSequence order;
        EXPECT_CALL(platformFormat, SetFlowDirection(DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP)).WillOnce(Return(S_OK));
        EXPECT_CALL(platformFormat, SetLineSpacing(DWRITE_LINE_SPACING_METHOD_UNIFORM, 14.0F, 11.0F))
            .WillOnce(Return(S_OK));
        EXPECT_CALL(platformFormat, SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_FAR)).WillOnce(Return(S_OK));
        EXPECT_CALL(platformFormat, SetReadingDirection(DWRITE_READING_DIRECTION_RIGHT_TO_LEFT)).WillOnce(Return(S_OK));
        EXPECT_CALL(platformFormat, SetTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER)).WillOnce(Return(S_OK));
        EXPECT_CALL(platformFormat, SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP)).WillOnce(Return(S_OK));
    }
    // The strict format refuses any tab stop or trimming.
    TextLayoutRenderer renderer(factory, target, brush, dwFactory, Format());
    EXPECT_EQ(renderer.textFormat().typed_interface(), &platformFormat);
}

TEST_F(NativeTextRenderers, ASettingRefusedInTheConstructorGivesEverythingBack)
{
    EXPECT_CALL(platformDWrite, CreateTextFormat(_, _, _, _, _, _, _, _))
        .WillOnce(Testing::Deliver<7>(&platformFormat));
    EXPECT_CALL(platformFormat, SetFlowDirection(_)).WillOnce(Return(S_OK));
    EXPECT_CALL(platformFormat, SetLineSpacing(_, _, _)).WillOnce(Return(Refused));
    const long targetReferences = platformTarget.references;
    const long brushReferences = platformBrush.references;
    Testing::ExpectComFailure(
        [&] {
            ShadowedTextLayoutRenderer renderer(factory, target, brush, shadowBrush, {1, 1}, dwFactory, Format(),
                                                TextLayoutProperties(), {0, 0});
        },
        L"DirectWrite::TextFormat_Base::SetLineSpacing failed", Refused);
    EXPECT_EQ(platformTarget.references, targetReferences);
    EXPECT_EQ(platformBrush.references, brushReferences);
    EXPECT_EQ(platformShadowBrush.references, 1);
}

TEST_F(NativeTextRenderers, LinesStackFromTheCorrectedOriginByTheFirstLinesHeight)
{
    struct Case {
        const char* name;
        Vector2D<float> correction;
        TextLayoutProperties::VerticalFlowDirection flow;
        std::vector<Point2D<float>> expected;
    };
    // Lines 20, 40 and 30 wide; the first 10 high, the others 99 (which must not matter).
    const std::vector<Case> cases{
        {"centred", {-0.5F, 0}, TextLayoutProperties::Down, {{90, 50}, {80, 60}, {85, 70}}},
        {"upwards", {-0.5F, 0}, TextLayoutProperties::Up, {{90, 50}, {80, 40}, {85, 30}}},
        {"raised once", {0, -1}, TextLayoutProperties::Down, {{100, 40}, {100, 50}, {100, 60}}},
        {"right-aligned and raised", {-1, -0.5F}, TextLayoutProperties::Down, {{80, 45}, {60, 55}, {70, 65}}},
    };
    ExpectFormat();
    TextLayoutRenderer renderer(factory, target, brush, dwFactory, Format());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayoutProperties layoutProperties(300.0F, 200.0F);
        layoutProperties.setVerticalFlowDirection(c.flow);
        renderer.setLayoutProperties(layoutProperties);
        renderer.setCorrection(c.correction);
        ExpectLines({L"one", L"two", L"three"}, {Metrics(20, 10), Metrics(40, 99), Metrics(30, 99)}, 300.0F, 200.0F);
        {
            InSequence order;
            for (std::size_t i = 0; i < c.expected.size(); ++i)
                EXPECT_CALL(platformTarget, DrawTextLayout(FieldsAre(c.expected[i].x(), c.expected[i].y()),
                                                           layouts[layouts.size() - 3 + i].get(), brush.get(),
                                                           D2D1_DRAW_TEXT_OPTIONS_NONE));
        }
        renderer.DrawTextLines(Point2D<float>(100, 50), {L"one", L"two", L"three"});
        testing::Mock::VerifyAndClearExpectations(&platformTarget);
        EXPECT_EQ(renderer.origin().x(), 100.0F);
        EXPECT_EQ(renderer.origin().y(), 50.0F);
        EXPECT_EQ(renderer.layoutProperties().layoutString(), L"three") << "the last line drawn stays";
    }
}

TEST_F(NativeTextRenderers, AnEmptyListMakesNoLayoutAndDrawsNothing)
{
    ExpectFormat();
    TextLayoutRenderer plain(factory, target, brush, dwFactory, Format());
    plain.DrawTextLines(Point2D<float>(7, 8), {});
    EXPECT_EQ(plain.origin().x(), 7.0F);
    EXPECT_EQ(plain.origin().y(), 8.0F);
}

TEST_F(NativeTextRenderers, EachShadowIsDrawnJustBeforeItsLineAtTheOffsetInTheShadowBrush)
{
    ExpectFormat();
    ShadowedTextLayoutRenderer renderer(factory, target, brush, shadowBrush, {3, -2}, dwFactory, Format(),
                                        TextLayoutProperties(50.0F, 60.0F));
    ExpectLines({L"a", L"b"}, {Metrics(10, 10), Metrics(20, 10)}, 50.0F, 60.0F);
    {
        InSequence order;
        EXPECT_CALL(platformTarget, DrawTextLayout(FieldsAre(13, 3), layouts[0].get(), shadowBrush.get(), _));
        EXPECT_CALL(platformTarget, DrawTextLayout(FieldsAre(10, 5), layouts[0].get(), brush.get(), _));
        EXPECT_CALL(platformTarget, DrawTextLayout(FieldsAre(13, 13), layouts[1].get(), shadowBrush.get(), _));
        EXPECT_CALL(platformTarget, DrawTextLayout(FieldsAre(10, 15), layouts[1].get(), brush.get(), _));
    }
    renderer.DrawTextLines(Point2D<float>(10, 5), {L"a", L"b"});
    testing::Mock::VerifyAndClearExpectations(&platformTarget);

    renderer.setShadowOffset({0, 0});
    ExpectLines({L"c"}, {Metrics(10, 10)}, 50.0F, 60.0F);
    {
        InSequence order;
        EXPECT_CALL(platformTarget, DrawTextLayout(FieldsAre(1, 2), layouts[2].get(), shadowBrush.get(), _));
        EXPECT_CALL(platformTarget, DrawTextLayout(FieldsAre(1, 2), layouts[2].get(), brush.get(), _));
    }
    renderer.DrawTextLines(Point2D<float>(1, 2), {L"c"});
}

TEST_F(NativeTextRenderers, AFailedLayoutKeepsTheLinesDrawnAndGivesTheLayoutsBack)
{
    ExpectFormat();
    TextLayoutRenderer renderer(factory, target, brush, dwFactory, Format(), TextLayoutProperties(50.0F, 60.0F));
    ExpectLines({L"drawn"}, {Metrics(10, 10)}, 50.0F, 60.0F);
    EXPECT_CALL(platformDWrite, CreateTextLayout(StrEq(L"refused"), _, _, _, _, _)).WillOnce(Return(Refused));
    EXPECT_CALL(platformTarget, DrawTextLayout(FieldsAre(0, 0), layouts[0].get(), _, _));
    Testing::ExpectComFailure([&] { renderer.DrawTextLines({L"drawn", L"refused", L"never"}); },
                              L"DirectWrite::DirectWriteFactory_Base::CreateTextLayout failed", Refused);
    EXPECT_EQ(renderer.layoutProperties().layoutString(), L"refused");
}

TEST_F(NativeTextRenderers, MeasuringIsUnboundedWhateverTheLayoutProperties)
{
    ExpectFormat();
    TextLayoutRenderer renderer(factory, target, brush, dwFactory, Format(), TextLayoutProperties(5.0F, 6.0F));
    constexpr float unbounded = std::numeric_limits<float>::max();
    ExpectLines({L"measured"}, {Metrics(123, 45)}, unbounded, unbounded);
    DWRITE_TEXT_METRICS metrics{};
    renderer.GetTextMetrics(L"measured", metrics);
    EXPECT_EQ(metrics.width, 123.0F);
    EXPECT_EQ(metrics.height, 45.0F);
    EXPECT_TRUE(renderer.layoutProperties().layoutString().empty());
}

TEST_F(NativeTextRenderers, WithoutFormatPropertiesTheLayoutIsRefused)
{
    TextLayoutRenderer renderer(factory, target, brush, dwFactory);
    EXPECT_CALL(platformDWrite, CreateTextLayout(_, _, nullptr, _, _, _)).WillOnce(Return(Refused));
    Testing::ExpectComFailure([&] { renderer.DrawTextLines({L"x"}); },
                              L"DirectWrite::DirectWriteFactory_Base::CreateTextLayout failed", Refused);
}

TEST_F(NativeTextRenderers, DeletingThroughTheInterfaceGivesEveryReferenceBack)
{
    const long targetReferences = platformTarget.references;
    const long factoryReferences = platformFactory.references;
    const long dwriteReferences = platformDWrite.references;
    ExpectFormat();
    std::unique_ptr<ID2DTextLayoutRenderer> renderer = std::make_unique<ShadowedTextLayoutRenderer>(
        factory, target, brush, shadowBrush, Vector2D<float>(1, 1), dwFactory, Format());
    EXPECT_EQ(platformShadowBrush.references, 2);
    EXPECT_EQ(platformFormat.references, 2);
    renderer.reset();
    EXPECT_EQ(platformTarget.references, targetReferences);
    EXPECT_EQ(platformFactory.references, factoryReferences);
    EXPECT_EQ(platformDWrite.references, dwriteReferences);
    EXPECT_EQ(platformBrush.references, 1);
    EXPECT_EQ(platformShadowBrush.references, 1);
}
