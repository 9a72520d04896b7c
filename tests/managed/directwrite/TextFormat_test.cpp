// CreateTextFormat and DWriteTextFormat through the real text stand-in.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include "native/directwrite/DirectWriteFactory.h"
#include "native/directwrite/TextLayout.h"

#include "support/ComApartment.h"
#include "support/ComFailure.h"
#include "support/ManagedFailure.h"

#include <gtest/gtest.h>

using namespace Nimbrel::Core::Graphics::DirectX;
using DirectWrite::DWriteTextFormat;
using DirectWrite::Types::TextFontProperties;
using DirectWrite::Types::TextFormatProperties;

namespace {

class ManagedTextFormat : public Testing::ComTest {
protected:
    System::ref<D2DGraphicsContext> context = System::gcnew<D2DGraphicsContext>();

    void SetUp() override { context->InitializeContext(System::gcnew<Types::ExecutionControlContext>()); }
    void TearDown() override { context->Dispose(); }

    static System::ref<TextFormatProperties> Bold12()
    {
        return System::gcnew<TextFormatProperties>(
            u"DejaVu Sans", System::String::Empty, 12.0F, TextFontProperties::FontWeightOption::Bold,
            TextFontProperties::FontStyleOption::Normal, TextFontProperties::FontStretchOption::Normal);
    }

    // Lays "Hello" out in the format in a box wide enough for it and measures it, as the renderers do.
    DWRITE_TEXT_METRICS Measure(const DWriteTextFormat& format)
    {
        const Implementation::DirectWrite::TextLayout layout(context->get_DirectWriteFactoryHandle().CreateTextLayout(
            Implementation::DirectWrite::TextLayoutProperties(L"Hello", 500.0F, 100.0F),
            format.get_NativeInstanceHandle()));
        DWRITE_TEXT_METRICS metrics{};
        layout.GetMetrics(metrics);
        return metrics;
    }
};

} // namespace

TEST_F(ManagedTextFormat, TheFontPartReachesThePlatformAndReadsBackExactly)
{
    const auto format = context->CreateTextFormat(Bold12());
    const System::String family = format->get_FontFamily();
    EXPECT_EQ(family, u"DejaVu Sans");
    EXPECT_EQ(family.get_Length(), 11);
    EXPECT_EQ(format->get_FontSize(), 12.0F);
    EXPECT_EQ(format->get_FontWeight(), TextFontProperties::FontWeightOption::Bold);
    EXPECT_EQ(format->get_FontStyle(), TextFontProperties::FontStyleOption::Normal);
    EXPECT_EQ(format->get_FontStretch(), TextFontProperties::FontStretchOption::Normal);
    // An empty locale reached the platform as "", which it keeps.
    EXPECT_EQ(format->get_LocaleName(), System::String::Empty);
    format->Dispose();
}

