// TextFormat_Base over both of its instances, and TextFormat's record operations, against doubles.
#include "native/directwrite/TextFormat.h"
#include "native/directwrite/TextLayout.h"

#include "support/DWriteMocks.h"
#include "support/FailureCase.h"
#include "support/Wrapped.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using Implementation::COM::Interface;
using Implementation::DirectWrite::TextFontProperties;
using Implementation::DirectWrite::TextFormat;
using Implementation::DirectWrite::TextFormatProperties;
using Implementation::DirectWrite::TextLayout;
using testing::_;
using testing::DoAll;
using testing::Field;
using testing::InSequence;
using testing::IsNull;
using testing::Pointee;
using testing::Return;
using testing::SetArgPointee;
using testing::StrictMock;

namespace {

// Writes a name into the platform's buffer as DirectWrite does: the characters and a NUL, only when
// the size given has room for both.
auto WritesName(const std::wstring& name)
{
    return [name](WCHAR* buffer, UINT32 size) {
        if (size < name.size() + 1)
            return E_NOT_SUFFICIENT_BUFFER;
        std::copy(name.begin(), name.end(), buffer);
        buffer[name.size()] = L'\0';
        return S_OK;
    };
}

template <class P>
class TextFormatBaseTest : public testing::Test {
public: // the case tables reach the doubles
    StrictMock<typename P::Mock> platform;
    StrictMock<Testing::MockInlineObject> sign;
    typename P::Wrapper format{static_cast<typename P::InterfaceType*>(&platform)};
};

using Instances = testing::Types<Testing::Wrapped<TextFormat, Testing::MockTextFormat, IDWriteTextFormat>,
                                 Testing::Wrapped<TextLayout, Testing::MockTextLayout, IDWriteTextLayout>>;
TYPED_TEST_SUITE(TextFormatBaseTest, Instances);

} // namespace

TYPED_TEST(TextFormatBaseTest, GettersReadThePlatformsValues)
{
    auto& p = this->platform;
    EXPECT_CALL(p, GetFlowDirection()).WillOnce(Return(DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP));
    EXPECT_CALL(p, GetFontSize()).WillOnce(Return(12.5F));
    EXPECT_CALL(p, GetFontStretch()).WillOnce(Return(DWRITE_FONT_STRETCH_EXPANDED));
    EXPECT_CALL(p, GetFontStyle()).WillOnce(Return(DWRITE_FONT_STYLE_ITALIC));
    EXPECT_CALL(p, GetFontWeight()).WillOnce(Return(DWRITE_FONT_WEIGHT_BOLD));
    EXPECT_CALL(p, GetIncrementalTabStop()).WillOnce(Return(48.0F));
    EXPECT_CALL(p, GetParagraphAlignment()).WillOnce(Return(DWRITE_PARAGRAPH_ALIGNMENT_FAR));
    EXPECT_CALL(p, GetReadingDirection()).WillOnce(Return(DWRITE_READING_DIRECTION_RIGHT_TO_LEFT));
    EXPECT_CALL(p, GetTextAlignment()).WillOnce(Return(DWRITE_TEXT_ALIGNMENT_CENTER));
    EXPECT_CALL(p, GetWordWrapping()).WillOnce(Return(DWRITE_WORD_WRAPPING_NO_WRAP));
    EXPECT_CALL(p, GetLineSpacing(_, _, _))
        .WillOnce(DoAll(SetArgPointee<0>(DWRITE_LINE_SPACING_METHOD_UNIFORM), SetArgPointee<1>(30.0F),
                        SetArgPointee<2>(24.0F), Return(S_OK)));
    const auto& wrapper = this->format;
    EXPECT_EQ(wrapper.GetFlowDirection(), DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP);
    EXPECT_EQ(wrapper.GetFontSize(), 12.5F);
    EXPECT_EQ(wrapper.GetFontStretch(), DWRITE_FONT_STRETCH_EXPANDED);
    EXPECT_EQ(wrapper.GetFontStyle(), DWRITE_FONT_STYLE_ITALIC);
    EXPECT_EQ(wrapper.GetFontWeight(), DWRITE_FONT_WEIGHT_BOLD);
    EXPECT_EQ(wrapper.GetIncrementalTabStop(), 48.0F);
    EXPECT_EQ(wrapper.GetParagraphAlignment(), DWRITE_PARAGRAPH_ALIGNMENT_FAR);
    EXPECT_EQ(wrapper.GetReadingDirection(), DWRITE_READING_DIRECTION_RIGHT_TO_LEFT);
    EXPECT_EQ(wrapper.GetTextAlignment(), DWRITE_TEXT_ALIGNMENT_CENTER);
    EXPECT_EQ(wrapper.GetWordWrapping(), DWRITE_WORD_WRAPPING_NO_WRAP);
    const TextFormatProperties::LineSpacing spacing = wrapper.GetLineSpacing();
    EXPECT_EQ(spacing.method, DWRITE_LINE_SPACING_METHOD_UNIFORM);
    EXPECT_EQ(spacing.lineSpacing, 30.0F);
    EXPECT_EQ(spacing.baseline, 24.0F);
}

