// The managed text records, their defaults beside the native ones, and their native forms.
#include "directwrite/types/DWriteTextMetrics.h"
#include "directwrite/types/TextFontProperties.h"
#include "directwrite/types/TextFormatProperties.h"
#include "directwrite/types/TextLayoutProperties.h"
#include "native/directwrite/TextFormatProperties.h"
#include "native/directwrite/TextLayoutProperties.h"

#include "support/DWriteMocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Implementation::COM::Interface;
using Managed = Nimbrel::Core::Graphics::DirectX::DirectWrite::Types::TextFormatProperties;
using ManagedFont = Nimbrel::Core::Graphics::DirectX::DirectWrite::Types::TextFontProperties;
using ManagedLayout = Nimbrel::Core::Graphics::DirectX::DirectWrite::Types::TextLayoutProperties;
using Nimbrel::Core::Graphics::DirectX::DirectWrite::Types::DWriteTextMetrics;
using Native = Implementation::DirectWrite::TextFormatProperties;
using NativeLayout = Implementation::DirectWrite::TextLayoutProperties;

template <class T>
std::int64_t Number(T value)
{
    return static_cast<std::int64_t>(value);
}

} // namespace

TEST(TextRecords, ParagraphDefaultsOfTheManagedAndNativeRecordsDifferWhereTheyShould)
{
    const Managed managed(u"DejaVu Sans");
    const Native native;
    struct Row {
        const char* field;
        std::int64_t managedValue;
        std::int64_t nativeValue;
    };
    const Row rows[] = {
        {"paragraph alignment", Number(managed.get_ParagraphAlignment()), Number(native.paragraphAlignment())},
        {"word wrapping", Number(managed.get_WordWrapping()), Number(native.wordWrapping())},
        {"flow direction", Number(managed.get_FlowDirection()), Number(native.flowDirection())},
        {"vertical flow", Number(managed.get_VerticalFlow()), Number(native.verticalFlowDirection())},
        {"reading direction", Number(managed.get_ReadingDirection()), Number(native.readingDirection())},
        {"text alignment", Number(managed.get_TextAlignment()), Number(native.textAlignment())},
        {"line spacing method", Number(managed.get_LineSpacing().SpacingMethod), Number(native.lineSpacing().method)},
        {"trimming granularity", Number(managed.get_Trimming().Granularity),
         Number(native.trimmingOptions().granularity)},
        {"font weight", Number(managed.get_FontWeight()), Number(native.fontWeight())},
        {"font style", Number(managed.get_FontStyle()), Number(native.fontStyle())},
        {"font stretch", Number(managed.get_FontStretch()), Number(native.fontStretch())},
    };
    const std::int64_t expected[][2] = {{0, 2}, {1, 0}, {0, 0},     {0, 0}, {0, 0}, {0, 0},
                                        {0, 0}, {0, 0}, {400, 400}, {0, 0}, {5, 5}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].field);
        EXPECT_EQ(rows[i].managedValue, expected[i][0]);
        EXPECT_EQ(rows[i].nativeValue, expected[i][1]);
    }
    EXPECT_EQ(managed.get_FontSize(), 1.0F);
    EXPECT_EQ(native.fontSize(), 1.0F);
    EXPECT_EQ(managed.get_IncrementalTabStop(), 0.0F);
    EXPECT_EQ(native.incrementalTabStop(), 0.0F);
}

TEST(TextRecords, FontConstructorsFillTheRestWithNormalValues)
{
    using W = ManagedFont::FontWeightOption;
    const ManagedFont one(u"Serif");
    EXPECT_EQ(one.get_LocaleName(), System::String::Empty);
    EXPECT_FALSE(one.get_LocaleName() == nullptr);
    EXPECT_EQ(one.get_FontWeight(), W::Normal);
    EXPECT_EQ(one.get_FontSize(), 1.0F);
    const ManagedFont three(u"Serif", u"en-us", 14.0F);
    EXPECT_EQ(three.get_FontSize(), 14.0F);
    EXPECT_EQ(three.get_FontStretch(), ManagedFont::FontStretchOption::Normal);
    const ManagedFont six(u"Serif", u"en-us", 14.0F, W::Black, ManagedFont::FontStyleOption::Italic,
                          ManagedFont::FontStretchOption::Expanded);
    EXPECT_EQ(six.get_FontWeight(), W::Heavy);
    EXPECT_EQ(six.get_FontStyle(), ManagedFont::FontStyleOption::Italic);
    EXPECT_EQ(six.get_NativeFontProperties().localeName(), L"en-us");
    EXPECT_TRUE(one.get_NativeFontProperties().localeName().empty());
}

