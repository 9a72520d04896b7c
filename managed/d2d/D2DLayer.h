// D2D::D2DLayer: a Direct2D layer made by the render context; it can be sized and disposed.
#pragma once

#include "utility/NativeHandle.h"

#include <System/IDisposable.h>
#include <System/Object.h>
#include <System/Windows/Size.h>
#include <System/ref.h>

#include <memory>

namespace Implementation::D2D::Resources {
class Layer;
}

namespace Nimbrel::Core::Graphics::DirectX::D2D {

class D2DLayer : public System::Object, public System::IDisposable {
public:
    // The layer's size in device-independent units.
    System::Windows::Size get_CurrentSize() const;

    // Releases the native layer; a second call does nothing.
    void Dispose() override;

    // Internal: used by the library itself, not part of the public API.

    // Takes ownership of the native layer.
    explicit D2DLayer(std::unique_ptr<Implementation::D2D::Resources::Layer> layer);
    ~D2DLayer() override;

    // The native layer; NullReferenceException after Dispose.
    Implementation::D2D::Resources::Layer& get_LayerHandle() const;

protected:
    void Finalize() override;

private:
    System::ref<Utility::NativeHandle<Implementation::D2D::Resources::Layer>> m_layerHandle;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
