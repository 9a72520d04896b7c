// Demo: creates, initialises and disposes a graphics context and says what it did.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include <cstdio>
#include <filesystem>

using namespace Nimbrel::Core::Graphics::DirectX;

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
        std::printf("created a graphics context\n");
        context->InitializeContext(System::gcnew<Types::ExecutionControlContext>());
        std::printf("initialised it: Direct2D, imaging and DirectWrite factories are ready\n");
        context->Dispose();
        std::printf("disposed it: every factory released\n");
    } catch (const System::Exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.get_Message().ToUtf8().c_str());
        status = 1;
    }
    CoUninitialize();
    return status;
}
