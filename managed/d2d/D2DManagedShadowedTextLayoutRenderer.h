// D2D::D2DManagedShadowedTextLayoutRenderer: draws lines of text in its brush, each over its shadow
// in the shadow brush at the shadow offset.
#pragma once

#include "AbstractD2DManagedTextLayoutRenderer.h"

#include <memory>

namespace Implementation::D2D {
class ShadowedTextLayoutRenderer;
}

namespace Nimbrel::Core::Graphics::DirectX::D2D {

class D2DManagedShadowedTextLayoutRenderer final : public AbstractD2DManagedTextLayoutRenderer {
public:
    using AbstractD2DManagedTextLayoutRenderer::Dispose;

    // The shadow brush given at creation, owned by the renderer.
    System::ref<D2DSolidColorBrush> get_ShadowBrush() const { return m_shadowBrush; }
    Types::D2DVector2F get_ShadowOffset() const { return m_shadowOffset; }
    // Moves the shadows of later draws; NullReferenceException after Dispose.
    void set_ShadowOffset(Types::D2DVector2F value);

    // Internal: used by the library itself, not part of the public API.

    // Takes over both brushes and the native renderer.
    D2DManagedShadowedTextLayoutRenderer(
        System::ref<D2DSolidColorBrush> brush, System::ref<DirectWrite::Types::TextFormatProperties> formatProperties,
        System::ref<DirectWrite::Types::TextLayoutProperties> textLayoutProperties,
        System::ref<D2DSolidColorBrush> shadowBrush, Types::D2DVector2F shadowOffset,
        std::unique_ptr<Implementation::D2D::ShadowedTextLayoutRenderer> pImplementation);
    ~D2DManagedShadowedTextLayoutRenderer() override;

protected:
    // Disposes the shadow brush, then the rest.
    void Dispose(bool disposing) override;

private:
    System::ref<D2DSolidColorBrush> m_shadowBrush;
    Types::D2DVector2F m_shadowOffset;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
