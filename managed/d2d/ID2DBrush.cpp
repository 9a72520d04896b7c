#include "ID2DBrush.h"

#include <System/GC.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D {

void ID2DBrush::Dispose()
{
    Dispose(true);
    System::GC::SuppressFinalize(this);
}

void ID2DBrush::Dispose(bool) {}

void ID2DBrush::Finalize() { Dispose(false); }

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
