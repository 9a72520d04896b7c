// The largest font size and tab stop the engine renders, and sizes past FreeType's under a transform.
#include "RowName.h"
#include "TextTest.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

using namespace TextTest;

namespace {

// FreeType holds pixels per em in 16 bits and rounds the size, which reaches it in Pango's 1/1024
// pixel and cairo's 1/64, to the nearest pixel: the float 65,535.48828125 is 65,535 pixels per em,
// the next float up, 65,535.4921875, would be 65,536.
constexpr FLOAT largestRendered = 65535.48828125F;
constexpr FLOAT firstUnrendered = 65535.4921875F;

struct SizeCase {
    const char* name;
    FLOAT size;
    bool accepted;
};

const SizeCase sizeCases[] = {
    {"One", 1, true},
    {"Half", 32768, true},
    {"Whole65535", 65535, true},
    {"LargestRendered", largestRendered, true},
    {"FirstUnrendered", firstUnrendered, false},
    {"Whole65536", 65536, false},
    {"TabStopPastInt", 524288, false},
    {"Million", 1e6F, false},
    {"LargestFloat", std::numeric_limits<FLOAT>::max(), false},
};

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.name;
}

class FontSizes : public Fixture, public testing::WithParamInterface<SizeCase> {
protected:
    HRESULT expected() const { return GetParam().accepted ? S_OK : E_INVALIDARG; }
};

} // namespace

TEST_P(FontSizes, AFormatIsMadeOnlyAtASizeTheEngineRenders)
{
    IDWriteTextFormat* format = reinterpret_cast<IDWriteTextFormat*>(1);
    EXPECT_EQ(factory->CreateTextFormat(sans, nullptr, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL,
                                        DWRITE_FONT_STRETCH_NORMAL, GetParam().size, L"en-us", &format),
              expected());
    EXPECT_EQ(format != nullptr, GetParam().accepted);
    if (format != nullptr) {
        EXPECT_EQ(format->GetFontSize(), GetParam().size);
        format->Release();
    }
}

TEST_P(FontSizes, ALayoutRangeTakesOnlyASizeTheEngineRenders)
{
    const Ref<IDWriteTextLayout> layout = Layout(L"Hello");
    EXPECT_EQ(layout->SetFontSize(GetParam().size, DWRITE_TEXT_RANGE{1, 2}), expected());
    FLOAT size = 0;
    EXPECT_EQ(layout->GetFontSize(1, &size, nullptr), S_OK);
    EXPECT_EQ(size, GetParam().accepted ? GetParam().size : 20.0F);
}

INSTANTIATE_TEST_SUITE_P(UpperEnd, FontSizes, testing::ValuesIn(sizeCases), RowName());

namespace {

constexpr wchar_t fullBlock = L'\x2588';
constexpr const char* fullBlockUtf8 = "\xe2\x96\x88";

constexpr int side = 16;

// How many pixels of a small canvas a layout drawn at (x, y) of the transform's space covers fully.
std::size_t OpaquePixels(IDWriteTextLayout* layout, double x, double y, const cairo_matrix_t& transform,
                         bool antialiased = true)
{
    Ref<StandIn::ITextDrawing> drawing;
    EXPECT_EQ(layout->QueryInterface(StandIn::IID_ITextDrawing, reinterpret_cast<void**>(drawing.Receive())), S_OK);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_matrix(cr, &transform);
    EXPECT_EQ(drawing->DrawOnCairo(cr, static_cast<FLOAT>(x), static_cast<FLOAT>(y), antialiased), S_OK);
    cairo_surface_flush(surface);
    std::size_t opaque = 0;
    for (int row = 0; row < side; ++row) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                    row * cairo_image_surface_get_stride(surface));
        for (int column = 0; column < side; ++column)
            opaque += (pixels[column] >> 24) == 0xFF;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return opaque;
}

class LargestSizes : public Fixture, public testing::WithParamInterface<SizeCase> {};

} // namespace