TYPED_TEST(TextFormatBaseTest, NamesAreReadWithRoomForTheirNulAndKeepNoneOfIt)
{
    auto& p = this->platform;
    {
        InSequence order;
        EXPECT_CALL(p, GetFontFamilyNameLength()).WillOnce(Return(11u));
        EXPECT_CALL(p, GetFontFamilyName(_, 12u)).WillOnce(WritesName(L"DejaVu Sans"));
        EXPECT_CALL(p, GetLocaleNameLength()).WillOnce(Return(0u));
        EXPECT_CALL(p, GetLocaleName(_, 1u)).WillOnce(WritesName(L""));
    }
    EXPECT_EQ(this->format.GetFontFamily(), L"DejaVu Sans");
    EXPECT_EQ(this->format.GetLocaleName(), L"");
}

TYPED_TEST(TextFormatBaseTest, SettersPassTheirArguments)
{
    auto& p = this->platform;
    auto& wrapper = this->format;
    const DWRITE_TRIMMING trimming{DWRITE_TRIMMING_GRANULARITY_WORD, 32, 2};
    EXPECT_CALL(p, SetFlowDirection(DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP)).WillOnce(Return(S_OK));
    EXPECT_CALL(p, SetIncrementalTabStop(40.0F)).WillOnce(Return(S_OK));
    EXPECT_CALL(p, SetLineSpacing(DWRITE_LINE_SPACING_METHOD_UNIFORM, 30.0F, 24.0F)).WillOnce(Return(S_OK));
    EXPECT_CALL(p, SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER)).WillOnce(Return(S_OK));
    EXPECT_CALL(p, SetReadingDirection(DWRITE_READING_DIRECTION_RIGHT_TO_LEFT)).WillOnce(Return(S_OK));
    EXPECT_CALL(p, SetTextAlignment(DWRITE_TEXT_ALIGNMENT_TRAILING)).WillOnce(Return(S_OK));
    EXPECT_CALL(p, SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP)).WillOnce(Return(S_OK));
    EXPECT_CALL(p, SetTrimming(Pointee(Field(&DWRITE_TRIMMING::delimiter, 32u)), IsNull())).WillOnce(Return(S_OK));
    EXPECT_CALL(p, SetTrimming(Pointee(Field(&DWRITE_TRIMMING::delimiterCount, 2u)), &this->sign))
        .WillOnce(Return(S_OK));
    wrapper.SetFlowDirection(DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP);
    wrapper.SetIncrementalTabStop(40.0F);
    wrapper.SetLineSpacing({DWRITE_LINE_SPACING_METHOD_UNIFORM, 30.0F, 24.0F});
    wrapper.SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER);
    wrapper.SetReadingDirection(DWRITE_READING_DIRECTION_RIGHT_TO_LEFT);
    wrapper.SetTextAlignment(DWRITE_TEXT_ALIGNMENT_TRAILING);
    wrapper.SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP);
    wrapper.SetTrimming(trimming);
    {
        const Interface<IDWriteInlineObject> signHolder(&this->sign);
        wrapper.SetTrimming(trimming, signHolder);
    }
    EXPECT_EQ(this->sign.references, 0);
}

