// Text drawing through the private interfaces the text stand-in implements, with fakes of them.
#include <support/D2DPlatformTest.h>

#include <standin/Object.h>
#include <standin/TextDrawing.h>

#include <dlfcn.h>

#include <limits>
#include <string>

namespace {

using namespace Testing;

// Cairo is the drawing stand-in's own engine, loaded with it; the fake draws with the two functions
// it needs from there.
template <class Function>
Function* CairoFunction(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

// Laid-out text that draws a 10 by 10 square at its origin.
class FakeText final : public StandIn::Object<StandIn::ITextDrawing> {
public:
    HRESULT DrawOnCairo(cairo_t* cr, FLOAT originX, FLOAT originY, BOOL antialiased) override
    {
        static auto* rectangle = CairoFunction<void(cairo_t*, double, double, double, double)>("cairo_rectangle");
        static auto* fill = CairoFunction<void(cairo_t*)>("cairo_fill");
        m_antialiased = antialiased;
        rectangle(cr, originX, originY, 10, 10);
        fill(cr);
        return S_OK;
    }

    BOOL Antialiased() const { return m_antialiased; }

private:
    BOOL m_antialiased = -1;
};

// A text format that lays its strings out as FakeText.
class FakeFormat final : public StandIn::Object<StandIn::ITextDrawingSource> {
public:
    HRESULT CreateTextDrawing(const WCHAR* string, UINT32 length, FLOAT maxWidth, FLOAT maxHeight,
                              StandIn::ITextDrawing** drawing) override
    {
        m_string.assign(string, length);
        m_maxWidth = maxWidth;
        m_maxHeight = maxHeight;
        *drawing = new FakeText;
        return S_OK;
    }

    std::wstring m_string;
    FLOAT m_maxWidth = 0;
    FLOAT m_maxHeight = 0;
};

class Text : public D2DFormatTest {
protected:
    static IDWriteTextLayout* AsLayout(StandIn::ITextDrawing* text) { return reinterpret_cast<IDWriteTextLayout*>(text); }
    static IDWriteTextFormat* AsFormat(StandIn::ITextDrawingSource* format)
    {
        return reinterpret_cast<IDWriteTextFormat*>(format);
    }
};

TEST_P(Text, ALayoutIsDrawnAtItsOriginUnderTheTransformInTheBrush)
{
    Canvas canvas = Open(100, 100);
    const auto text = Reference<FakeText>::Adopt(new FakeText);
    const D2D1_MATRIX_3X2_F moved = D2D1::Matrix3x2F::Translation(10, 0);
    canvas.Target()->SetTransform(&moved);
    canvas.White()->SetOpacity(0.5f);
    canvas.Target()->DrawTextLayout({20, 30}, AsLayout(text.get()), canvas.White());
    const Picture picture = canvas.Finish();
    EXPECT_NEAR(picture.Coverage(), 50, 1);
    EXPECT_NEAR(picture.Coverage(30, 30, 40, 40), 50, 1);
    EXPECT_EQ(text->Antialiased(), TRUE);
}

TEST_P(Text, AliasedTextIsDrawnWithoutAntialiasing)
{
    struct Case {
        D2D1_TEXT_ANTIALIAS_MODE mode;
        BOOL antialiased;
    };
    const Case cases[] = {
        {D2D1_TEXT_ANTIALIAS_MODE_DEFAULT, TRUE},
        {D2D1_TEXT_ANTIALIAS_MODE_CLEARTYPE, TRUE},
        {D2D1_TEXT_ANTIALIAS_MODE_GRAYSCALE, TRUE},
        {D2D1_TEXT_ANTIALIAS_MODE_ALIASED, FALSE},
    };
    for (const Case& c : cases) {
        Canvas canvas = Open(20, 20);
        const auto text = Reference<FakeText>::Adopt(new FakeText);
        canvas.Target()->SetTextAntialiasMode(c.mode);
        canvas.Target()->DrawTextLayout({0, 0}, AsLayout(text.get()), canvas.White());
        canvas.Finish();
        EXPECT_EQ(text->Antialiased(), c.antialiased) << c.mode;
    }
}

TEST_P(Text, DrawTextLaysTheStringOutInItsBoxAndClipsToItOnRequest)
{
    for (const bool clip : {false, true}) {
        Canvas canvas = Open(100, 100);
        const auto format = Reference<FakeFormat>::Adopt(new FakeFormat);
        const D2D1_RECT_F box{40, 50, 45, 58};
        const std::wstring string = L"Text";
        canvas.Target()->DrawText(string.data(), 4, AsFormat(format.get()), &box, canvas.White(),
                                  clip ? D2D1_DRAW_TEXT_OPTIONS_CLIP : D2D1_DRAW_TEXT_OPTIONS_NONE);
        const Picture picture = canvas.Finish();
        EXPECT_EQ(format->m_string, string);
        EXPECT_EQ(format->m_maxWidth, 5.0f);
        EXPECT_EQ(format->m_maxHeight, 8.0f);
        EXPECT_NEAR(picture.Coverage(40, 50, 50, 60), clip ? 40 : 100, 1) << clip;
        EXPECT_NEAR(picture.Coverage(), clip ? 40 : 100, 1) << clip;
    }
}

TEST_P(Text, TextThatIsNotTheTextStandInsIsRefused)
{
    Canvas canvas = Open(20, 20);
    const auto format = Reference<FakeFormat>::Adopt(new FakeFormat);
    // A format is no layout, and a layout no format.
    canvas.Target()->DrawTextLayout({0, 0}, reinterpret_cast<IDWriteTextLayout*>(format.get()), canvas.White());
    EXPECT_EQ(canvas.Target()->EndDraw(), E_INVALIDARG);
    const auto text = Reference<FakeText>::Adopt(new FakeText);
    const D2D1_RECT_F box{0, 0, 10, 10};
    canvas.Target()->BeginDraw();
    canvas.Target()->DrawText(L"x", 1, reinterpret_cast<IDWriteTextFormat*>(text.get()), &box, canvas.White());
    EXPECT_EQ(canvas.Target()->EndDraw(), E_INVALIDARG);
}

// A layout at an origin, or a string in a box, that is not finite draws nothing and is reported at
// EndDraw; the text drawn after it is drawn.
TEST_P(Text, TextAtAPlaceThatIsNotFiniteIsRefused)
{
    constexpr FLOAT NaN = std::numeric_limits<FLOAT>::quiet_NaN();
    constexpr FLOAT Inf = std::numeric_limits<FLOAT>::infinity();
    const auto format = Reference<FakeFormat>::Adopt(new FakeFormat);
    const auto text = Reference<FakeText>::Adopt(new FakeText);
    struct Case {
        const char* name;
        D2D1_POINT_2F origin; // of the layout, or the box's top left corner
        bool layout;
    } const cases[] = {
        {"layout at NaN", {NaN, 10}, true},
        {"layout at infinity", {10, -Inf}, true},
        {"box from NaN", {10, NaN}, false},
        {"box from infinity", {Inf, 10}, false},
    };
    for (const Case& c : cases) {
        Canvas canvas = Open(40, 40);
        ID2D1RenderTarget* target = canvas.Target();
        const D2D1_RECT_F box{c.origin.x, c.origin.y, 20, 20};
        if (c.layout)
            target->DrawTextLayout(c.origin, AsLayout(text.get()), canvas.White());
        else
            target->DrawText(L"x", 1, AsFormat(format.get()), &box, canvas.White());
        target->DrawTextLayout({25, 25}, AsLayout(text.get()), canvas.White());
        EXPECT_EQ(target->EndDraw(), E_INVALIDARG) << c.name;
        const Picture picture = Read(canvas.Bitmap());
        EXPECT_NEAR(picture.Coverage(), 100, 1) << c.name;
        EXPECT_NEAR(picture.Coverage(25, 25, 35, 35), 100, 1) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(BothFormats, Text, testing::ValuesIn(TargetFormats), FormatName);

} // namespace