TEST(TextRecords, TrimmingWithoutACountHasCountZero)
{
    using G = Managed::TrimmingOption::GranularityOption;
    const Managed::TrimmingOption trimming(G::Word, 32);
    EXPECT_EQ(trimming.Granularity, G::Word);
    EXPECT_EQ(trimming.Delimiter, 32u);
    EXPECT_EQ(trimming.DelimiterCount, 0u);
    EXPECT_EQ(Managed::TrimmingOption().DelimiterCount, 0u);
}

TEST(TextRecords, TheNativeFormatRecordTakesEveryManagedFieldAndLosesItsCollection)
{
    Managed managed(u"DejaVu Sans", System::String(), 12.0F, ManagedFont::FontWeightOption::Bold,
                    ManagedFont::FontStyleOption::Oblique, ManagedFont::FontStretchOption::Condensed);
    managed.set_FontFamily(System::String());
    managed.set_VerticalFlow(Managed::VerticalFlowOption::Up);
    managed.set_ParagraphAlignment(Managed::ParagraphAlignmentOption::Far);
    managed.set_ReadingDirection(Managed::ReadingDirectionOption::RightToLeft);
    managed.set_TextAlignment(Managed::TextAlignmentOption::Center);
    managed.set_WordWrapping(Managed::WordWrappingOption::Wrap);
    managed.set_IncrementalTabStop(24.0F);
    managed.set_LineSpacing({Managed::LineSpacingOption::SpacingMethodOption::Uniform, 30.0F, 24.0F});
    managed.set_Trimming({Managed::TrimmingOption::GranularityOption::Character, 46, 2});

    Testing::MockFontCollection collection;
    Native native;
    native.setFontCollection(Interface<IDWriteFontCollection>(&collection));
    managed.SetNativeFormatProperties(native);
    EXPECT_FALSE(native.fontCollection().has_com_pointer());
    EXPECT_EQ(collection.references, 0);
    EXPECT_TRUE(native.fontFamily().empty());
    EXPECT_TRUE(native.localeName().empty());
    EXPECT_EQ(native.fontWeight(), DWRITE_FONT_WEIGHT_BOLD);
    EXPECT_EQ(native.fontStyle(), DWRITE_FONT_STYLE_OBLIQUE);
    EXPECT_EQ(native.fontStretch(), DWRITE_FONT_STRETCH_CONDENSED);
    EXPECT_EQ(native.fontSize(), 12.0F);
    EXPECT_EQ(native.verticalFlowDirection(), Native::Up);
    EXPECT_EQ(native.paragraphAlignment(), DWRITE_PARAGRAPH_ALIGNMENT_FAR);
    EXPECT_EQ(native.readingDirection(), DWRITE_READING_DIRECTION_RIGHT_TO_LEFT);
    EXPECT_EQ(native.textAlignment(), DWRITE_TEXT_ALIGNMENT_CENTER);
    EXPECT_EQ(native.wordWrapping(), DWRITE_WORD_WRAPPING_WRAP);
    EXPECT_EQ(native.incrementalTabStop(), 24.0F);
    EXPECT_EQ(native.lineSpacing().method, DWRITE_LINE_SPACING_METHOD_UNIFORM);
    EXPECT_EQ(native.lineSpacing().lineSpacing, 30.0F);
    EXPECT_EQ(native.lineSpacing().baseline, 24.0F);
    EXPECT_EQ(native.trimmingOptions().granularity, DWRITE_TRIMMING_GRANULARITY_CHARACTER);
    EXPECT_EQ(native.trimmingOptions().delimiter, 46u);
    EXPECT_EQ(native.trimmingOptions().delimiterCount, 2u);

    // The managed defaults are the ones that reach the platform.
    const Native defaults = Managed(u"x").get_NativeFormatProperties();
    EXPECT_EQ(defaults.paragraphAlignment(), DWRITE_PARAGRAPH_ALIGNMENT_NEAR);
    EXPECT_EQ(defaults.wordWrapping(), DWRITE_WORD_WRAPPING_NO_WRAP);
}

