// The fixture of the tests against the drawing stand-in: the imaging and Direct2D factories, render
// targets over imaging bitmaps and the pixels they drew, measured as coverage.
#pragma once

#include <standin/Reference.h>

#include <d2d1.h>
#include <objbase.h>
#include <wincodec.h>

#include <gtest/gtest.h>

#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

using StandIn::Reference;

constexpr double Pi = std::numbers::pi;

// Edge pixels of curves are sampled and quantised to 8 bits: a curved outline's area comes within
// a few tenths of a percent.
inline double CurveTolerance(double area) { return 1 + area * 0.003; }

// A path of the factory written by `write` into its open sink and closed; every step must succeed.
template <class Write>
Reference<ID2D1PathGeometry> WritePath(ID2D1Factory* factory, Write&& write)
{
    Reference<ID2D1PathGeometry> path;
    EXPECT_EQ(factory->CreatePathGeometry(path.Receive()), S_OK);
    Reference<ID2D1GeometrySink> sink;
    EXPECT_EQ(path->Open(sink.Receive()), S_OK);
    write(sink.get());
    EXPECT_EQ(sink->Close(), S_OK);
    return path;
}

// The pixels of a 32-bit bitmap, read back through CopyPixels.
struct Picture {
    UINT width = 0;
    UINT height = 0;
    std::vector<BYTE> bytes; // B, G, R, A (or unused) per pixel, rows width * 4 bytes apart

    const BYTE* At(UINT x, UINT y) const { return &bytes[(std::size_t{y} * width + x) * 4]; }
    // The blue channel of a pixel, 0 to 1.
    double Blue(UINT x, UINT y) const { return At(x, y)[0] / 255.0; }
    // The sum of the blue channel over a rectangle (all of it by default), in pixels.
    double Coverage() const { return Coverage(0, 0, width, height); }
    double Coverage(UINT left, UINT top, UINT right, UINT bottom) const;
};

// The bitmap's pixels.
Picture Read(IWICBitmap* bitmap);

// A render target over a new bitmap, in a frame begun and cleared to opaque black, and a white
// brush: what is drawn in white shows as coverage.
class Canvas {
public:
    Canvas(Reference<IWICBitmap> bitmap, Reference<ID2D1RenderTarget> target, Reference<ID2D1SolidColorBrush> white)
        : m_bitmap(std::move(bitmap)), m_target(std::move(target)), m_white(std::move(white))
    {
    }

    ID2D1RenderTarget* Target() const { return m_target.get(); }
    ID2D1SolidColorBrush* White() const { return m_white.get(); }
    IWICBitmap* Bitmap() const { return m_bitmap.get(); }
    // Ends the frame (which must succeed) and reads the pixels.
    Picture Finish();

private:
    Reference<IWICBitmap> m_bitmap;
    Reference<ID2D1RenderTarget> m_target;
    Reference<ID2D1SolidColorBrush> m_white;
};

class D2DPlatformTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ID2D1Factory* Direct2D() const { return m_direct2D.get(); }
    IWICImagingFactory* Imaging() const { return m_imaging.get(); }

    Reference<IWICBitmap> MakeBitmap(UINT width, UINT height, REFGUID format) const;
    // A render target over the bitmap with default properties (the creation must succeed).
    Reference<ID2D1RenderTarget> MakeTarget(IWICBitmap* bitmap) const;
    Reference<ID2D1SolidColorBrush> MakeBrush(ID2D1RenderTarget* target, D2D1_COLOR_F color) const;
    Reference<ID2D1StrokeStyle> MakeStyle(const D2D1_STROKE_STYLE_PROPERTIES& properties,
                                          const std::vector<FLOAT>& dashes = {}) const;
    Canvas Open(REFGUID format, UINT width = 200, UINT height = 200) const;
    template <class Write>
    Reference<ID2D1PathGeometry> Path(Write&& write) const
    {
        return WritePath(Direct2D(), std::forward<Write>(write));
    }

private:
    Reference<IWICImagingFactory> m_imaging;
    Reference<ID2D1Factory> m_direct2D;
};

// The two imaging formats a render target draws into.
inline const GUID* const TargetFormats[] = {&GUID_WICPixelFormat32bppPBGRA, &GUID_WICPixelFormat32bppBGR};

// The name a test in one of the TargetFormats carries.
inline std::string FormatName(const testing::TestParamInfo<const GUID*>& info)
{
    static constexpr const char* names[] = {"Pbgra32", "Bgr32"};
    static_assert(std::size(names) == std::size(TargetFormats));
    for (std::size_t i = 0; i < std::size(TargetFormats); ++i)
        if (*TargetFormats[i] == *info.param)
            return names[i];
    return "Format" + std::to_string(info.index);
}

// The fixture of the tests that run once in each of the TargetFormats.
class D2DFormatTest : public D2DPlatformTest, public testing::WithParamInterface<const GUID*> {
protected:
    using D2DPlatformTest::Open;
    // A canvas in the format the test runs in.
    Canvas Open(UINT width = 200, UINT height = 200) const { return Open(*GetParam(), width, height); }
    // The picture of a 10-wide horizontal line from (50, 100) to (150, 100) in the style.
    Picture Line(const D2D1_STROKE_STYLE_PROPERTIES& properties, const std::vector<FLOAT>& dashes = {}) const
    {
        Canvas canvas = Open();
        const auto style = MakeStyle(properties, dashes);
        canvas.Target()->DrawLine({50, 100}, {150, 100}, canvas.White(), 10.0f, style.get());
        return canvas.Finish();
    }
};

} // namespace Testing
