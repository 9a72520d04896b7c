// D2D::D2DManagedNormalTextLayoutRenderer: draws lines of text in its brush.
#pragma once

#include "AbstractD2DManagedTextLayoutRenderer.h"

#include <memory>

namespace Implementation::D2D {
class TextLayoutRenderer;
}

namespace Nimbrel::Core::Graphics::DirectX::D2D {

class D2DManagedNormalTextLayoutRenderer final : public AbstractD2DManagedTextLayoutRenderer {
public:
    // Internal: used by the library itself, not part of the public API.

    // Takes over the brush and the native renderer.
    D2DManagedNormalTextLayoutRenderer(System::ref<D2DSolidColorBrush> brush,
                                       System::ref<DirectWrite::Types::TextFormatProperties> formatProperties,
                                       System::ref<DirectWrite::Types::TextLayoutProperties> textLayoutProperties,
                                       std::unique_ptr<Implementation::D2D::TextLayoutRenderer> pImplementation);
    ~D2DManagedNormalTextLayoutRenderer() override;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
