#include "ID2DManagedTextLayoutRenderer.h"

#include <System/GC.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D {

void ID2DManagedTextLayoutRenderer::Dispose()
{
    Dispose(true);
    System::GC::SuppressFinalize(this);
}

void ID2DManagedTextLayoutRenderer::Dispose(bool disposing)
{
    if (disposing)
        System::GC::SuppressFinalize(this);
}

void ID2DManagedTextLayoutRenderer::Finalize() { Dispose(false); }

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