// DejaVu's full block fills its whole cell, across its advance and from above the ascent to below
// the descent. Two blocks apart by a tab: the second starts at the default tab stop, 4 x the size.
TEST_P(LargestSizes, MeasureAndDrawInk)
{
    const FLOAT size = GetParam().size;
    const Ref<IDWriteTextLayout> layout = Layout(std::wstring{fullBlock, L'\t', fullBlock}, Format(size).get(),
                                                 std::numeric_limits<FLOAT>::infinity(),
                                                 std::numeric_limits<FLOAT>::infinity());
    const double advance = font().Advance(fullBlockUtf8, size);
    const double lineHeight = font().LineHeight(size);
    const DWRITE_TEXT_METRICS metrics = Metrics(layout.get());
    EXPECT_NEAR(metrics.width, 4.0 * size + advance, 0.05);
    EXPECT_NEAR(metrics.height, lineHeight, 0.05);
    // A canvas in the middle of each block's cell is covered.
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    const double top = side / 2.0 - lineHeight / 2;
    EXPECT_EQ(OpaquePixels(layout.get(), side / 2.0 - advance / 2, top, identity), std::size_t{side * side});
    EXPECT_EQ(OpaquePixels(layout.get(), side / 2.0 - 4.0 * size - advance / 2, top, identity),
              std::size_t{side * side});
}

INSTANTIATE_TEST_SUITE_P(TopEnd, LargestSizes,
                         testing::Values(SizeCase{"Half", 32768, true}, SizeCase{"Whole65535", 65535, true},
                                         SizeCase{"LargestRendered", largestRendered, true}),
                         RowName());

namespace {

class TabStops : public Fixture {};

} // namespace

// Pango holds a line's positions in 1/1024 pixel in an int: a tab stop is taken as far as the
// default one at the largest size, 4 x 65,535.48828125, where the text after it still measures.
TEST_F(TabStops, AreTakenAsFarAsTheDefaultAtTheLargestSize)
{
    const struct {
        FLOAT tabStop;
        HRESULT expected;
    } cases[] = {{4 * largestRendered, S_OK}, {262142, E_INVALIDARG}, {3e6F, E_INVALIDARG}, {1e9F, E_INVALIDARG}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tabStop);
        const Ref<IDWriteTextLayout> layout = Layout(L"a\tb", Format().get(), std::numeric_limits<FLOAT>::infinity(),
                                                     std::numeric_limits<FLOAT>::infinity());
        EXPECT_EQ(layout->SetIncrementalTabStop(c.tabStop), c.expected);
        if (c.expected == S_OK) {
            EXPECT_NEAR(Metrics(layout.get()).width, c.tabStop + font().Advance("b", 20), 0.05);
        }
    }
}

namespace {

struct TransformCase {
    const char* name;
    FLOAT size;
    double scale;
    double degrees;
    bool antialiased;
};

// Sizes the format renders, drawn under transforms that take cairo past FreeType's pixels per em
// (and one that does not).
const TransformCase transformCases[] = {
    {"Doubled", 40000, 2, 0, true},
    {"DoubledAliased", 40000, 2, 0, false},
    {"RotatedAndEnlarged", 65535, 1.5, 30, true},
    {"Halved", 65535, 0.5, 0, true},
};

void PrintTo(const TransformCase& c, std::ostream* out)
{
    *out << c.name;
}

class TransformedSizes : public Fixture, public testing::WithParamInterface<TransformCase> {};

} // namespace

// The block's cell, centred on the canvas through the transform, covers the canvas.
TEST_P(TransformedSizes, StillDrawInk)
{
    const TransformCase& c = GetParam();
    const Ref<IDWriteTextLayout> layout = Layout(std::wstring{fullBlock}, Format(c.size).get(),
                                                 std::numeric_limits<FLOAT>::infinity(),
                                                 std::numeric_limits<FLOAT>::infinity());
    cairo_matrix_t transform;
    cairo_matrix_init_rotate(&transform, c.degrees * M_PI / 180);
    cairo_matrix_scale(&transform, c.scale, c.scale);
    cairo_matrix_t inverse = transform;
    ASSERT_EQ(cairo_matrix_invert(&inverse), CAIRO_STATUS_SUCCESS);
    double x = side / 2.0;
    double y = side / 2.0;
    cairo_matrix_transform_point(&inverse, &x, &y);
    x -= font().Advance(fullBlockUtf8, c.size) / 2;
    y -= font().LineHeight(c.size) / 2;
    EXPECT_EQ(OpaquePixels(layout.get(), x, y, transform, c.antialiased), std::size_t{side * side});
}

INSTANTIATE_TEST_SUITE_P(PastFreeType, TransformedSizes, testing::ValuesIn(transformCases), RowName());
