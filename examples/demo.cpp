// Demo: makes a bitmap, paints a sample scene into it through a pixel lock and writes the scene in
// every container into the output folder (default out/).
#include <Nimbrel.Core.Graphics.DirectX.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

using namespace Nimbrel::Core::Graphics::DirectX;
using ImageType = WIC::Types::BitmapEncodingOptions::ImageTypeOption;

namespace {

constexpr std::int32_t Width = 320;
constexpr std::int32_t Height = 200;

// A colour wheel over a soft gradient, as premultiplied BGRA.
void PaintScene(std::uint8_t* pixels, std::uint32_t stride)
{
    const double cx = Width / 2.0;
    const double cy = Height / 2.0;
    for (std::int32_t y = 0; y < Height; ++y) {
        std::uint8_t* row = pixels + std::size_t(y) * stride;
        for (std::int32_t x = 0; x < Width; ++x) {
            const double dx = x - cx;
            const double dy = y - cy;
            const double radius = std::sqrt(dx * dx + dy * dy);
            const double angle = std::atan2(dy, dx);
            const bool inWheel = radius < 80.0;
            const auto channel = [&](double phase) {
                const double wheel = 0.5 + 0.5 * std::cos(angle - phase);
                const double background = 0.25 + 0.5 * y / Height;
                return static_cast<std::uint8_t>(255.0 * (inWheel ? wheel : background));
            };
            row[4 * x + 0] = channel(4.18879);
            row[4 * x + 1] = channel(2.09440);
            row[4 * x + 2] = channel(0.0);
            row[4 * x + 3] = 255;
        }
    }
}

void Write(const std::filesystem::path& file, const System::ref<System::array<std::uint8_t>>& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&bytes[0]), bytes->get_Length());
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path output = argc > 1 ? argv[1] : "out";
    std::filesystem::create_directories(output);

    if (CoInitializeEx(nullptr, COINIT_MULTITHREADED) < 0) {
        std::fprintf(stderr, "COM could not be initialised\n");
        return 1;
    }
    int status = 0;
    try {
        auto context = System::gcnew<D2DGraphicsContext>();
        context->InitializeContext(System::gcnew<Types::ExecutionControlContext>());
        std::printf("initialised a graphics context\n");

        auto bitmap = context->CreateWICBitmap(System::gcnew<WIC::Types::BitmapProperties>(std::uint32_t{Width}, std::uint32_t{Height}));
        auto locked = bitmap->WriteLock(WIC::WICBitmap::LockRegion(0, 0, Width, Height));
        PaintScene(static_cast<std::uint8_t*>(locked->Address.ToPointer()), 4 * Width);
        bitmap->ReleaseLock(locked);
        std::printf("painted a %dx%d scene\n", Width, Height);

        const std::pair<ImageType, const char*> containers[] = {
            {ImageType::BMP, "scene.bmp"}, {ImageType::PNG, "scene.png"},   {ImageType::JPEG, "scene.jpg"},
            {ImageType::GIF, "scene.gif"}, {ImageType::TIFF, "scene.tiff"}, {ImageType::JXR, "scene.jxr"},
        };
        for (const auto& [type, name] : containers) {
            auto options = System::gcnew<WIC::Types::BitmapEncodingOptions>();
            options->set_ImageType(type);
            const auto bytes = context->EncodeBitmapAndExtractBuffer(bitmap, options);
            Write(output / name, bytes);
            std::printf("wrote %s (%d bytes)\n", (output / name).c_str(), bytes->get_Length());
        }

        bitmap->Dispose();
        context->Dispose();
    } catch (const System::Exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.get_Message().ToUtf8().c_str());
        status = 1;
    }
    CoUninitialize();
    return status;
}
