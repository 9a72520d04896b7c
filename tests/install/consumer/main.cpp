// A program built against the installed library with the umbrella header alone: the README's
// example, which draws a line and two lines of text and encodes the bitmap as PNG.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include <cstdint>
#include <initializer_list>

using namespace Nimbrel::Core::Graphics::DirectX;
using System::gcnew;

namespace {

bool IsPng(const System::array<std::uint8_t>& bytes)
{
    constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.get_Length() < static_cast<int>(sizeof signature))
        return false;
    for (int i = 0; i < static_cast<int>(sizeof signature); ++i)
        if (bytes[i] != signature[i])
            return false;
    return true;
}

int Draw()
{
    auto context = gcnew<D2DGraphicsContext>();
    context->InitializeContext(gcnew<Types::ExecutionControlContext>());
    auto bitmap = context->CreateWICBitmap(gcnew<WIC::Types::BitmapProperties>(640u, 480u));
    auto target = context->CreateRenderingContext(bitmap, gcnew<D2D::Types::D2DRenderTargetProperties>());
    auto red = target->CreateSolidColorBrush(gcnew<D2D::Types::D2DColor>(D2D::Types::D2DColor::Code::Red));
    auto style = context->CreateStrokeStyle(gcnew<D2D::Types::D2DStrokeStyleProperties>());
    auto font = gcnew<DirectWrite::Types::TextFormatProperties>(u"DejaVu Sans", u"en-us", 24.0f);
    auto box = gcnew<DirectWrite::Types::TextLayoutProperties>(600.0f, 100.0f);
    auto lines = gcnew<System::array<System::String>>(std::initializer_list<System::String>{u"Hello,", u"world"});
    target->BeginDraw();
    target->DrawLine(D2D::Types::D2DLine2F({10, 10}, {630, 470}), red, style, 3.0f);
    target->DrawText(lines, font, box, red, {320, 200}, {-0.5f, 0.0f});
    const bool drawn = target->EndDraw();
    auto options = gcnew<WIC::Types::BitmapEncodingOptions>();
    options->set_ImageType(WIC::Types::BitmapEncodingOptions::ImageTypeOption::PNG);
    System::ref<System::array<std::uint8_t>> png = context->EncodeBitmapAndExtractBuffer(bitmap, options);
    target->Dispose();
    bitmap->Dispose();
    context->Dispose();
    if (!drawn)
        return 3;
    return IsPng(*png) ? 0 : 4;
}

} // namespace

int main()
{
    if (CoInitializeEx(nullptr, COINIT_MULTITHREADED) < 0)
        return 1;
    int status = 0;
    try {
        status = Draw();
    } catch (const System::Exception&) {
        status = 2;
    }
    CoUninitialize();
    return status;
}
