// A program built against the installed library, with the umbrella header alone.
#include <Nimbrel.Core.Graphics.DirectX.h>

using namespace Nimbrel::Core::Graphics::DirectX;

int main()
{
    if (CoInitializeEx(nullptr, COINIT_MULTITHREADED) < 0)
        return 1;
    int status = 0;
    try {
        auto context = System::gcnew<D2DGraphicsContext>();
        context->InitializeContext(System::gcnew<Types::ExecutionControlContext>());
        const auto format = WIC::Types::PixelFormat::CreateFormat(System::Windows::Media::PixelFormats::Pbgra32);
        auto bitmap = context->CreateWICBitmap(System::gcnew<WIC::Types::BitmapProperties>(2u, 2u, format));
        bitmap->Dispose();
        context->Dispose();
    } catch (const System::Exception&) {
        status = 2;
    }
    CoUninitialize();
    return status;
}
