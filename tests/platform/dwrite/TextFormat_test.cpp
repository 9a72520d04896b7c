#include "TextTest.h"

#include <cmath>
#include <limits>

using namespace TextTest;

namespace {

class TextFormat : public Fixture {};

struct FontCase {
    const char* name;
    const WCHAR* family;
    DWRITE_FONT_WEIGHT weight;
    DWRITE_FONT_STYLE style;
    DWRITE_FONT_STRETCH stretch;
    FLOAT size;
    const WCHAR* locale;
    HRESULT expected;
};

constexpr FLOAT nan = std::numeric_limits<FLOAT>::quiet_NaN();
constexpr FLOAT infinity = std::numeric_limits<FLOAT>::infinity();

const FontCase fontCases[] = {
    {"valid", sans, DWRITE_FONT_WEIGHT_BOLD, DWRITE_FONT_STYLE_ITALIC, DWRITE_FONT_STRETCH_CONDENSED, 12, L"en-us", S_OK},
    {"empty family and locale", L"", DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, 12,
     L"", S_OK},
    {"weight 1", sans, DWRITE_FONT_WEIGHT(1), DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, 12, L"", S_OK},
    {"weight 999", sans, DWRITE_FONT_WEIGHT(999), DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, 12, L"", S_OK},
    {"weight 0", sans, DWRITE_FONT_WEIGHT(0), DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, 12, L"", E_INVALIDARG},
    {"weight 1000", sans, DWRITE_FONT_WEIGHT(1000), DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, 12, L"",
     E_INVALIDARG},
    {"style 3", sans, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE(3), DWRITE_FONT_STRETCH_NORMAL, 12, L"", E_INVALIDARG},
    {"stretch undefined", sans, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_UNDEFINED, 12,
     L"", E_INVALIDARG},
    {"stretch 10", sans, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH(10), 12, L"",
     E_INVALIDARG},
    {"size -1", sans, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, -1, L"",
     E_INVALIDARG},
    {"size 0", sans, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, 0, L"", E_INVALIDARG},
    {"size NaN", sans, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, nan, L"",
     E_INVALIDARG},
    {"size infinite", sans, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, infinity, L"",
     E_INVALIDARG},
    {"no family", nullptr, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, 12, L"",
     E_INVALIDARG},
    {"no locale", sans, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, 12, nullptr,
     E_INVALIDARG},
};

} // namespace

TEST_F(TextFormat, CreationChecksTheFont)
{
    for (const FontCase& c : fontCases) {
        IDWriteTextFormat* format = reinterpret_cast<IDWriteTextFormat*>(1);
        EXPECT_EQ(factory->CreateTextFormat(c.family, nullptr, c.weight, c.style, c.stretch, c.size, c.locale, &format),
                  c.expected)
            << c.name;
        EXPECT_EQ(format != nullptr, c.expected == S_OK) << c.name;
        if (format != nullptr)
            format->Release();
    }
}

TEST_F(TextFormat, ReportsItsFontAndDirectWritesParagraphDefaults)
{
    Ref<IDWriteTextFormat> format;
    ASSERT_EQ(factory->CreateTextFormat(sans, nullptr, DWRITE_FONT_WEIGHT_BOLD, DWRITE_FONT_STYLE_ITALIC,
                                        DWRITE_FONT_STRETCH_CONDENSED, 12, L"de-de", format.Receive()),
              S_OK);
    EXPECT_EQ(ReadName([&] { return format->GetFontFamilyNameLength(); },
                       [&](WCHAR* name, UINT32 size) { return format->GetFontFamilyName(name, size); }),
              L"DejaVu Sans");
    EXPECT_EQ(ReadName([&] { return format->GetLocaleNameLength(); },
                       [&](WCHAR* name, UINT32 size) { return format->GetLocaleName(name, size); }),
              L"de-de");
    EXPECT_EQ(format->GetFontWeight(), DWRITE_FONT_WEIGHT_BOLD);
    EXPECT_EQ(format->GetFontStyle(), DWRITE_FONT_STYLE_ITALIC);
    EXPECT_EQ(format->GetFontStretch(), DWRITE_FONT_STRETCH_CONDENSED);
    EXPECT_EQ(format->GetFontSize(), 12.0f);
    EXPECT_EQ(format->GetTextAlignment(), DWRITE_TEXT_ALIGNMENT_LEADING);
    EXPECT_EQ(format->GetParagraphAlignment(), DWRITE_PARAGRAPH_ALIGNMENT_NEAR);
    EXPECT_EQ(format->GetWordWrapping(), DWRITE_WORD_WRAPPING_WRAP);
    EXPECT_EQ(format->GetReadingDirection(), DWRITE_READING_DIRECTION_LEFT_TO_RIGHT);
    EXPECT_EQ(format->GetFlowDirection(), DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM);
    EXPECT_EQ(format->GetIncrementalTabStop(), 48.0f);
    DWRITE_LINE_SPACING_METHOD method = DWRITE_LINE_SPACING_METHOD_UNIFORM;
    FLOAT spacing = -1;
    FLOAT baseline = -1;
    EXPECT_EQ(format->GetLineSpacing(&method, &spacing, &baseline), S_OK);
    EXPECT_EQ(method, DWRITE_LINE_SPACING_METHOD_DEFAULT);
    DWRITE_TRIMMING trimming{DWRITE_TRIMMING_GRANULARITY_WORD, 1, 1};
    Ref<IDWriteInlineObject> sign;
    EXPECT_EQ(format->GetTrimming(&trimming, sign.Receive()), S_OK);
    EXPECT_EQ(trimming.granularity, DWRITE_TRIMMING_GRANULARITY_NONE);
    EXPECT_FALSE(sign);
}