TEST_F(ManagedTextFormat, ParagraphSettingsAreThePlatformsUntilSet)
{
    const auto properties = Bold12();
    properties->set_ParagraphAlignment(TextFormatProperties::ParagraphAlignmentOption::Center);
    properties->set_TextAlignment(TextFormatProperties::TextAlignmentOption::Trailing);
    properties->set_ReadingDirection(TextFormatProperties::ReadingDirectionOption::RightToLeft);
    properties->set_IncrementalTabStop(10.0F);
    properties->set_LineSpacing({TextFormatProperties::LineSpacingOption::SpacingMethodOption::Uniform, 30.0F, 24.0F});
    const auto format = context->CreateTextFormat(properties);
    EXPECT_EQ(format->get_ParagraphAlignment(), TextFormatProperties::ParagraphAlignmentOption::Near);
    EXPECT_EQ(format->get_TextAlignment(), TextFormatProperties::TextAlignmentOption::Leading);
    EXPECT_EQ(format->get_ReadingDirection(), TextFormatProperties::ReadingDirectionOption::LeftToRight);
    // The record asks NoWrap; a new platform format wraps.
    EXPECT_EQ(format->get_WordWrapping(), TextFormatProperties::WordWrappingOption::Wrap);
    EXPECT_EQ(format->get_IncrementalTabStop(), 48.0F);
    EXPECT_EQ(format->get_LineSpacing().SpacingMethod,
              TextFormatProperties::LineSpacingOption::SpacingMethodOption::Default);

    format->set_ParagraphAlignment(TextFormatProperties::ParagraphAlignmentOption::Center);
    format->set_TextAlignment(TextFormatProperties::TextAlignmentOption::Trailing);
    format->set_WordWrapping(TextFormatProperties::WordWrappingOption::NoWrap);
    format->set_ReadingDirection(TextFormatProperties::ReadingDirectionOption::RightToLeft);
    format->set_IncrementalTabStop(10.0F);
    format->set_LineSpacing({TextFormatProperties::LineSpacingOption::SpacingMethodOption::Uniform, 30.0F, 24.0F});
    EXPECT_EQ(format->get_ParagraphAlignment(), TextFormatProperties::ParagraphAlignmentOption::Center);
    EXPECT_EQ(format->get_TextAlignment(), TextFormatProperties::TextAlignmentOption::Trailing);
    EXPECT_EQ(format->get_WordWrapping(), TextFormatProperties::WordWrappingOption::NoWrap);
    EXPECT_EQ(format->get_ReadingDirection(), TextFormatProperties::ReadingDirectionOption::RightToLeft);
    EXPECT_EQ(format->get_IncrementalTabStop(), 10.0F);
    const auto spacing = format->get_LineSpacing();
    EXPECT_EQ(spacing.SpacingMethod, TextFormatProperties::LineSpacingOption::SpacingMethodOption::Uniform);
    EXPECT_EQ(spacing.Value, 30.0F);
    EXPECT_EQ(spacing.Baseline, 24.0F);
}

TEST_F(ManagedTextFormat, TrimmingRoundTripsWithoutASign)
{
    using G = TextFormatProperties::TrimmingOption::GranularityOption;
    const auto format = context->CreateTextFormat(Bold12());
    const TextFormatProperties::TrimmingOption none = format->get_Trimming();
    EXPECT_EQ(none.Granularity, G::None);
    for (const TextFormatProperties::TrimmingOption& trimming :
         {TextFormatProperties::TrimmingOption(G::Word, 0, 0),
          TextFormatProperties::TrimmingOption(G::Character, 46, 1)}) {
        format->set_Trimming(trimming);
        for (int read = 0; read < 2; ++read) {
            const auto back = format->get_Trimming();
            EXPECT_EQ(back.Granularity, trimming.Granularity);
            EXPECT_EQ(back.Delimiter, trimming.Delimiter);
            EXPECT_EQ(back.DelimiterCount, trimming.DelimiterCount);
        }
    }
    Implementation::COM::Interface<IDWriteInlineObject> sign;
    DWRITE_TRIMMING options{};
    format->get_NativeInstanceHandle().GetTrimming(options, sign);
    EXPECT_FALSE(sign.has_com_pointer());
    // The fixture's check at the end of the test finds no platform object left alive.
}

TEST_F(ManagedTextFormat, EveryFlowDirectionLaysHorizontalTextOutAndReadsBackAsTopToBottom)
{
    using Flow = TextFormatProperties::FlowDirectionOption;
    struct Row {
        const char* name;
        Flow set;
    };
    const Row rows[] = {
        {"TopToBottom", Flow::TopToBottom},
        {"LeftToRight", Flow::LeftToRight},
        {"RightToLeft", Flow::RightToLeft},
    };
    const auto format = context->CreateTextFormat(Bold12());
    const DWRITE_TEXT_METRICS reference = Measure(*format);
    EXPECT_GT(reference.width, 0.0F);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        format->set_FlowDirection(row.set);
        EXPECT_EQ(format->get_FlowDirection(), Flow::TopToBottom);
        const DWRITE_TEXT_METRICS metrics = Measure(*format);
        // The line reads as before and stays at the top of its box.
        EXPECT_EQ(metrics.width, reference.width);
        EXPECT_EQ(metrics.height, reference.height);
        EXPECT_EQ(metrics.top, 0.0F);
        EXPECT_EQ(metrics.lineCount, 1u);
    }
    // What the renderers receive for each WPF direction is the same translation.
    for (const auto wpf : {System::Windows::FlowDirection::LeftToRight, System::Windows::FlowDirection::RightToLeft}) {
        const auto properties = Bold12();
        properties->set_FlowDirection(TextFormatProperties::ConvertFlowDirection(wpf));
        const auto native = properties->get_NativeFormatProperties();
        Implementation::DirectWrite::TextFormat made(context->get_DirectWriteFactoryHandle().CreateTextFormat(native));
        made.SetFlowDirection(native.flowDirection());
        const auto viaRecord = System::gcnew<DWriteTextFormat>(made.GetInterface());
        EXPECT_EQ(viaRecord->get_FlowDirection(), Flow::TopToBottom);
        EXPECT_EQ(Measure(*viaRecord).lineCount, 1u);
    }
}

