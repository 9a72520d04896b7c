// Direct2D bitmaps: formats, copies from memory, bitmaps and targets, sharing and drawing.
#include <support/D2DPlatformTest.h>

#include <cstring>

namespace {

using namespace Testing;

const D2D1_BITMAP_PROPERTIES Premultiplied =
    D2D1::BitmapProperties(D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED));

class Bitmaps : public D2DFormatTest {
protected:
    void SetUp() override
    {
        D2DPlatformTest::SetUp();
        m_target = MakeTarget(MakeBitmap(8, 8, GUID_WICPixelFormat32bppPBGRA).get());
    }
    void TearDown() override
    {
        m_target = Reference<ID2D1RenderTarget>();
        D2DPlatformTest::TearDown();
    }

    ID2D1RenderTarget* Target() const { return m_target.get(); }

    // A bitmap of the pixels (B, G, R, A bytes, rows width * 4 apart).
    Reference<ID2D1Bitmap> FromPixels(ID2D1RenderTarget* target, D2D1_SIZE_U size, const std::vector<BYTE>& pixels) const
    {
        Reference<ID2D1Bitmap> bitmap;
        EXPECT_EQ(target->CreateBitmap(size, pixels.data(), size.width * 4, &Premultiplied, bitmap.Receive()), S_OK);
        return bitmap;
    }

    // The bitmap drawn into a 100 by 100 rectangle of a new canvas.
    Picture Drawn(ID2D1Bitmap* bitmap, D2D1_BITMAP_INTERPOLATION_MODE mode) const
    {
        Canvas canvas = Open(100, 100);
        const D2D1_RECT_F destination{0, 0, 100, 100};
        canvas.Target()->DrawBitmap(bitmap, &destination, 1.0f, mode, nullptr);
        return canvas.Finish();
    }

private:
    Reference<ID2D1RenderTarget> m_target;
};

