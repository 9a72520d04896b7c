// Disposing a held object once: the field is cleared, so a second disposal finds nothing.
#pragma once

#include <System/ref.h>

#include <utility>

namespace Nimbrel::Core::Graphics::DirectX::D2D {

template <class T>
void DisposeAndClear(System::ref<T>& field)
{
    if (!field)
        return;
    System::ref<T> held = std::move(field);
    field = nullptr;
    held->Dispose();
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
