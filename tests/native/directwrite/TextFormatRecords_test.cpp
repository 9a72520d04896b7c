// TextFormat's record operations: reading a whole record through the getters and applying its
// paragraph part through the setters.
#include "native/directwrite/TextFormat.h"

#include "support/DWriteMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using Implementation::COM::Interface;
using Implementation::DirectWrite::TextFontProperties;
using Implementation::DirectWrite::TextFormat;
using Implementation::DirectWrite::TextFormatProperties;
using testing::_;
using testing::DoAll;
using testing::Field;
using testing::InSequence;
using testing::IsNull;
using testing::NiceMock;
using testing::Pointee;
using testing::Return;
using testing::SetArgPointee;
using testing::StrictMock;

namespace {

class TextFormatRecords : public testing::Test {
protected:
    NiceMock<Testing::MockTextFormat> platform;
    StrictMock<Testing::MockFontCollection> collection;
    TextFormat format{Interface<IDWriteTextFormat>(&platform)};

    void ExpectFont()
    {
        const auto writes = [](const wchar_t* name) {
            return [name](WCHAR* buffer, UINT32 size) {
                std::copy(name, name + size, buffer);
                return S_OK;
            };
        };
        ON_CALL(platform, GetFontFamilyNameLength()).WillByDefault(Return(4u));
        ON_CALL(platform, GetFontFamilyName(_, 5u)).WillByDefault(writes(L"Sans"));
        ON_CALL(platform, GetLocaleNameLength()).WillByDefault(Return(5u));
        ON_CALL(platform, GetLocaleName(_, 6u)).WillByDefault(writes(L"en-us"));
        ON_CALL(platform, GetFontWeight()).WillByDefault(Return(DWRITE_FONT_WEIGHT_BOLD));
        ON_CALL(platform, GetFontStyle()).WillByDefault(Return(DWRITE_FONT_STYLE_ITALIC));
        ON_CALL(platform, GetFontStretch()).WillByDefault(Return(DWRITE_FONT_STRETCH_EXPANDED));
        ON_CALL(platform, GetFontSize()).WillByDefault(Return(20.0F));
    }
};

} // namespace

TEST_F(TextFormatRecords, FontPropertiesAreReadThroughTheGettersTheCollectionOnlyWhenAsked)
{
    ExpectFont();
    TextFontProperties font;
    format.GetFontProperties(font, false);
    EXPECT_EQ(font.fontFamily(), L"Sans");
    EXPECT_EQ(font.localeName(), L"en-us");
    EXPECT_EQ(font.fontWeight(), DWRITE_FONT_WEIGHT_BOLD);
    EXPECT_EQ(font.fontStyle(), DWRITE_FONT_STYLE_ITALIC);
    EXPECT_EQ(font.fontStretch(), DWRITE_FONT_STRETCH_EXPANDED);
    EXPECT_EQ(font.fontSize(), 20.0F);
    EXPECT_FALSE(font.fontCollection().has_com_pointer());

    EXPECT_CALL(platform, GetFontCollection(_)).WillOnce(Testing::Deliver<0>(&collection));
    format.GetFontProperties(font, true);
    EXPECT_EQ(font.fontCollection().get(), &collection);
    EXPECT_EQ(collection.references, 2);
    font.setFontCollection(Interface<IDWriteFontCollection>());
    EXPECT_EQ(collection.references, 1);
}