TEST_F(TextFormat, AMissingFamilyIsKeptByName)
{
    const Ref<IDWriteTextFormat> format = Format(20, L"No Such Family Anywhere");
    EXPECT_EQ(ReadName([&] { return format->GetFontFamilyNameLength(); },
                       [&](WCHAR* name, UINT32 size) { return format->GetFontFamilyName(name, size); }),
              L"No Such Family Anywhere");
    const DWRITE_TEXT_METRICS metrics = Metrics(Layout(L"Hello", format.get()).get());
    EXPECT_GT(metrics.width, 0);
    EXPECT_EQ(metrics.lineCount, 1u);
}

TEST_F(TextFormat, NamesNeedRoomForTheirTerminator)
{
    const Ref<IDWriteTextFormat> format = Format();
    WCHAR name[11];
    EXPECT_EQ(format->GetFontFamilyName(name, 11), E_NOT_SUFFICIENT_BUFFER);
    EXPECT_EQ(format->GetFontFamilyName(nullptr, 20), E_INVALIDARG);
}

TEST_F(TextFormat, GettersRefuseAMissingOutPointer)
{
    const Ref<IDWriteTextFormat> format = Format();
    DWRITE_LINE_SPACING_METHOD method{};
    FLOAT value = 0;
    DWRITE_TRIMMING trimming{};
    IDWriteInlineObject* sign = nullptr;
    EXPECT_EQ(format->GetLineSpacing(&method, &value, nullptr), E_INVALIDARG);
    EXPECT_EQ(format->GetTrimming(&trimming, nullptr), E_INVALIDARG);
    EXPECT_EQ(format->GetTrimming(nullptr, &sign), E_INVALIDARG);
    const Ref<IDWriteTextLayout> layout = Layout(L"Hi", format.get());
    EXPECT_EQ(layout->GetFontWeight(0, nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(layout->GetFontFamilyNameLength(0, nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(layout->GetLocaleNameLength(0, nullptr, nullptr), E_INVALIDARG);
}

TEST_F(TextFormat, SettersRefuseValuesOutsideTheirEnumerations)
{
    const Ref<IDWriteTextFormat> format = Format();
    struct Case {
        const char* name;
        HRESULT last;
        HRESULT beyond;
    };
    const Case cases[] = {
        {"text alignment", format->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_JUSTIFIED),
         format->SetTextAlignment(DWRITE_TEXT_ALIGNMENT(4))},
        {"paragraph alignment", format->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER),
         format->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT(3))},
        {"word wrapping", format->SetWordWrapping(DWRITE_WORD_WRAPPING_CHARACTER),
         format->SetWordWrapping(DWRITE_WORD_WRAPPING(5))},
        {"reading direction", format->SetReadingDirection(DWRITE_READING_DIRECTION_BOTTOM_TO_TOP),
         format->SetReadingDirection(DWRITE_READING_DIRECTION(4))},
        {"flow direction", format->SetFlowDirection(DWRITE_FLOW_DIRECTION_RIGHT_TO_LEFT),
         format->SetFlowDirection(DWRITE_FLOW_DIRECTION(4))},
        {"line spacing", format->SetLineSpacing(DWRITE_LINE_SPACING_METHOD_PROPORTIONAL, 1, 0.8f),
         format->SetLineSpacing(DWRITE_LINE_SPACING_METHOD(3), 1, 0.8f)},
        {"negative line spacing", S_OK, format->SetLineSpacing(DWRITE_LINE_SPACING_METHOD_UNIFORM, -1, 0)},
        {"tab stop", format->SetIncrementalTabStop(10), format->SetIncrementalTabStop(0)},
        {"trimming", S_OK, format->SetTrimming(nullptr, nullptr)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.last, S_OK) << c.name;
        EXPECT_EQ(c.beyond, E_INVALIDARG) << c.name;
    }
    DWRITE_TRIMMING beyond{DWRITE_TRIMMING_GRANULARITY(3), 0, 0};
    EXPECT_EQ(format->SetTrimming(&beyond, nullptr), E_INVALIDARG);
    // The refused values left the last accepted ones in place.
    EXPECT_EQ(format->GetTextAlignment(), DWRITE_TEXT_ALIGNMENT_JUSTIFIED);
    EXPECT_EQ(format->GetFlowDirection(), DWRITE_FLOW_DIRECTION_RIGHT_TO_LEFT);
    EXPECT_EQ(format->GetIncrementalTabStop(), 10.0f);
}

TEST_F(TextFormat, TrimmingRoundTripsWithoutKeepingReferences)
{
    const Ref<IDWriteTextFormat> format = Format();
    const DWRITE_TRIMMING set{DWRITE_TRIMMING_GRANULARITY_WORD, L'/', 2};
    EXPECT_EQ(format->SetTrimming(&set, nullptr), S_OK);
    DWRITE_TRIMMING read{};
    Ref<IDWriteInlineObject> sign;
    EXPECT_EQ(format->GetTrimming(&read, sign.Receive()), S_OK);
    EXPECT_EQ(read.granularity, DWRITE_TRIMMING_GRANULARITY_WORD);
    EXPECT_EQ(read.delimiter, UINT32{L'/'});
    EXPECT_EQ(read.delimiterCount, 2u);
    EXPECT_FALSE(sign);
}

TEST_F(TextFormat, UsesTheFactorysCollectionOfInstalledFonts)
{
    Ref<IDWriteFontCollection> system;
    ASSERT_EQ(factory->GetSystemFontCollection(system.Receive(), FALSE), S_OK);
    Ref<IDWriteFontCollection> again;
    ASSERT_EQ(factory->GetSystemFontCollection(again.Receive(), TRUE), S_OK);
    EXPECT_EQ(system.get(), again.get());
    Ref<IDWriteFontCollection> ofFormat;
    EXPECT_EQ(Format()->GetFontCollection(ofFormat.Receive()), S_OK);
    EXPECT_EQ(ofFormat.get(), system.get());

    EXPECT_GT(system->GetFontFamilyCount(), 0u);
    UINT32 index = 0;
    BOOL exists = FALSE;
    EXPECT_EQ(system->FindFamilyName(L"dejavu SANS", &index, &exists), S_OK);
    EXPECT_TRUE(exists);
    EXPECT_LT(index, system->GetFontFamilyCount());
    EXPECT_EQ(system->FindFamilyName(L"No Such Family Anywhere", &index, &exists), S_OK);
    EXPECT_FALSE(exists);
    EXPECT_EQ(index, UINT32(-1));
    EXPECT_EQ(system->FindFamilyName(nullptr, &index, &exists), E_INVALIDARG);
}

TEST_F(TextFormat, DrawsStringsThroughItsTextDrawingSource)
{
    const Ref<IDWriteTextFormat> format = Format();
    Ref<StandIn::ITextDrawingSource> source;
    ASSERT_EQ(format->QueryInterface(StandIn::IID_ITextDrawingSource, reinterpret_cast<void**>(source.Receive())), S_OK);
    Ref<StandIn::ITextDrawing> drawing;
    EXPECT_EQ(source->CreateTextDrawing(L"Hi", 2, 100, 50, drawing.Receive()), S_OK);
    ASSERT_TRUE(drawing);
    Ref<IDWriteTextLayout> layout;
    EXPECT_EQ(drawing->QueryInterface(IID_IDWriteTextLayout, reinterpret_cast<void**>(layout.Receive())), S_OK);
    EXPECT_EQ(layout->GetMaxWidth(), 100.0f);
    EXPECT_EQ(source->CreateTextDrawing(L"Hi", 2, -1, 50, drawing.Receive()), E_INVALIDARG);
    EXPECT_FALSE(drawing);
}
