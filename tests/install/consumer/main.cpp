// A program built against the installed library.
#include <Nimbrel.Core.Graphics.DirectX.h>

int main()
{
    if (CoInitializeEx(nullptr, COINIT_MULTITHREADED) < 0)
        return 1;
    int status = 0;
    try {
        auto context = System::gcnew<Nimbrel::Core::Graphics::DirectX::D2DGraphicsContext>();
        context->InitializeContext(System::gcnew<Nimbrel::Core::Graphics::DirectX::Types::ExecutionControlContext>());
        context->Dispose();
    } catch (const System::Exception&) {
        status = 2;
    }
    CoUninitialize();
    return status;
}
