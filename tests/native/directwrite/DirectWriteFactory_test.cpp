// DirectWriteFactory's creating operations: what reaches the platform, what comes back, the texts.
#include "native/directwrite/DirectWriteFactory.h"

#include "support/DWriteMocks.h"
#include "support/FailureCase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Implementation::COM::Interface;
using Implementation::DirectWrite::DirectWriteFactory;
using Implementation::DirectWrite::TextFormat;
using Implementation::DirectWrite::TextFormatProperties;
using Implementation::DirectWrite::TextLayoutProperties;
using testing::_;
using testing::DoAll;
using testing::IsNull;
using testing::NotNull;
using testing::Return;
using testing::SetArgPointee;
using testing::StrEq;
using testing::StrictMock;

namespace {

class DirectWriteFactoryTest : public testing::Test {
public: // the case tables reach the doubles
    StrictMock<Testing::MockDWriteFactory> platform;
    StrictMock<Testing::MockTextFormat> format;
    StrictMock<Testing::MockTextLayout> layout;
    StrictMock<Testing::MockFontCollection> collection;
    DirectWriteFactory factory{&platform};

    TextFormatProperties Bold12() const
    {
        TextFormatProperties properties(L"DejaVu Sans", L"");
        properties.setFontWeight(DWRITE_FONT_WEIGHT_BOLD);
        properties.setFontStyle(DWRITE_FONT_STYLE_OBLIQUE);
        properties.setFontStretch(DWRITE_FONT_STRETCH_CONDENSED);
        properties.setFontSize(12.0F);
        return properties;
    }
};

} // namespace

TEST_F(DirectWriteFactoryTest, TextFormatsAreMadeFromTheFontPartWithEmptyStringsNeverNull)
{
    EXPECT_CALL(platform,
                CreateTextFormat(StrEq(L"DejaVu Sans"), IsNull(), DWRITE_FONT_WEIGHT_BOLD, DWRITE_FONT_STYLE_OBLIQUE,
                                 DWRITE_FONT_STRETCH_CONDENSED, 12.0F, StrEq(L""), NotNull()))
        .WillOnce(DoAll(SetArgPointee<7>(&format), Return(S_OK)));
    {
        const Interface<IDWriteTextFormat> made = factory.CreateTextFormat(Bold12());
        EXPECT_EQ(made.get(), &format);
        EXPECT_EQ(format.references, 1);
    }
    EXPECT_EQ(format.references, 0);
}

TEST_F(DirectWriteFactoryTest, ARecordsFontCollectionReachesThePlatform)
{
    TextFormatProperties properties = Bold12();
    properties.setFontCollection(Interface<IDWriteFontCollection>(&collection));
    EXPECT_CALL(platform, CreateTextFormat(_, &collection, _, _, _, _, _, _))
        .WillOnce(DoAll(SetArgPointee<7>(&format), Return(S_OK)));
    factory.CreateTextFormat(properties);
    EXPECT_EQ(format.references, 0);
}

TEST_F(DirectWriteFactoryTest, LayoutsAreMadeFromTheStringItsLengthTheFormatAndTheMaxima)
{
    const TextFormat textFormat{Interface<IDWriteTextFormat>(&format)};
    // An embedded NUL is part of the text.
    const std::wstring text(L"Hello\0World", 11);
    EXPECT_CALL(platform, CreateTextLayout(_, 11u, &format, 200.0F, 50.0F, NotNull()))
        .WillOnce([&](const WCHAR* string, UINT32, IDWriteTextFormat*, FLOAT, FLOAT, IDWriteTextLayout** out) {
            EXPECT_EQ(std::wstring(string, 11), text);
            *out = &layout;
            return S_OK;
        });
    {
        const Interface<IDWriteTextLayout> made =
            factory.CreateTextLayout(TextLayoutProperties(text, 200.0F, 50.0F), textFormat);
        EXPECT_EQ(made.get(), &layout);
        EXPECT_EQ(layout.references, 1);
    }
    EXPECT_EQ(layout.references, 0);
}

TEST_F(DirectWriteFactoryTest, EachCreatingOperationThrowsItsTextWithTheCode)
{
    using FailureCase = Testing::FailureCase<DirectWriteFactoryTest>;
    const FailureCase cases[] = {
        {"CreateTextFormat",
         [](DirectWriteFactoryTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, CreateTextFormat(_, _, _, _, _, _, _, _)).WillOnce(Return(hr));
         },
         [](DirectWriteFactoryTest& t) { t.factory.CreateTextFormat(t.Bold12()); },
         L"DirectWrite::DirectWriteFactory_Base::CreateTextFormat failed"},
        {"CreateTextLayout",
         [](DirectWriteFactoryTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, CreateTextLayout(_, 0u, IsNull(), _, _, _)).WillOnce(Return(hr));
         },
         [](DirectWriteFactoryTest& t) { t.factory.CreateTextLayout(TextLayoutProperties(), TextFormat()); },
         L"DirectWrite::DirectWriteFactory_Base::CreateTextLayout failed"},
    };
    Testing::ExpectEachFailure(cases, *this, *this, platform, E_INVALIDARG);
}
