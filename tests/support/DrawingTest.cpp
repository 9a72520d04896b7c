#include "support/DrawingTest.h"

#include <standin/Diagnostics.h>

#include <algorithm>
#include <ostream>
#include <span>

namespace DrawingTesting {

namespace {

constexpr std::uint8_t HalfInked = 128;

} // namespace

std::ostream& operator<<(std::ostream& stream, const Box& box)
{
    return stream << '(' << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom << ')';
}

double InkedArea(const RgbaImage& image)
{
    double area = 0;
    for (std::uint32_t y = 0; y < image.height; ++y)
        for (std::uint32_t x = 0; x < image.width; ++x)
            area += (255 - image.At(x, y)[0]) / 255.0;
    return area;
}

Box InkedBox(const RgbaImage& image)
{
    Box box{image.width, image.height, 0, 0};
    for (std::uint32_t y = 0; y < image.height; ++y)
        for (std::uint32_t x = 0; x < image.width; ++x)
            if (image.At(x, y)[0] < HalfInked)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
    return box.right == 0 ? Box{} : box;
}

void DrawingTest::SetUp()
{
    context = System::gcnew<D2DGraphicsContext>();
    context->InitializeContext(System::gcnew<Types::ExecutionControlContext>());
    bitmap = context->CreateWICBitmap(System::gcnew<WIC::Types::BitmapProperties>(Side, Side));
    target = context->CreateRenderingContext(bitmap, System::gcnew<D2D::Types::D2DRenderTargetProperties>());
    black = Brush(D2DColor::Code::Black);
}

void DrawingTest::TearDown()
{
    black->Dispose();
    target->Dispose();
    bitmap->Dispose();
    context->Dispose();
    black = nullptr;
    target = nullptr;
    bitmap = nullptr;
    context = nullptr;
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 0u);
}

System::ref<D2D::D2DSolidColorBrush> DrawingTest::Brush(D2DColor::Code code) const
{
    return target->CreateSolidColorBrush(System::gcnew<D2DColor>(code));
}

System::ref<D2D::D2DStrokeStyle> DrawingTest::Style(D2DStrokeStyleProperties::CapStyle cap) const
{
    auto properties = System::gcnew<D2DStrokeStyleProperties>();
    properties->set_StartCapStyle(cap);
    properties->set_EndCapStyle(cap);
    return context->CreateStrokeStyle(properties);
}

void DrawingTest::Draw(const std::function<void()>& drawing)
{
    target->BeginDraw();
    target->Clear(System::gcnew<D2DColor>(D2DColor::Code::White));
    drawing();
    ASSERT_TRUE(target->EndDraw());
}

RgbaImage DrawingTest::Locked() const
{
    auto lock = bitmap->ReadLock(WIC::WICBitmap::LockRegion(0, 0, Side, Side));
    const auto* bytes = static_cast<const std::uint8_t*>(lock->Address.ToPointer());
    const std::uint32_t stride = (lock->Length - Side * 4) / (Side - 1);
    RgbaImage image{Side, Side, std::vector<std::uint8_t>(std::size_t{Side} * Side * 4)};
    for (std::uint32_t y = 0; y < Side; ++y)
        for (std::uint32_t x = 0; x < Side; ++x) {
            const std::uint8_t* bgra = bytes + std::size_t{y} * stride + std::size_t{x} * 4;
            std::uint8_t* rgba = image.rgba.data() + (std::size_t{y} * Side + x) * 4;
            rgba[0] = bgra[2];
            rgba[1] = bgra[1];
            rgba[2] = bgra[0];
            rgba[3] = bgra[3];
        }
    bitmap->ReleaseLock(lock);
    return image;
}

RgbaImage DrawingTest::Decoded() const
{
    auto options = System::gcnew<WIC::Types::BitmapEncodingOptions>();
    options->set_ImageType(WIC::Types::BitmapEncodingOptions::ImageTypeOption::PNG);
    const auto png = context->EncodeBitmapAndExtractBuffer(bitmap, options);
    const auto decoded = Testing::Decoders::DecodePng(std::span<const std::uint8_t>(png->begin(), png->end()));
    EXPECT_TRUE(decoded.has_value());
    return decoded ? decoded->image : RgbaImage{};
}

} // namespace DrawingTesting
