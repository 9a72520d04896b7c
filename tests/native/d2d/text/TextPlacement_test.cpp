// The text-line renderers over the drawing and text stand-ins, on the drawn pixels: each line lands
// exactly where the platform itself draws a layout placed by the first line's measured height, and
// a shadow is the text moved by the offset.
#include "native/d2d/ShadowedTextLayoutRenderer.h"
#include "native/d2d/TextLayoutRenderer.h"

#include "support/D2DPlatformTest.h"
#include "support/TextShadow.h"

#include <dwrite.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <list>
#include <string>
#include <vector>

using Implementation::COM::Interface;
using Implementation::D2D::D2DFactory;
using Implementation::D2D::ShadowedTextLayoutRenderer;
using Implementation::D2D::TextLayoutRenderer;
using Implementation::D2D::RenderTargets::RenderTarget;
using Implementation::DirectWrite::DirectWriteFactory;
using Implementation::DirectWrite::TextFormatProperties;
using Implementation::DirectWrite::TextLayoutProperties;
using Implementation::D2D::Math::Point2D;
using Implementation::D2D::Math::Vector2D;
using Testing::Canvas;
using Testing::Picture;
using Testing::Reference;

namespace {

constexpr float FontSize = 20.0F;
constexpr float MaximumWidth = 400.0F;
constexpr float MaximumHeight = 100.0F;

template <class T>
Interface<T> Shared(T* pointer)
{
    Interface<T> shared;
    shared.set(pointer);
    return shared;
}

// The ink's extent in a picture (blue above half), or empty.
struct Ink {
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = -1;
    int bottom = -1;

    bool empty() const { return right < 0; }
    double centreX() const { return (left + right + 1) / 2.0; }
};

Ink InkOf(const Picture& picture, UINT top = 0, UINT bottom = std::numeric_limits<UINT>::max())
{
    Ink ink;
    for (UINT y = top; y < std::min(bottom, picture.height); ++y)
        for (UINT x = 0; x < picture.width; ++x)
            if (picture.At(x, y)[0] > 127) {
                ink.left = std::min(ink.left, static_cast<int>(x));
                ink.right = std::max(ink.right, static_cast<int>(x));
                ink.top = std::min(ink.top, static_cast<int>(y));
                ink.bottom = std::max(ink.bottom, static_cast<int>(y));
            }
    return ink;
}

class TextPlacement : public Testing::D2DPlatformTest {
protected:
    void SetUp() override
    {
        D2DPlatformTest::SetUp();
        factory.SetInterface(Direct2D());
    }

    void TearDown() override
    {
        factory = D2DFactory();
        D2DPlatformTest::TearDown();
    }

    static TextFormatProperties Sans()
    {
        TextFormatProperties properties(L"DejaVu Sans", L"en-us");
        properties.setFontSize(FontSize);
        properties.setParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_NEAR);
        properties.setWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP);
        return properties;
    }

    // The platform's own layout of the text in the same font and paragraph settings.
    Reference<IDWriteTextLayout> PlatformLayout(const std::wstring& text, float maximumWidth = MaximumWidth) const
    {
        IDWriteFactory* platform = dwFactory.Factory().typed_interface();
        Reference<IDWriteTextFormat> format;
        EXPECT_EQ(platform->CreateTextFormat(L"DejaVu Sans", nullptr, DWRITE_FONT_WEIGHT_NORMAL,
                                             DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, FontSize, L"en-us",
                                             format.Receive()),
                  S_OK);
        format->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_NEAR);
        format->SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP);
        Reference<IDWriteTextLayout> layout;
        EXPECT_EQ(platform->CreateTextLayout(text.data(), static_cast<UINT32>(text.size()), format.get(), maximumWidth,
                                             MaximumHeight, layout.Receive()),
                  S_OK);
        return layout;
    }

    DWRITE_TEXT_METRICS PlatformMetrics(const std::wstring& text) const
    {
        DWRITE_TEXT_METRICS metrics{};
        EXPECT_EQ(PlatformLayout(text)->GetMetrics(&metrics), S_OK);
        return metrics;
    }

    // The lines drawn by the platform alone, each at its given position, in white.
    Picture PlatformDrawing(const std::list<std::wstring>& lines, const std::vector<D2D1_POINT_2F>& positions) const
    {
        Canvas canvas = Open(GUID_WICPixelFormat32bppPBGRA, Width, Height);
        auto position = positions.begin();
        for (const std::wstring& line : lines)
            canvas.Target()->DrawTextLayout(*position++, PlatformLayout(line).get(), canvas.White());
        return canvas.Finish();
    }

    TextLayoutProperties Layout(TextLayoutProperties::VerticalFlowDirection flow = TextLayoutProperties::Down) const
    {
        TextLayoutProperties properties(MaximumWidth, MaximumHeight);
        properties.setVerticalFlowDirection(flow);
        return properties;
    }

    static constexpr UINT Width = 240;
    static constexpr UINT Height = 200;

    D2DFactory factory;
    DirectWriteFactory dwFactory{DirectWriteFactory::Isolated};
};

