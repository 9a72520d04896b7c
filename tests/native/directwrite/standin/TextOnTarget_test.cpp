// Text laid out by the native text wrappers and drawn by the native render target, end to end over
// the real stand-ins: the ink lies where the layout's metrics say.
#include "TextCanvas.h"

#include "support/ComApartment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using Implementation::D2D::D2DFactory;
using Implementation::D2D::Math::Matrix;
using Implementation::DirectWrite::DirectWriteFactory;
using Implementation::DirectWrite::TextFormat;
using Implementation::DirectWrite::TextLayout;
using Implementation::WIC::ImagingFactory;
using Testing::TextCanvas;
using Testing::TextPicture;

namespace {

class TextOnTarget : public Testing::ComTest {
protected:
    static constexpr UINT Size = 160;

    ImagingFactory imaging;
    D2DFactory direct2D{D2DFactory::SingleThreaded(), D2DFactory::DebugNone};
    std::unique_ptr<DirectWriteFactory> text{DirectWriteFactory::CreateIsolatedFactory()};
    TextFormat format{Testing::SansFormat(*text)};
    TextLayout hello{Testing::Layout(*text, format, L"Hello", 100.0F, 40.0F)};

    TextCanvas Canvas() const { return TextCanvas(imaging, direct2D, Size, Size); }

    TextPicture DrawnAt(float x, float y, const Matrix<float, 3, 2>* transform = nullptr)
    {
        TextCanvas canvas = Canvas();
        if (transform != nullptr)
            canvas.Target().SetTransform(*transform);
        canvas.Draw(hello, x, y);
        return canvas.Finish();
    }
};

Matrix<float, 3, 2> Affine(float scale, float dx, float dy)
{
    Matrix<float, 3, 2> matrix;
    matrix(0, 0) = scale;
    matrix(1, 1) = scale;
    matrix(2, 0) = dx;
    matrix(2, 1) = dy;
    return matrix;
}

} // namespace

TEST_F(TextOnTarget, HelloAtTenTenIsInkedInsideItsBoxAndItsInkBounds)
{
    DWRITE_TEXT_METRICS metrics{};
    hello.GetMetrics(metrics);
    DWRITE_OVERHANG_METRICS overhang{};
    hello.GetOverhangMetrics(overhang);
    boost::multi_array<DWRITE_LINE_METRICS, 1> lines;
    hello.GetLineMetrics(lines);
    ASSERT_EQ(lines.num_elements(), 1u);
    const std::vector<int> ink = DrawnAt(10.0F, 10.0F).Ink();

    // Inside the layout box at (10, 10).
    EXPECT_GE(ink[0], 10);
    EXPECT_GE(ink[1], 10);
    EXPECT_LE(ink[2], 10 + 100);
    EXPECT_LE(ink[3], 10 + 40);
    // Inside the line: the text's box from the metrics, the glyphs' own from the overhangs.
    EXPECT_GE(ink[0], std::floor(10 + metrics.left - 1));
    EXPECT_LE(ink[2], std::ceil(10 + metrics.left + metrics.width + 1));
    EXPECT_GE(ink[1], std::floor(10 + metrics.top));
    EXPECT_LE(ink[3], std::ceil(10 + metrics.top + metrics.height));
    // The ink box is the overhangs' box, to the pixel that anti-aliasing touches, moved down or up
    // by as much as Direct2D moves the baseline to put it on a whole pixel.
    const double baseline = 10 + metrics.top + lines[0].baseline;
    const double snap = std::round(baseline) - baseline;
    const double inkLeft = 10 - overhang.left;
    const double inkTop = 10 - overhang.top + snap;
    const double inkRight = 10 + 100 + overhang.right;
    const double inkBottom = 10 + 40 + overhang.bottom + snap;
    EXPECT_NEAR(ink[0], inkLeft, 1.0);
    EXPECT_NEAR(ink[1], inkTop, 1.0);
    EXPECT_NEAR(ink[2], inkRight, 1.0);
    EXPECT_NEAR(ink[3], inkBottom, 1.0);
    EXPECT_LT(inkRight - inkLeft, metrics.width + 2);
}

TEST_F(TextOnTarget, ABrushOfOpacityZeroDrawsNothing)
{
    TextCanvas canvas = Canvas();
    canvas.Draw(hello, 10.0F, 10.0F, 0.0F);
    EXPECT_EQ(canvas.Finish().Coverage(), 0.0);
}

TEST_F(TextOnTarget, AliasedTextLeavesNoPartlyCoveredPixel)
{
    const TextPicture smooth = DrawnAt(10.0F, 10.0F);
    TextCanvas canvas = Canvas();
    canvas.Target().SetTextAntialiasMode(D2D1_TEXT_ANTIALIAS_MODE_ALIASED);
    canvas.Draw(hello, 10.0F, 10.0F);
    const TextPicture aliased = canvas.Finish();
    EXPECT_TRUE(smooth.HasPartialPixels());
    EXPECT_FALSE(aliased.HasPartialPixels());
    // The same glyphs, without their edges' shades.
    EXPECT_NEAR(aliased.Coverage(), smooth.Coverage(), 0.2 * smooth.Coverage());
    const std::vector<int> a = aliased.Ink();
    const std::vector<int> s = smooth.Ink();
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(a[i], s[i], 1) << i;
}

TEST_F(TextOnTarget, TheTargetsTransformMovesAndScalesTheText)
{
    const TextPicture plain = DrawnAt(10.0F, 10.0F);
    const std::vector<int> ink = plain.Ink();

    // A whole-pixel translation moves every pixel unchanged, as drawing there would.
    const Matrix<float, 3, 2> moved = Affine(1.0F, 30.0F, 50.0F);
    EXPECT_EQ(DrawnAt(10.0F, 10.0F, &moved), DrawnAt(40.0F, 60.0F));
    const std::vector<int> shifted = DrawnAt(10.0F, 10.0F, &moved).Ink();
    EXPECT_EQ(shifted, (std::vector<int>{ink[0] + 30, ink[1] + 50, ink[2] + 30, ink[3] + 50}));

    // Twice the size about the origin: the origin and the ink box double.
    const Matrix<float, 3, 2> doubled = Affine(2.0F, 0.0F, 0.0F);
    const TextPicture big = DrawnAt(10.0F, 10.0F, &doubled);
    const std::vector<int> grown = big.Ink();
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(grown[i], 2 * ink[i], 2) << i;
    EXPECT_NEAR(big.Coverage(), 4 * plain.Coverage(), 0.1 * 4 * plain.Coverage());
}
