#include "D2DManagedShadowedTextLayoutRenderer.h"

#include "internal/d2d/Disposal.h"

#include "native/d2d/ShadowedTextLayoutRenderer.h"

namespace Nimbrel::Core::Graphics::DirectX::D2D {

// The base is built first, so a refused format leaves the shadow brush with the caller too.
D2DManagedShadowedTextLayoutRenderer::D2DManagedShadowedTextLayoutRenderer(
    System::ref<D2DSolidColorBrush> brush, System::ref<DirectWrite::Types::TextFormatProperties> formatProperties,
    System::ref<DirectWrite::Types::TextLayoutProperties> textLayoutProperties,
    System::ref<D2DSolidColorBrush> shadowBrush, Types::D2DVector2F shadowOffset,
    std::unique_ptr<Implementation::D2D::ShadowedTextLayoutRenderer> pImplementation)
    : AbstractD2DManagedTextLayoutRenderer(std::move(brush), std::move(formatProperties),
                                           std::move(textLayoutProperties), std::move(pImplementation)),
      m_shadowBrush(std::move(shadowBrush)), m_shadowOffset(shadowOffset)
{
}

D2DManagedShadowedTextLayoutRenderer::~D2DManagedShadowedTextLayoutRenderer() = default;

void D2DManagedShadowedTextLayoutRenderer::set_ShadowOffset(Types::D2DVector2F value)
{
    m_shadowOffset = value;
    static_cast<Implementation::D2D::ShadowedTextLayoutRenderer&>(NativeRenderer())
        .setShadowOffset({value.get_X(), value.get_Y()});
}

void D2DManagedShadowedTextLayoutRenderer::Dispose(bool disposing)
{
    DisposeAndClear(m_shadowBrush);
    AbstractD2DManagedTextLayoutRenderer::Dispose(disposing);
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