struct PlacementCase {
    const char* name;
    std::list<std::wstring> lines;
    Point2D<float> origin;
    Vector2D<float> correction;
    TextLayoutProperties::VerticalFlowDirection flow;
    // Where each line must stand, from the platform's metrics of the lines.
    std::function<std::vector<D2D1_POINT_2F>(const std::vector<DWRITE_TEXT_METRICS>&)> expected;
};

} // namespace

TEST_F(TextPlacement, EachLineStandsWhereThePlatformDrawsItFromTheFirstLinesHeight)
{
    const std::vector<PlacementCase> cases{
        {"one line at the origin", {L"Hg"}, {30.25F, 40.5F}, {0, 0}, TextLayoutProperties::Down,
         [](const auto&) { return std::vector<D2D1_POINT_2F>{{30.25F, 40.5F}}; }},
        {"centred lines of different widths", {L"H", L"HHHHH", L"HHH"}, {120, 20}, {-0.5F, 0},
         TextLayoutProperties::Down,
         [](const auto& m) {
             const float h = m[0].height;
             return std::vector<D2D1_POINT_2F>{{120 - 0.5F * m[0].width, 20},
                                               {120 - 0.5F * m[1].width, 20 + h},
                                               {120 - 0.5F * m[2].width, 20 + 2 * h}};
         }},
        {"correction y applied once", {L"Hx", L"Hy", L"Hz"}, {20, 80}, {0, -1}, TextLayoutProperties::Down,
         [](const auto& m) {
             const float h = m[0].height;
             return std::vector<D2D1_POINT_2F>{{20, 80 - h}, {20, 80}, {20, 80 + h}};
         }},
        {"upwards", {L"Hx", L"Hy", L"Hz"}, {20, 150}, {0, 0}, TextLayoutProperties::Up,
         [](const auto& m) {
             const float h = m[0].height;
             return std::vector<D2D1_POINT_2F>{{20, 150}, {20, 150 - h}, {20, 150 - 2 * h}};
         }},
        {"an empty line keeps its slot", {L"Hx", L"", L"Hz"}, {20, 10}, {0, 0}, TextLayoutProperties::Down,
         [](const auto& m) {
             const float h = m[0].height;
             return std::vector<D2D1_POINT_2F>{{20, 10}, {20, 10 + h}, {20, 10 + 2 * h}};
         }},
        {"a first line of two lines", {L"Hx\nHy", L"Hz"}, {20, 10}, {0, 0}, TextLayoutProperties::Down,
         [](const auto& m) { return std::vector<D2D1_POINT_2F>{{20, 10}, {20, 10 + m[0].height}}; }},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DWRITE_TEXT_METRICS> metrics;
        for (const std::wstring& line : c.lines)
            metrics.push_back(PlatformMetrics(line));
        const std::vector<D2D1_POINT_2F> positions = c.expected(metrics);

        Canvas canvas = Open(GUID_WICPixelFormat32bppPBGRA, Width, Height);
        {
            TextLayoutRenderer renderer(factory, RenderTarget(Shared(canvas.Target())),
                                        Shared<ID2D1Brush>(canvas.White()), dwFactory, Sans(), Layout(c.flow),
                                        c.correction);
            renderer.DrawTextLines(c.origin, c.lines);
        }
        const Picture drawn = canvas.Finish();
        EXPECT_FALSE(InkOf(drawn).empty());
        EXPECT_TRUE(drawn.bytes == PlatformDrawing(c.lines, positions).bytes);
    }
}