TEST(TextRecords, TheLayoutRecordKeepsItsStringForAnEmptyTextAndTakesEveryCodeUnitOtherwise)
{
    const ManagedLayout boxOnly(200.0F, 50.0F);
    EXPECT_TRUE(boxOnly.get_Text() == nullptr);
    NativeLayout native(L"kept", 1.0F, 2.0F);
    boxOnly.SetNativeLayoutProperties(native);
    EXPECT_EQ(native.layoutString(), L"kept");
    EXPECT_EQ(native.maximumWidth(), 200.0F);
    EXPECT_EQ(native.maximumHeight(), 50.0F);
    EXPECT_TRUE(ManagedLayout(u"").get_NativeTextLayoutProperties().layoutString().empty());

    ManagedLayout text(std::u16string(u"a\0b", 3));
    text.set_VerticalFlow(ManagedLayout::VerticalFlowOption::Up);
    text.set_HasStrikeThrough(true);
    text.set_HasUnderline(true);
    const NativeLayout converted = text.get_NativeTextLayoutProperties();
    EXPECT_EQ(converted.layoutString(), std::wstring(L"a\0b", 3));
    EXPECT_EQ(converted.verticalFlowDirection(), NativeLayout::Up);
    EXPECT_TRUE(converted.hasStrikethrough());
    EXPECT_TRUE(converted.hasUnderline());
    EXPECT_EQ(converted.maximumWidth(), 0.0F);

    const ManagedLayout empty;
    EXPECT_TRUE(empty.get_Text() == nullptr);
    EXPECT_EQ(empty.get_VerticalFlow(), ManagedLayout::VerticalFlowOption::Down);
    EXPECT_FALSE(empty.get_HasStrikeThrough());
    EXPECT_FALSE(empty.get_HasUnderline());
}

TEST(TextRecords, NativeLayoutConstructorsTakeTheWidthFirst)
{
    const NativeLayout both(L"text", 200.0F, 50.0F);
    EXPECT_EQ(both.maximumWidth(), 200.0F);
    EXPECT_EQ(both.maximumHeight(), 50.0F);
    const NativeLayout box(30.0F, 10.0F);
    EXPECT_EQ(box.maximumWidth(), 30.0F);
    EXPECT_EQ(box.maximumHeight(), 10.0F);
    EXPECT_TRUE(box.layoutString().empty());
    EXPECT_EQ(box.verticalFlowDirection(), NativeLayout::Down);
    EXPECT_FALSE(box.hasUnderline());
    EXPECT_FALSE(box.hasStrikethrough());
}

TEST(TextRecords, NativeFontRecordsShareTheirCollectionOnCopyAndAssignment)
{
    Testing::MockFontCollection collection;
    {
        Native original(L"Sans", L"en-us");
        original.setFontCollection(Interface<IDWriteFontCollection>(&collection));
        EXPECT_EQ(collection.references, 1);
        const Native copy(original);
        EXPECT_EQ(collection.references, 2);
        Native assigned;
        assigned = copy;
        EXPECT_EQ(collection.references, 3);
        EXPECT_EQ(assigned.fontFamily(), L"Sans");
        Native paragraphKept;
        paragraphKept.setWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP);
        paragraphKept.setFontProperties(original);
        EXPECT_EQ(collection.references, 4);
        EXPECT_EQ(paragraphKept.wordWrapping(), DWRITE_WORD_WRAPPING_NO_WRAP);
        EXPECT_EQ(paragraphKept.localeName(), L"en-us");
    }
    EXPECT_EQ(collection.references, 0);
}

TEST(TextRecords, TextMetricsCopyThePlatformsFieldsByMeaning)
{
    const DWRITE_TEXT_METRICS platform{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const DWriteTextMetrics metrics(platform);
    const float floats[] = {metrics.get_Left(),        metrics.get_Top(),
                            metrics.get_Width(),       metrics.get_WidthTrailingWhitespaceIncluded(),
                            metrics.get_Height(),      metrics.get_LayoutWidth(),
                            metrics.get_LayoutHeight()};
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(floats[i], static_cast<float>(i + 1)) << i;
    EXPECT_EQ(metrics.get_MaxBidiReorderingDepth(), 8u);
    EXPECT_EQ(metrics.get_LineCount(), 9u);

    DWriteTextMetrics zero;
    EXPECT_EQ(zero.get_Left() + zero.get_Top() + zero.get_Width() + zero.get_Height() +
                  zero.get_WidthTrailingWhitespaceIncluded() + zero.get_LayoutWidth() + zero.get_LayoutHeight(),
              0.0F);
    EXPECT_EQ(zero.get_MaxBidiReorderingDepth() + zero.get_LineCount(), 0u);
    zero.set_LineCount(3);
    EXPECT_EQ(zero.get_LineCount(), 3u);
}

TEST(TextRecords, EveryFlowDirectionReachesTheNativeRecordAsTopToBottom)
{
    using Flow = Managed::FlowDirectionOption;
    const std::pair<Flow, DWRITE_FLOW_DIRECTION> rows[] = {
        {Flow::TopToBottom, DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM},
        {Flow::LeftToRight, DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM},
        {Flow::RightToLeft, DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM},
        // No managed value: passed as its number, for the platform to refuse.
        {static_cast<Flow>(7), static_cast<DWRITE_FLOW_DIRECTION>(7)},
    };
    for (const auto& [managed, native] : rows) {
        SCOPED_TRACE(Number(managed));
        Managed properties(u"DejaVu Sans");
        properties.set_FlowDirection(managed);
        EXPECT_EQ(properties.get_NativeFormatProperties().flowDirection(), native);
    }
}