TEST_F(TextFormatRecords, FormatPropertiesReadEveryPlatformSettingAndKeepTheVerticalFlow)
{
    ExpectFont();
    ON_CALL(platform, GetLineSpacing(_, _, _))
        .WillByDefault(DoAll(SetArgPointee<0>(DWRITE_LINE_SPACING_METHOD_UNIFORM), SetArgPointee<1>(30.0F),
                             SetArgPointee<2>(24.0F), Return(S_OK)));
    ON_CALL(platform, GetFlowDirection()).WillByDefault(Return(DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP));
    ON_CALL(platform, GetIncrementalTabStop()).WillByDefault(Return(80.0F));
    ON_CALL(platform, GetParagraphAlignment()).WillByDefault(Return(DWRITE_PARAGRAPH_ALIGNMENT_NEAR));
    ON_CALL(platform, GetReadingDirection()).WillByDefault(Return(DWRITE_READING_DIRECTION_RIGHT_TO_LEFT));
    ON_CALL(platform, GetTextAlignment()).WillByDefault(Return(DWRITE_TEXT_ALIGNMENT_CENTER));
    ON_CALL(platform, GetWordWrapping()).WillByDefault(Return(DWRITE_WORD_WRAPPING_NO_WRAP));
    ON_CALL(platform, GetTrimming(_, _))
        .WillByDefault(DoAll(SetArgPointee<0>(DWRITE_TRIMMING{DWRITE_TRIMMING_GRANULARITY_WORD, 32, 1}),
                             SetArgPointee<1>(nullptr), Return(S_OK)));
    TextFormatProperties properties;
    properties.setVerticalFlowDirection(TextFormatProperties::Up);
    format.GetFormatProperties(properties, false);
    EXPECT_EQ(properties.fontFamily(), L"Sans");
    EXPECT_EQ(properties.fontSize(), 20.0F);
    EXPECT_EQ(properties.lineSpacing().method, DWRITE_LINE_SPACING_METHOD_UNIFORM);
    EXPECT_EQ(properties.lineSpacing().lineSpacing, 30.0F);
    EXPECT_EQ(properties.lineSpacing().baseline, 24.0F);
    EXPECT_EQ(properties.flowDirection(), DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP);
    EXPECT_EQ(properties.verticalFlowDirection(), TextFormatProperties::Up);
    EXPECT_EQ(properties.incrementalTabStop(), 80.0F);
    EXPECT_EQ(properties.paragraphAlignment(), DWRITE_PARAGRAPH_ALIGNMENT_NEAR);
    EXPECT_EQ(properties.readingDirection(), DWRITE_READING_DIRECTION_RIGHT_TO_LEFT);
    EXPECT_EQ(properties.textAlignment(), DWRITE_TEXT_ALIGNMENT_CENTER);
    EXPECT_EQ(properties.trimmingOptions().granularity, DWRITE_TRIMMING_GRANULARITY_WORD);
    EXPECT_EQ(properties.trimmingOptions().delimiter, 32u);
    EXPECT_EQ(properties.trimmingOptions().delimiterCount, 1u);
    EXPECT_EQ(properties.wordWrapping(), DWRITE_WORD_WRAPPING_NO_WRAP);
}

TEST_F(TextFormatRecords, FormatPropertiesApplyTheParagraphPartInTheRenderersOrder)
{
    TextFormatProperties properties(L"Ignored", L"xx");
    properties.setFlowDirection(DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP);
    properties.setLineSpacing({DWRITE_LINE_SPACING_METHOD_UNIFORM, 30.0F, 24.0F});
    properties.setParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_FAR);
    properties.setReadingDirection(DWRITE_READING_DIRECTION_RIGHT_TO_LEFT);
    properties.setTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER);
    properties.setWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP);
    properties.setIncrementalTabStop(64.0F);
    properties.setTrimmingOptions({DWRITE_TRIMMING_GRANULARITY_CHARACTER, 0, 0});
    StrictMock<Testing::MockTextFormat> strict;
    TextFormat strictFormat{Interface<IDWriteTextFormat>(&strict)};
    {
        InSequence order;
        EXPECT_CALL(strict, SetFlowDirection(DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP)).WillOnce(Return(S_OK));
        EXPECT_CALL(strict, SetLineSpacing(DWRITE_LINE_SPACING_METHOD_UNIFORM, 30.0F, 24.0F)).WillOnce(Return(S_OK));
        EXPECT_CALL(strict, SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_FAR)).WillOnce(Return(S_OK));
        EXPECT_CALL(strict, SetReadingDirection(DWRITE_READING_DIRECTION_RIGHT_TO_LEFT)).WillOnce(Return(S_OK));
        EXPECT_CALL(strict, SetTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER)).WillOnce(Return(S_OK));
        EXPECT_CALL(strict, SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP)).WillOnce(Return(S_OK));
        EXPECT_CALL(strict, SetIncrementalTabStop(64.0F)).WillOnce(Return(S_OK));
        EXPECT_CALL(
            strict,
            SetTrimming(Pointee(Field(&DWRITE_TRIMMING::granularity, DWRITE_TRIMMING_GRANULARITY_CHARACTER)), IsNull()))
            .WillOnce(Return(S_OK));
    }
    strictFormat.SetFormatProperties(properties);
    // The font cannot change: nothing reaches the platform.
    strictFormat.SetFontProperties(properties);
}
