#include "TextTest.h"

#include <gmock/gmock.h>

using namespace TextTest;
using testing::_;
using testing::Invoke;
using testing::NiceMock;
using testing::Return;

namespace {

// A text format of the caller's own, with every getter answering what a test says.
class CallersFormat : public IDWriteTextFormat {
public:
    CallersFormat()
    {
        ON_CALL(*this, GetFontSize()).WillByDefault(Return(20.0f));
        ON_CALL(*this, GetFontWeight()).WillByDefault(Return(DWRITE_FONT_WEIGHT_NORMAL));
        ON_CALL(*this, GetFontStretch()).WillByDefault(Return(DWRITE_FONT_STRETCH_NORMAL));
        ON_CALL(*this, GetIncrementalTabStop()).WillByDefault(Return(80.0f));
        ON_CALL(*this, GetFontFamilyNameLength()).WillByDefault(Return(11u));
        ON_CALL(*this, GetFontFamilyName(_, _)).WillByDefault(Invoke([](WCHAR* name, UINT32 size) {
            std::wstring(sans).copy(name, size);
            name[11] = L'\0';
            return S_OK;
        }));
        ON_CALL(*this, GetLocaleName(_, _)).WillByDefault(Invoke([](WCHAR* name, UINT32) {
            name[0] = L'\0';
            return S_OK;
        }));
    }
    virtual ~CallersFormat() = default;

    MOCK_METHOD(HRESULT, QueryInterface, (REFIID, void**), (override));
    MOCK_METHOD(ULONG, AddRef, (), (override));
    MOCK_METHOD(ULONG, Release, (), (override));
    MOCK_METHOD(HRESULT, SetTextAlignment, (DWRITE_TEXT_ALIGNMENT), (override));
    MOCK_METHOD(HRESULT, SetParagraphAlignment, (DWRITE_PARAGRAPH_ALIGNMENT), (override));
    MOCK_METHOD(HRESULT, SetWordWrapping, (DWRITE_WORD_WRAPPING), (override));
    MOCK_METHOD(HRESULT, SetReadingDirection, (DWRITE_READING_DIRECTION), (override));
    MOCK_METHOD(HRESULT, SetFlowDirection, (DWRITE_FLOW_DIRECTION), (override));
    MOCK_METHOD(HRESULT, SetIncrementalTabStop, (FLOAT), (override));
    MOCK_METHOD(HRESULT, SetTrimming, (const DWRITE_TRIMMING*, IDWriteInlineObject*), (override));
    MOCK_METHOD(HRESULT, SetLineSpacing, (DWRITE_LINE_SPACING_METHOD, FLOAT, FLOAT), (override));
    MOCK_METHOD(DWRITE_TEXT_ALIGNMENT, GetTextAlignment, (), (override));
    MOCK_METHOD(DWRITE_PARAGRAPH_ALIGNMENT, GetParagraphAlignment, (), (override));
    MOCK_METHOD(DWRITE_WORD_WRAPPING, GetWordWrapping, (), (override));
    MOCK_METHOD(DWRITE_READING_DIRECTION, GetReadingDirection, (), (override));
    MOCK_METHOD(DWRITE_FLOW_DIRECTION, GetFlowDirection, (), (override));
    MOCK_METHOD(FLOAT, GetIncrementalTabStop, (), (override));
    MOCK_METHOD(HRESULT, GetTrimming, (DWRITE_TRIMMING*, IDWriteInlineObject**), (override));
    MOCK_METHOD(HRESULT, GetLineSpacing, (DWRITE_LINE_SPACING_METHOD*, FLOAT*, FLOAT*), (override));
    MOCK_METHOD(HRESULT, GetFontCollection, (IDWriteFontCollection**), (override));
    MOCK_METHOD(UINT32, GetFontFamilyNameLength, (), (override));
    MOCK_METHOD(HRESULT, GetFontFamilyName, (WCHAR*, UINT32), (override));
    MOCK_METHOD(DWRITE_FONT_WEIGHT, GetFontWeight, (), (override));
    MOCK_METHOD(DWRITE_FONT_STYLE, GetFontStyle, (), (override));
    MOCK_METHOD(DWRITE_FONT_STRETCH, GetFontStretch, (), (override));
    MOCK_METHOD(FLOAT, GetFontSize, (), (override));
    MOCK_METHOD(UINT32, GetLocaleNameLength, (), (override));
    MOCK_METHOD(HRESULT, GetLocaleName, (WCHAR*, UINT32), (override));
};

class CallersFormats : public Fixture {};

} // namespace

TEST_F(CallersFormats, LayOutTextWithTheSettingsTheyReport)
{
    NiceMock<CallersFormat> format;
    ON_CALL(format, GetTextAlignment()).WillByDefault(Return(DWRITE_TEXT_ALIGNMENT_CENTER));
    const Ref<IDWriteTextLayout> layout = Layout(L"Hello", &format, 200, 50);
    EXPECT_EQ(layout->GetTextAlignment(), DWRITE_TEXT_ALIGNMENT_CENTER);
    EXPECT_NEAR(Metrics(layout.get()).left, (200 - font().Advance("Hello", 20)) / 2, 0.01);
}

TEST_F(CallersFormats, ThatReportValuesNoFormatTakesAreRefused)
{
    struct Case {
        const char* name;
        void (*report)(CallersFormat&);
    };
    const Case cases[] = {
        {"word wrapping", [](CallersFormat& f) { ON_CALL(f, GetWordWrapping()).WillByDefault(Return(DWRITE_WORD_WRAPPING(7))); }},
        {"paragraph alignment",
         [](CallersFormat& f) { ON_CALL(f, GetParagraphAlignment()).WillByDefault(Return(DWRITE_PARAGRAPH_ALIGNMENT(3))); }},
        {"style", [](CallersFormat& f) { ON_CALL(f, GetFontStyle()).WillByDefault(Return(DWRITE_FONT_STYLE(9))); }},
        {"size", [](CallersFormat& f) { ON_CALL(f, GetFontSize()).WillByDefault(Return(0.0f)); }},
        {"size past the largest rendered",
         [](CallersFormat& f) { ON_CALL(f, GetFontSize()).WillByDefault(Return(65536.0f)); }},
        {"tab stop", [](CallersFormat& f) { ON_CALL(f, GetIncrementalTabStop()).WillByDefault(Return(-1.0f)); }},
        {"tab stop past the default at the largest size",
         [](CallersFormat& f) { ON_CALL(f, GetIncrementalTabStop()).WillByDefault(Return(1e9f)); }},
    };
    for (const Case& c : cases) {
        NiceMock<CallersFormat> format;
        c.report(format);
        IDWriteTextLayout* layout = reinterpret_cast<IDWriteTextLayout*>(1);
        EXPECT_EQ(factory->CreateTextLayout(L"a", 1, &format, 10, 10, &layout), E_INVALIDARG) << c.name;
        EXPECT_EQ(layout, nullptr) << c.name;
    }
}
