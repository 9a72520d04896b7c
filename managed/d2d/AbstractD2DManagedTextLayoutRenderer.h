// D2D::AbstractD2DManagedTextLayoutRenderer: the managed text renderers' brush, records and native
// renderer.
#pragma once

#include "ID2DManagedTextLayoutRenderer.h"
#include "utility/NativeHandle.h"

#include <memory>

namespace Implementation::D2D {
class ID2DTextLayoutRenderer;
}

namespace Nimbrel::Core::Graphics::DirectX::D2D {

// Owns the brushes and the native renderer; only references the records. Native failures pass
// untranslated; after Dispose the properties return null and the operations raise
// NullReferenceException.
class AbstractD2DManagedTextLayoutRenderer : public ID2DManagedTextLayoutRenderer {
public:
    using ID2DManagedTextLayoutRenderer::Dispose;

    System::ref<D2DSolidColorBrush> get_Brush() const override;
    // The object last assigned.
    System::ref<DirectWrite::Types::TextFormatProperties> get_TextFormatProperties() const final;
    // A non-null record gives the renderer a new text format; later changes to the record take effect
    // only when it is assigned again. Null is stored and changes nothing else.
    void set_TextFormatProperties(System::ref<DirectWrite::Types::TextFormatProperties> value) final;
    // The object given at creation, read again by every DrawTextLines.
    System::ref<DirectWrite::Types::TextLayoutProperties> get_TextLayoutProperties() const override;
    System::ref<DirectWrite::Types::DWriteTextMetrics> GetTextMetrics(System::String text) override;
    void DrawTextLines(System::ref<System::array<System::String>> textLines, Types::D2DPoint2F origin,
                       Types::D2DVector2F correctionFactor) override;

protected:
    // Takes over the brush and the native renderer, then assigns the format record. When that fails,
    // the native renderer is freed at once, the brush stays with the caller and the failure passes on.
    AbstractD2DManagedTextLayoutRenderer(System::ref<D2DSolidColorBrush> brush,
                                         System::ref<DirectWrite::Types::TextFormatProperties> textFormatProperties,
                                         System::ref<DirectWrite::Types::TextLayoutProperties> textLayoutProperties,
                                         std::unique_ptr<Implementation::D2D::ID2DTextLayoutRenderer> pImplementation);
    ~AbstractD2DManagedTextLayoutRenderer() override;

    // Drops the records, then disposes the native renderer and the brush.
    void Dispose(bool disposing) override;

    // NullReferenceException after Dispose.
    Implementation::D2D::ID2DTextLayoutRenderer& NativeRenderer() const;

    System::ref<D2DSolidColorBrush> m_brush;
    System::ref<DirectWrite::Types::TextFormatProperties> m_textFormatProperties;
    System::ref<DirectWrite::Types::TextLayoutProperties> m_textLayoutProperties;
    System::ref<Utility::NativeHandle<Implementation::D2D::ID2DTextLayoutRenderer>> m_textLayoutRenderer;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
