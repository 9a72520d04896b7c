#include "D2DLayer.h"

#include "native/d2d/resources/Layer.h"

#include "internal/d2d/Disposal.h"

#include <System/GC.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D {

using Implementation::D2D::Resources::Layer;

D2DLayer::D2DLayer(std::unique_ptr<Layer> layer) : m_layerHandle(Utility::AdoptNative(std::move(layer))) {}

D2DLayer::~D2DLayer() = default;

System::Windows::Size D2DLayer::get_CurrentSize() const
{
    const auto size = get_LayerHandle().GetSize();
    return {size.width(), size.height()};
}

Layer& D2DLayer::get_LayerHandle() const { return m_layerHandle->get_Handle(); }

void D2DLayer::Dispose()
{
    DisposeAndClear(m_layerHandle);
    System::GC::SuppressFinalize(this);
}

void D2DLayer::Finalize() { DisposeAndClear(m_layerHandle); }

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
