#include "ID2DGraphicsContext.h"

#include <System/GC.h>

namespace Nimbrel::Core::Graphics::DirectX {

void ID2DGraphicsContext::Dispose()
{
    Dispose(true);
    System::GC::SuppressFinalize(this);
}

void ID2DGraphicsContext::Dispose(bool) {}

void ID2DGraphicsContext::Finalize() { Dispose(false); }

} // namespace Nimbrel::Core::Graphics::DirectX