TEST_F(Bitmaps, AreCreatedInTheFormatsDirect2DSupports)
{
    struct Case {
        D2D1_PIXEL_FORMAT format;
        HRESULT expected;
    };
    const Case cases[] = {
        {{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, S_OK},
        {{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE}, S_OK},
        {{DXGI_FORMAT_R8G8B8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, S_OK},
        {{DXGI_FORMAT_R8G8B8A8_UNORM, D2D1_ALPHA_MODE_IGNORE}, S_OK},
        {{DXGI_FORMAT_A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, S_OK},
        {{DXGI_FORMAT_UNKNOWN, D2D1_ALPHA_MODE_UNKNOWN}, S_OK},
        {{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_STRAIGHT}, D2DERR_UNSUPPORTED_PIXEL_FORMAT},
        {{DXGI_FORMAT_R16G16B16A16_FLOAT, D2D1_ALPHA_MODE_PREMULTIPLIED}, D2DERR_UNSUPPORTED_PIXEL_FORMAT},
    };
    for (const Case& c : cases) {
        const D2D1_BITMAP_PROPERTIES properties = D2D1::BitmapProperties(c.format, 0.0f, 0.0f);
        ID2D1Bitmap* bitmap = reinterpret_cast<ID2D1Bitmap*>(1);
        EXPECT_EQ(Target()->CreateBitmap({4, 4}, nullptr, 0, &properties, &bitmap), c.expected)
            << c.format.format << " " << c.format.alphaMode;
        if (bitmap != nullptr) {
            FLOAT dpiX = 0, dpiY = 0;
            bitmap->GetDpi(&dpiX, &dpiY);
            EXPECT_EQ(dpiX, 96.0f);
            bitmap->Release();
        }
    }
    Reference<ID2D1Bitmap> bitmap;
    EXPECT_EQ(Target()->CreateBitmap({16385, 1}, nullptr, 0, &Premultiplied, bitmap.Receive()),
              D2DERR_MAX_TEXTURE_SIZE_EXCEEDED);
}

TEST_F(Bitmaps, CopyFromMemoryReadsExactlyTheRowsOfTheBitmapOrRectangle)
{
    constexpr UINT32 Pitch = 32;
    Reference<ID2D1Bitmap> bitmap;
    ASSERT_EQ(Target()->CreateBitmap({5, 3}, nullptr, 0, &Premultiplied, bitmap.Receive()), S_OK);
    // The last row ends with its last pixel: (3 - 1) * 32 + 5 * 4 bytes and not one more.
    std::vector<BYTE> whole(2 * Pitch + 5 * 4);
    for (std::size_t i = 0; i < whole.size(); ++i)
        whole[i] = static_cast<BYTE>(i);
    EXPECT_EQ(bitmap->CopyFromMemory(nullptr, whole.data(), Pitch), S_OK);
    std::vector<BYTE> rectangle(1 * Pitch + 2 * 4, 0xff);
    const D2D1_RECT_U rect{1, 1, 3, 3};
    EXPECT_EQ(bitmap->CopyFromMemory(&rect, rectangle.data(), Pitch), S_OK);
    const D2D1_RECT_U outside{4, 0, 6, 1};
    EXPECT_EQ(bitmap->CopyFromMemory(&outside, rectangle.data(), Pitch), E_INVALIDARG);
    EXPECT_EQ(bitmap->CopyFromMemory(nullptr, nullptr, Pitch), E_INVALIDARG);

    // Drawn at its size onto zeroed pixels, the bitmap shows the bytes it was given.
    const auto wic = MakeBitmap(5, 3, GUID_WICPixelFormat32bppPBGRA);
    const auto target = MakeTarget(wic.get());
    target->BeginDraw();
    target->DrawBitmap(bitmap.get(), nullptr, 1.0f, D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR, nullptr);
    ASSERT_EQ(target->EndDraw(), S_OK);
    const Picture picture = Read(wic.get());
    for (UINT y = 0; y < 3; ++y) {
        for (UINT x = 0; x < 5; ++x) {
            const bool replaced = y >= 1 && x >= 1 && x < 3;
            for (UINT channel = 0; channel < 4; ++channel)
                ASSERT_EQ(picture.At(x, y)[channel], replaced ? 0xff : whole[y * Pitch + x * 4 + channel]) << x << y;
        }
    }
}

TEST_F(Bitmaps, CopyFromBitmapRefusesWhatDoesNotFitAndCopiesOverlapsWithinOneBitmap)
{
    // Blue values 10, 20, 30 in a row; copying the first two one pixel right gives 10, 10, 20.
    const std::vector<BYTE> pixels{10, 0, 0, 255, 20, 0, 0, 255, 30, 0, 0, 255};
    const auto bitmap = FromPixels(Target(), {3, 1}, pixels);
    const D2D1_RECT_U firstTwo{0, 0, 2, 1};
    const D2D1_POINT_2U right{1, 0};
    const D2D1_POINT_2U tooFarRight{2, 0};
    const D2D1_RECT_U beyond{2, 0, 4, 1};
    EXPECT_EQ(bitmap->CopyFromBitmap(nullptr, nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(bitmap->CopyFromBitmap(&tooFarRight, bitmap.get(), &firstTwo), E_INVALIDARG);
    EXPECT_EQ(bitmap->CopyFromBitmap(nullptr, bitmap.get(), &beyond), E_INVALIDARG);
    EXPECT_EQ(bitmap->CopyFromRenderTarget(nullptr, nullptr, nullptr), E_INVALIDARG);
    const D2D1_BITMAP_PROPERTIES rgba =
        D2D1::BitmapProperties(D2D1::PixelFormat(DXGI_FORMAT_R8G8B8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED));
    Reference<ID2D1Bitmap> other;
    ASSERT_EQ(Target()->CreateBitmap({3, 1}, nullptr, 0, &rgba, other.Receive()), S_OK);
    EXPECT_EQ(bitmap->CopyFromBitmap(nullptr, other.get(), nullptr), D2DERR_UNSUPPORTED_PIXEL_FORMAT);
    EXPECT_EQ(bitmap->CopyFromBitmap(&right, bitmap.get(), &firstTwo), S_OK);

    const auto wic = MakeBitmap(3, 1, GUID_WICPixelFormat32bppPBGRA);
    const auto target = MakeTarget(wic.get());
    target->BeginDraw();
    target->DrawBitmap(bitmap.get(), nullptr, 1.0f, D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR, nullptr);
    ASSERT_EQ(target->EndDraw(), S_OK);
    const Picture picture = Read(wic.get());
    EXPECT_EQ(picture.At(0, 0)[0], 10);
    EXPECT_EQ(picture.At(1, 0)[0], 10);
    EXPECT_EQ(picture.At(2, 0)[0], 20);
}

TEST_P(Bitmaps, DrawnWithNearestNeighbourATwoByTwoBitmapGivesFourFlatQuadrants)
{
    // Blue values 0, 85 / 170, 255 in reading order; every pixel opaque.
    const std::vector<BYTE> pixels{0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255, 255, 255, 255, 255};
    const auto bitmap = FromPixels(Target(), {2, 2}, pixels);
    const Picture picture = Drawn(bitmap.get(), D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR);
    const double quadrants[2][2] = {{0, 85}, {170, 255}};
    for (UINT y = 0; y < 100; ++y)
        for (UINT x = 0; x < 100; ++x)
            ASSERT_EQ(picture.At(x, y)[0], quadrants[y / 50][x / 50]) << x << ", " << y;
}

TEST_P(Bitmaps, DrawnWithLinearFilteringATwoByTwoBitmapGivesASmoothRamp)
{
    // Black on the left, white on the right: flat up to the pixel centres at 25 and 75, a ramp between.
    const std::vector<BYTE> pixels{0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255};
    const auto bitmap = FromPixels(Target(), {2, 2}, pixels);
    const Picture picture = Drawn(bitmap.get(), D2D1_BITMAP_INTERPOLATION_MODE_LINEAR);
    EXPECT_NEAR(picture.Blue(10, 50), 0.0, 0.01);
    EXPECT_NEAR(picture.Blue(90, 50), 1.0, 0.01);
    for (UINT x = 26; x < 75; ++x) {
        EXPECT_NEAR(picture.Blue(x, 50), (x + 0.5 - 25) / 50, 0.02) << x;
        EXPECT_GE(picture.Blue(x, 50), picture.Blue(x - 1, 50)) << x;
    }
}

TEST_P(Bitmaps, AreDrawnAtTheirOpacity)
{
    const std::vector<BYTE> pixels(4 * 4 * 4, 255);
    const auto bitmap = FromPixels(Target(), {4, 4}, pixels);
    Canvas canvas = Open(20, 20);
    const D2D1_RECT_F destination{0, 0, 10, 10};
    canvas.Target()->DrawBitmap(bitmap.get(), &destination, 0.5f, D2D1_BITMAP_INTERPOLATION_MODE_LINEAR, nullptr);
    const Picture picture = canvas.Finish();
    EXPECT_NEAR(picture.Coverage(), 50, 1);
}

TEST_F(Bitmaps, RedGreenBlueAlphaBitmapsAreDrawnInTheirOwnChannelOrder)
{
    const BYTE red[] = {255, 0, 0, 255};
    const D2D1_BITMAP_PROPERTIES rgba =
        D2D1::BitmapProperties(D2D1::PixelFormat(DXGI_FORMAT_R8G8B8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED));
    Reference<ID2D1Bitmap> bitmap;
    ASSERT_EQ(Target()->CreateBitmap({1, 1}, red, 4, &rgba, bitmap.Receive()), S_OK);
    const auto wic = MakeBitmap(2, 2, GUID_WICPixelFormat32bppPBGRA);
    const auto target = MakeTarget(wic.get());
    target->BeginDraw();
    const D2D1_RECT_F destination{0, 0, 2, 2};
    target->DrawBitmap(bitmap.get(), &destination, 1.0f, D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR, nullptr);
    ASSERT_EQ(target->EndDraw(), S_OK);
    const Picture picture = Read(wic.get());
    const BYTE* pixel = picture.At(1, 1);
    EXPECT_EQ(pixel[0], 0);
    EXPECT_EQ(pixel[2], 255);
    EXPECT_EQ(pixel[3], 255);
}

TEST_F(Bitmaps, FromImagingBitmapsTakeTheirPixelsInFormatsDirect2DReads)
{
    const auto source = MakeBitmap(3, 2, GUID_WICPixelFormat32bppPBGRA);
    {
        Reference<IWICBitmapLock> lock;
        ASSERT_EQ(source->Lock(nullptr, WICBitmapLockWrite, lock.Receive()), S_OK);
        UINT size = 0;
        BYTE* data = nullptr;
        ASSERT_EQ(lock->GetDataPointer(&size, &data), S_OK);
        std::memset(data, 0x80, size);
    }
    Reference<ID2D1Bitmap> bitmap;
    ASSERT_EQ(Target()->CreateBitmapFromWicBitmap(source.get(), nullptr, bitmap.Receive()), S_OK);
    EXPECT_EQ(bitmap->GetPixelSize().width, 3u);
    EXPECT_EQ(bitmap->GetPixelFormat().alphaMode, D2D1_ALPHA_MODE_PREMULTIPLIED);

    const D2D1_BITMAP_PROPERTIES ignoring =
        D2D1::BitmapProperties(D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE));
    EXPECT_EQ(Target()->CreateBitmapFromWicBitmap(source.get(), &ignoring, bitmap.Receive()),
              D2DERR_UNSUPPORTED_PIXEL_FORMAT);
    const auto gray = MakeBitmap(3, 2, GUID_WICPixelFormat8bppGray);
    EXPECT_EQ(Target()->CreateBitmapFromWicBitmap(gray.get(), nullptr, bitmap.Receive()),
              D2DERR_UNSUPPORTED_PIXEL_FORMAT);
}

TEST_F(Bitmaps, SharedBitmapsShareThePixels)
{
    const std::vector<BYTE> pixels(2 * 2 * 4, 0);
    const auto bitmap = FromPixels(Target(), {2, 2}, pixels);
    Reference<ID2D1Bitmap> shared;
    ASSERT_EQ(Target()->CreateSharedBitmap(IID_ID2D1Bitmap, bitmap.get(), nullptr, shared.Receive()), S_OK);
    const std::vector<BYTE> white(2 * 2 * 4, 255);
    EXPECT_EQ(bitmap->CopyFromMemory(nullptr, white.data(), 8), S_OK);
    Reference<ID2D1Bitmap> copy;
    ASSERT_EQ(Target()->CreateBitmap({2, 2}, nullptr, 0, &Premultiplied, copy.Receive()), S_OK);
    EXPECT_EQ(copy->CopyFromBitmap(nullptr, shared.get(), nullptr), S_OK);

    // A WIC lock's memory lasts as long as the bitmap made over it.
    const auto wic = MakeBitmap(2, 2, GUID_WICPixelFormat32bppPBGRA);
    Reference<IWICBitmapLock> lock;
    ASSERT_EQ(wic->Lock(nullptr, WICBitmapLockWrite, lock.Receive()), S_OK);
    ASSERT_EQ(Target()->CreateSharedBitmap(IID_IWICBitmapLock, lock.get(), nullptr, shared.Receive()), S_OK);
    lock = Reference<IWICBitmapLock>();
    EXPECT_EQ(shared->CopyFromMemory(nullptr, white.data(), 8), S_OK);
    EXPECT_EQ(wic->Lock(nullptr, WICBitmapLockRead, lock.Receive()), WINCODEC_ERR_ALREADYLOCKED);
    shared = Reference<ID2D1Bitmap>();
    ASSERT_EQ(wic->Lock(nullptr, WICBitmapLockRead, lock.Receive()), S_OK);
    UINT size = 0;
    BYTE* data = nullptr;
    ASSERT_EQ(lock->GetDataPointer(&size, &data), S_OK);
    EXPECT_EQ(data[0], 255);
    EXPECT_EQ(Target()->CreateSharedBitmap(IID_IUnknown, bitmap.get(), nullptr, shared.Receive()), E_NOINTERFACE);
}

TEST_F(Bitmaps, CompatibleTargetsDrawIntoTheirOwnBitmap)
{
    Reference<ID2D1BitmapRenderTarget> compatible;
    const D2D1_SIZE_F size{10, 10};
    ASSERT_EQ(Target()->CreateCompatibleRenderTarget(&size, nullptr, nullptr, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE,
                                                     compatible.Receive()),
              S_OK);
    EXPECT_EQ(compatible->GetPixelSize().width, 10u);
    const auto white = MakeBrush(compatible.get(), {1, 1, 1, 1});
    compatible->BeginDraw();
    const D2D1_RECT_F left{0, 0, 5, 10};
    compatible->FillRectangle(&left, white.get());
    EXPECT_EQ(compatible->EndDraw(), S_OK);
    Reference<ID2D1Bitmap> drawn;
    ASSERT_EQ(compatible->GetBitmap(drawn.Receive()), S_OK);

    const auto bitmap = MakeBitmap(10, 10, GUID_WICPixelFormat32bppPBGRA);
    const auto target = MakeTarget(bitmap.get());
    target->BeginDraw();
    target->DrawBitmap(drawn.get(), nullptr, 1.0f, D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR, nullptr);
    EXPECT_EQ(target->EndDraw(), S_OK);
    const Picture picture = Read(bitmap.get());
    EXPECT_DOUBLE_EQ(picture.Coverage(), 50);
    EXPECT_DOUBLE_EQ(picture.Coverage(0, 0, 5, 10), 50);

    const D2D1_PIXEL_FORMAT a8{DXGI_FORMAT_A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED};
    EXPECT_EQ(Target()->CreateCompatibleRenderTarget(&size, nullptr, &a8, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE,
                                                     compatible.Receive()),
              D2DERR_UNSUPPORTED_PIXEL_FORMAT);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, Bitmaps, testing::ValuesIn(TargetFormats), FormatName);

} // namespace