TYPED_TEST(TextFormatBaseTest, EachFailureThrowsItsTextWithTheCode)
{
    using F = TextFormatBaseTest<TypeParam>;
    const Testing::FailureCase<F> cases[] = {
        {"GetFontCollection",
         [](F& t, HRESULT hr) { EXPECT_CALL(t.platform, GetFontCollection(_)).WillOnce(Return(hr)); },
         [](F& t) { t.format.GetFontCollection(); }, L"DirectWrite::TextFormat_Base::GetFontCollection failed"},
        {"GetFontFamily",
         [](F& t, HRESULT hr) {
             EXPECT_CALL(t.platform, GetFontFamilyNameLength()).WillOnce(Return(3u));
             EXPECT_CALL(t.platform, GetFontFamilyName(_, 4u)).WillOnce(Return(hr));
         },
         [](F& t) { t.format.GetFontFamily(); }, L"DirectWrite::TextFormat_Base::GetFontFamily failed"},
        {"GetLineSpacing",
         [](F& t, HRESULT hr) { EXPECT_CALL(t.platform, GetLineSpacing(_, _, _)).WillOnce(Return(hr)); },
         [](F& t) { t.format.GetLineSpacing(); }, L"DirectWrite::TextFormat_Base::GetLineSpacing failed"},
        {"GetLocaleName",
         [](F& t, HRESULT hr) {
             EXPECT_CALL(t.platform, GetLocaleNameLength()).WillOnce(Return(5u));
             EXPECT_CALL(t.platform, GetLocaleName(_, 6u)).WillOnce(Return(hr));
         },
         [](F& t) { t.format.GetLocaleName(); }, L"DirectWrite::TextFormat_Base::GetLocaleName failed"},
        {"GetTrimming", [](F& t, HRESULT hr) { EXPECT_CALL(t.platform, GetTrimming(_, _)).WillOnce(Return(hr)); },
         [](F& t) {
             DWRITE_TRIMMING trimming{};
             t.format.GetTrimming(trimming);
         },
         L"DirectWrite::TextFormat_Base::GetTrimming failed"},
        {"SetFlowDirection",
         [](F& t, HRESULT hr) { EXPECT_CALL(t.platform, SetFlowDirection(_)).WillOnce(Return(hr)); },
         [](F& t) { t.format.SetFlowDirection(DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM); },
         L"DirectWrite::TextFormat_Base::SetFlowDirection failed"},
        {"SetIncrementalTabStop",
         [](F& t, HRESULT hr) { EXPECT_CALL(t.platform, SetIncrementalTabStop(_)).WillOnce(Return(hr)); },
         [](F& t) { t.format.SetIncrementalTabStop(-1.0F); },
         L"DirectWrite::TextFormat_Base::SetIncrementalTabStop failed"},
        {"SetLineSpacing",
         [](F& t, HRESULT hr) { EXPECT_CALL(t.platform, SetLineSpacing(_, _, _)).WillOnce(Return(hr)); },
         [](F& t) { t.format.SetLineSpacing({}); }, L"DirectWrite::TextFormat_Base::SetLineSpacing failed"},
        {"SetParagraphAlignment",
         [](F& t, HRESULT hr) { EXPECT_CALL(t.platform, SetParagraphAlignment(_)).WillOnce(Return(hr)); },
         [](F& t) { t.format.SetParagraphAlignment(static_cast<DWRITE_PARAGRAPH_ALIGNMENT>(7)); },
         L"DirectWrite::TextFormat_Base::SetParagraphAlignment failed"},
        {"SetReadingDirection",
         [](F& t, HRESULT hr) { EXPECT_CALL(t.platform, SetReadingDirection(_)).WillOnce(Return(hr)); },
         [](F& t) { t.format.SetReadingDirection(DWRITE_READING_DIRECTION_LEFT_TO_RIGHT); },
         L"DirectWrite::TextFormat_Base::SetReadingDirection failed"},
        {"SetTextAlignment",
         [](F& t, HRESULT hr) { EXPECT_CALL(t.platform, SetTextAlignment(_)).WillOnce(Return(hr)); },
         [](F& t) { t.format.SetTextAlignment(DWRITE_TEXT_ALIGNMENT_LEADING); },
         L"DirectWrite::TextFormat_Base::SetTextAlignment failed"},
        {"SetTrimming", [](F& t, HRESULT hr) { EXPECT_CALL(t.platform, SetTrimming(_, _)).WillOnce(Return(hr)); },
         [](F& t) { t.format.SetTrimming(DWRITE_TRIMMING{}); }, L"DirectWrite::TextFormat_Base::SetTrimming failed"},
        {"SetWordWrapping", [](F& t, HRESULT hr) { EXPECT_CALL(t.platform, SetWordWrapping(_)).WillOnce(Return(hr)); },
         [](F& t) { t.format.SetWordWrapping(DWRITE_WORD_WRAPPING_WRAP); },
         L"DirectWrite::TextFormat_Base::SetWordWrapping failed"},
    };
    Testing::ExpectEachFailure(cases, *this, *this, this->platform, E_INVALIDARG);
}

TYPED_TEST(TextFormatBaseTest, TrimmingSignsAreLetGoOrHandedOverWithoutAnExtraReference)
{
    auto& inlineSign = this->sign;
    const auto deliversSign = [&inlineSign](DWRITE_TRIMMING* options, IDWriteInlineObject** out) {
        *options = {DWRITE_TRIMMING_GRANULARITY_CHARACTER, 46, 1};
        inlineSign.AddRef();
        *out = &inlineSign;
        return S_OK;
    };
    EXPECT_CALL(this->platform, GetTrimming(_, _)).Times(2).WillRepeatedly(deliversSign);
    DWRITE_TRIMMING trimming{};
    this->format.GetTrimming(trimming);
    EXPECT_EQ(trimming.granularity, DWRITE_TRIMMING_GRANULARITY_CHARACTER);
    EXPECT_EQ(trimming.delimiter, 46u);
    EXPECT_EQ(trimming.delimiterCount, 1u);
    EXPECT_EQ(inlineSign.references, 1);
    {
        Interface<IDWriteInlineObject> received;
        this->format.GetTrimming(trimming, received);
        EXPECT_EQ(received.get(), &inlineSign);
        EXPECT_EQ(inlineSign.references, 2);
    }
    EXPECT_EQ(inlineSign.references, 1);
}

TYPED_TEST(TextFormatBaseTest, TheWrapperHoldsOneReferenceAndReleasesItOnce)
{
    EXPECT_EQ(this->platform.references, 1);
    {
        const auto copy = this->format;
        EXPECT_EQ(this->platform.references, 2);
    }
    EXPECT_EQ(this->platform.references, 1);
    this->format.GetInterface().release();
    EXPECT_EQ(this->platform.references, 0);
    EXPECT_EQ(this->platform.releases, 2);
}
