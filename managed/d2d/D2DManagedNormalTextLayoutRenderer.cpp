#include "D2DManagedNormalTextLayoutRenderer.h"

#include "native/d2d/TextLayoutRenderer.h"

namespace Nimbrel::Core::Graphics::DirectX::D2D {

D2DManagedNormalTextLayoutRenderer::D2DManagedNormalTextLayoutRenderer(
    System::ref<D2DSolidColorBrush> brush, System::ref<DirectWrite::Types::TextFormatProperties> formatProperties,
    System::ref<DirectWrite::Types::TextLayoutProperties> textLayoutProperties,
    std::unique_ptr<Implementation::D2D::TextLayoutRenderer> pImplementation)
    : AbstractD2DManagedTextLayoutRenderer(std::move(brush), std::move(formatProperties),
                                           std::move(textLayoutProperties), std::move(pImplementation))
{
}

D2DManagedNormalTextLayoutRenderer::~D2DManagedNormalTextLayoutRenderer() = default;

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