TEST_F(TextPlacement, CentredLinesShareTheirInksCentreAndStandOneLineApart)
{
    Canvas canvas = Open(GUID_WICPixelFormat32bppPBGRA, Width, Height);
    TextLayoutRenderer renderer(factory, RenderTarget(Shared(canvas.Target())), Shared<ID2D1Brush>(canvas.White()),
                                dwFactory, Sans(), Layout(), {-0.5F, 0});
    renderer.DrawTextLines({120, 20}, {L"H", L"HHHHHH", L"HHH"});
    const Picture drawn = canvas.Finish();
    const float h = PlatformMetrics(L"H").height;
    const Ink first = InkOf(drawn, 20, static_cast<UINT>(20 + h));
    for (int i = 0; i < 3; ++i) {
        const Ink line = InkOf(drawn, static_cast<UINT>(20 + i * h), static_cast<UINT>(20 + (i + 1) * h));
        ASSERT_FALSE(line.empty()) << i;
        EXPECT_NEAR(line.centreX(), 120.0, 1.0) << i;
        EXPECT_NEAR(line.top - first.top, i * h, 1.0) << i;
    }
}

TEST_F(TextPlacement, AShadowIsTheTextMovedByTheOffsetWhereverTheTextLeavesItUncovered)
{
    const std::list<std::wstring> lines{L"Shadow", L"text"};
    const Point2D<float> origin(20, 20);
    Canvas plain = Open(GUID_WICPixelFormat32bppPBGRA, Width, Height);
    TextLayoutRenderer(factory, RenderTarget(Shared(plain.Target())), Shared<ID2D1Brush>(plain.White()), dwFactory,
                       Sans(), Layout())
        .DrawTextLines(origin, lines);
    const Picture text = plain.Finish();

    for (const float offset : {3.0F, 0.0F}) {
        SCOPED_TRACE(offset);
        Canvas canvas = Open(GUID_WICPixelFormat32bppPBGRA, Width, Height);
        const Reference<ID2D1SolidColorBrush> grey = MakeBrush(canvas.Target(), {0.5F, 0.5F, 0.5F, 1});
        ShadowedTextLayoutRenderer(factory, RenderTarget(Shared(canvas.Target())), Shared<ID2D1Brush>(canvas.White()),
                                   Shared<ID2D1Brush>(grey.get()), {offset, offset}, dwFactory, Sans(), Layout())
            .DrawTextLines(origin, lines);
        const Picture shadowed = canvas.Finish();
        const UINT d = static_cast<UINT>(offset);
        // White text on black, the shadow brush half grey: ink is the pixel's level.
        const int shadowPixels = Testing::TextShadow::ExpectTextOverItsShadow(
            Width, Height, d, 128, [&](UINT x, UINT y) { return int(text.At(x, y)[0]); },
            [&](UINT x, UINT y) { return int(shadowed.At(x, y)[0]); });
        if (offset == 0)
            EXPECT_EQ(shadowPixels, 0) << "the text covers its shadow";
        else
            EXPECT_GT(shadowPixels, 100);
    }
}

TEST_F(TextPlacement, MeasuringALineWiderThanTheMaximumWidthReportsItUnwrapped)
{
    TextFormatProperties wrapping = Sans();
    wrapping.setWordWrapping(DWRITE_WORD_WRAPPING_WRAP);
    TextLayoutRenderer renderer(factory, RenderTarget(), Interface<ID2D1Brush>(), dwFactory, wrapping,
                                TextLayoutProperties(30.0F, 30.0F));
    DWRITE_TEXT_METRICS measured{};
    renderer.GetTextMetrics(L"wider than thirty", measured);
    EXPECT_EQ(measured.width, PlatformMetrics(L"wider than thirty").width);
    EXPECT_GT(measured.width, 30.0F);
    EXPECT_EQ(measured.lineCount, 1u);
}