TEST_F(ManagedTextFormat, ADefaultRecordAppliesWholeToAFormatAndKeepsThePlatformsTabStop)
{
    using P = TextFormatProperties;
    const auto properties = System::gcnew<P>(u"DejaVu Sans", System::String::Empty, 12.0F);
    const auto format = context->CreateTextFormat(properties);
    format->set_TextAlignment(P::TextAlignmentOption::Center);
    format->get_NativeInstanceHandle().SetFormatProperties(properties->get_NativeFormatProperties());
    // The record's defaults where a new format has others, and the platform's tab stop, 4 x the size,
    // for the record's 0.
    EXPECT_EQ(format->get_WordWrapping(), P::WordWrappingOption::NoWrap);
    EXPECT_EQ(format->get_TextAlignment(), P::TextAlignmentOption::Leading);
    EXPECT_EQ(format->get_ParagraphAlignment(), P::ParagraphAlignmentOption::Near);
    EXPECT_EQ(format->get_ReadingDirection(), P::ReadingDirectionOption::LeftToRight);
    EXPECT_EQ(format->get_FlowDirection(), P::FlowDirectionOption::TopToBottom);
    EXPECT_EQ(format->get_IncrementalTabStop(), 48.0F);
    EXPECT_EQ(format->get_Trimming().Granularity, P::TrimmingOption::GranularityOption::None);
    EXPECT_EQ(Measure(*format).lineCount, 1u);
}

TEST_F(ManagedTextFormat, ARefusedFontSizeIsTranslatedWithItsCode)
{
    const auto properties = Bold12();
    properties->set_FontSize(-1.0F);
    Testing::ExpectManagedFailure<System::InvalidOperationException>(
        [&] { context->CreateTextFormat(properties); },
        u"D2DGraphicsContext::CreateTextFormat error: DirectWrite::DirectWriteFactory_Base::CreateTextFormat failed"
        u"Error code = 0x80070057");
}

TEST_F(ManagedTextFormat, ARefusedSetterPassesTheNativeErrorUntranslated)
{
    const auto format = context->CreateTextFormat(Bold12());
    Testing::ExpectComFailure(
        [&] { format->set_ParagraphAlignment(static_cast<TextFormatProperties::ParagraphAlignmentOption>(7)); },
        L"DirectWrite::TextFormat_Base::SetParagraphAlignment failed", E_INVALIDARG);
    EXPECT_EQ(format->get_ParagraphAlignment(), TextFormatProperties::ParagraphAlignmentOption::Near);
}

TEST_F(ManagedTextFormat, DisposeDeletesTheFormatOnceAndLaterUseIsANullReference)
{
    const auto format = context->CreateTextFormat(Bold12());
    format->Dispose();
    format->Dispose();
    EXPECT_THROW(format->get_FontSize(), System::NullReferenceException);
    EXPECT_THROW(context->CreateTextFormat(nullptr), System::NullReferenceException);
}

TEST_F(ManagedTextFormat, AFormatOutlivesItsContextAndAContextWithoutFactoriesIsANullReference)
{
    const auto format = context->CreateTextFormat(Bold12());
    context->Dispose();
    EXPECT_EQ(format->get_FontSize(), 12.0F);
    EXPECT_THROW(context->CreateTextFormat(Bold12()), System::NullReferenceException);
    const auto fresh = System::gcnew<D2DGraphicsContext>();
    EXPECT_THROW(fresh->CreateTextFormat(Bold12()), System::NullReferenceException);
}
