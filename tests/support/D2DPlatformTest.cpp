#include "D2DPlatformTest.h"

namespace Testing {

double Picture::Coverage(UINT left, UINT top, UINT right, UINT bottom) const
{
    double sum = 0.0;
    for (UINT y = top; y < bottom; ++y)
        for (UINT x = left; x < right; ++x)
            sum += Blue(x, y);
    return sum;
}

void D2DPlatformTest::SetUp()
{
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    ASSERT_EQ(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                               reinterpret_cast<void**>(m_imaging.Receive())),
              S_OK);
    ASSERT_EQ(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, IID_ID2D1Factory, nullptr,
                                reinterpret_cast<void**>(m_direct2D.Receive())),
              S_OK);
}

void D2DPlatformTest::TearDown()
{
    m_direct2D = Reference<ID2D1Factory>();
    m_imaging = Reference<IWICImagingFactory>();
    CoUninitialize();
}

Reference<IWICBitmap> D2DPlatformTest::MakeBitmap(UINT width, UINT height, REFGUID format) const
{
    Reference<IWICBitmap> bitmap;
    EXPECT_EQ(Imaging()->CreateBitmap(width, height, format, WICBitmapCacheOnLoad, bitmap.Receive()), S_OK);
    return bitmap;
}

Reference<ID2D1RenderTarget> D2DPlatformTest::MakeTarget(IWICBitmap* bitmap) const
{
    const D2D1_RENDER_TARGET_PROPERTIES properties = D2D1::RenderTargetProperties();
    Reference<ID2D1RenderTarget> target;
    EXPECT_EQ(Direct2D()->CreateWicBitmapRenderTarget(bitmap, &properties, target.Receive()), S_OK);
    return target;
}

Reference<ID2D1SolidColorBrush> D2DPlatformTest::MakeBrush(ID2D1RenderTarget* target, D2D1_COLOR_F color) const
{
    Reference<ID2D1SolidColorBrush> brush;
    EXPECT_EQ(target->CreateSolidColorBrush(&color, nullptr, brush.Receive()), S_OK);
    return brush;
}

Reference<ID2D1StrokeStyle> D2DPlatformTest::MakeStyle(const D2D1_STROKE_STYLE_PROPERTIES& properties,
                                                       const std::vector<FLOAT>& dashes) const
{
    Reference<ID2D1StrokeStyle> style;
    EXPECT_EQ(Direct2D()->CreateStrokeStyle(&properties, dashes.empty() ? nullptr : dashes.data(),
                                            static_cast<UINT32>(dashes.size()), style.Receive()),
              S_OK);
    return style;
}

Picture Read(IWICBitmap* bitmap)
{
    Picture picture;
    EXPECT_EQ(bitmap->GetSize(&picture.width, &picture.height), S_OK);
    picture.bytes.resize(std::size_t{picture.width} * picture.height * 4);
    EXPECT_EQ(bitmap->CopyPixels(nullptr, picture.width * 4, static_cast<UINT>(picture.bytes.size()),
                                 picture.bytes.data()),
              S_OK);
    return picture;
}

Canvas D2DPlatformTest::Open(REFGUID format, UINT width, UINT height) const
{
    Reference<IWICBitmap> bitmap = MakeBitmap(width, height, format);
    Reference<ID2D1RenderTarget> target = MakeTarget(bitmap.get());
    Reference<ID2D1SolidColorBrush> white = MakeBrush(target.get(), {1, 1, 1, 1});
    target->BeginDraw();
    const D2D1_COLOR_F black{0, 0, 0, 1};
    target->Clear(&black);
    return Canvas(std::move(bitmap), std::move(target), std::move(white));
}

Picture Canvas::Finish()
{
    EXPECT_EQ(m_target->EndDraw(), S_OK);
    return Read(m_bitmap.get());
}

} // namespace Testing
