#include "AbstractD2DManagedTextLayoutRenderer.h"

#include "internal/d2d/Disposal.h"
#include "internal/d2d/TextLines.h"
#include "utility/InteropMarshaller.h"

#include "native/d2d/ID2DTextLayoutRenderer.h"
#include "native/directwrite/TextFormatProperties.h"

#include <System/GC.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D {

using DirectWrite::Types::DWriteTextMetrics;
using DirectWrite::Types::TextFormatProperties;
using DirectWrite::Types::TextLayoutProperties;

AbstractD2DManagedTextLayoutRenderer::AbstractD2DManagedTextLayoutRenderer(
    System::ref<D2DSolidColorBrush> brush, System::ref<TextFormatProperties> textFormatProperties,
    System::ref<TextLayoutProperties> textLayoutProperties,
    std::unique_ptr<Implementation::D2D::ID2DTextLayoutRenderer> pImplementation)
    : m_brush(std::move(brush)), m_textLayoutProperties(std::move(textLayoutProperties)),
      m_textLayoutRenderer(Utility::AdoptNative(std::move(pImplementation)))
{
    try {
        set_TextFormatProperties(std::move(textFormatProperties));
    } catch (...) {
        // An object whose construction fails is never finalised: its native renderer is freed here.
        m_brush = nullptr;
        m_textFormatProperties = nullptr;
        m_textLayoutProperties = nullptr;
        DisposeAndClear(m_textLayoutRenderer);
        ID2DManagedTextLayoutRenderer::Dispose(true);
        throw;
    }
}

AbstractD2DManagedTextLayoutRenderer::~AbstractD2DManagedTextLayoutRenderer() = default;

System::ref<D2DSolidColorBrush> AbstractD2DManagedTextLayoutRenderer::get_Brush() const { return m_brush; }

System::ref<TextFormatProperties> AbstractD2DManagedTextLayoutRenderer::get_TextFormatProperties() const
{
    return m_textFormatProperties;
}

void AbstractD2DManagedTextLayoutRenderer::set_TextFormatProperties(System::ref<TextFormatProperties> value)
{
    m_textFormatProperties = value;
    if (!value)
        return;
    Implementation::DirectWrite::TextFormatProperties properties;
    value->SetNativeFormatProperties(properties);
    NativeRenderer().setTextFormatProperties(properties);
}

System::ref<TextLayoutProperties> AbstractD2DManagedTextLayoutRenderer::get_TextLayoutProperties() const
{
    return m_textLayoutProperties;
}

System::ref<DWriteTextMetrics> AbstractD2DManagedTextLayoutRenderer::GetTextMetrics(System::String text)
{
    DWRITE_TEXT_METRICS metrics{};
    NativeRenderer().GetTextMetrics(Utility::InteropMarshaller::ConvertToStdString(text), metrics);
    return System::gcnew<DWriteTextMetrics>(metrics);
}

void AbstractD2DManagedTextLayoutRenderer::DrawTextLines(System::ref<System::array<System::String>> textLines,
                                                         Types::D2DPoint2F origin, Types::D2DVector2F correctionFactor)
{
    Implementation::D2D::ID2DTextLayoutRenderer& renderer = NativeRenderer();
    m_textLayoutProperties->SetNativeLayoutProperties(renderer.layoutProperties());
    TextLines::Draw(renderer, textLines, origin, correctionFactor);
}

void AbstractD2DManagedTextLayoutRenderer::Dispose(bool disposing)
{
    m_textFormatProperties = nullptr;
    m_textLayoutProperties = nullptr;
    DisposeAndClear(m_textLayoutRenderer);
    DisposeAndClear(m_brush);
    ID2DManagedTextLayoutRenderer::Dispose(disposing);
}

Implementation::D2D::ID2DTextLayoutRenderer& AbstractD2DManagedTextLayoutRenderer::NativeRenderer() const
{
    return m_textLayoutRenderer->get_Handle();
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
