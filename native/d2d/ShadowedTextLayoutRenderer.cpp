#include "ShadowedTextLayoutRenderer.h"

namespace Implementation::D2D {

ShadowedTextLayoutRenderer::ShadowedTextLayoutRenderer(const D2DFactory& d2dFactory,
                                                       const RenderTargets::RenderTarget& renderTarget,
                                                       const COM::Interface<ID2D1Brush>& brush,
                                                       const COM::Interface<ID2D1Brush>& shadowBrush,
                                                       const Math::Vector2D<float>& shadowOffset,
                                                       const DirectWrite::DirectWriteFactory& dwFactory)
    : TextLayoutRenderer_Base(d2dFactory, renderTarget, brush, dwFactory), m_shadowBrush(shadowBrush),
      m_shadowOffset(shadowOffset)
{
}

ShadowedTextLayoutRenderer::ShadowedTextLayoutRenderer(const D2DFactory& d2dFactory,
                                                       const RenderTargets::RenderTarget& renderTarget,
                                                       const COM::Interface<ID2D1Brush>& brush,
                                                       const COM::Interface<ID2D1Brush>& shadowBrush,
                                                       const Math::Vector2D<float>& shadowOffset,
                                                       const DirectWrite::DirectWriteFactory& dwFactory,
                                                       const DirectWrite::TextFormatProperties& dwTextFormat)
    : TextLayoutRenderer_Base(d2dFactory, renderTarget, brush, dwFactory, dwTextFormat), m_shadowBrush(shadowBrush),
      m_shadowOffset(shadowOffset)
{
}

ShadowedTextLayoutRenderer::ShadowedTextLayoutRenderer(const D2DFactory& d2dFactory,
                                                       const RenderTargets::RenderTarget& renderTarget,
                                                       const COM::Interface<ID2D1Brush>& brush,
                                                       const COM::Interface<ID2D1Brush>& shadowBrush,
                                                       const Math::Vector2D<float>& shadowOffset,
                                                       const DirectWrite::DirectWriteFactory& dwFactory,
                                                       const DirectWrite::TextFormatProperties& dwTextFormat,
                                                       const DirectWrite::TextLayoutProperties& layoutPropertiesIn)
    : TextLayoutRenderer_Base(d2dFactory, renderTarget, brush, dwFactory, dwTextFormat, layoutPropertiesIn),
      m_shadowBrush(shadowBrush), m_shadowOffset(shadowOffset)
{
}

ShadowedTextLayoutRenderer::ShadowedTextLayoutRenderer(
    const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
    const COM::Interface<ID2D1Brush>& brush, const COM::Interface<ID2D1Brush>& shadowBrush,
    const Math::Vector2D<float>& shadowOffset, const DirectWrite::DirectWriteFactory& dwFactory,
    const DirectWrite::TextFormatProperties& dwTextFormat, const DirectWrite::TextLayoutProperties& layoutPropertiesIn,
    const Math::Vector2D<float>& correctionIn)
    : TextLayoutRenderer_Base(d2dFactory, renderTarget, brush, dwFactory, dwTextFormat, layoutPropertiesIn,
                              correctionIn),
      m_shadowBrush(shadowBrush), m_shadowOffset(shadowOffset)
{
}

ShadowedTextLayoutRenderer::~ShadowedTextLayoutRenderer() = default;

void ShadowedTextLayoutRenderer::DrawTextLines(const Math::Point2D<float>& startPoint,
                                               const std::list<std::wstring>& textLines)
{
    setOrigin(startPoint);
    DrawTextLines(textLines);
}

void ShadowedTextLayoutRenderer::DrawTextLines(const std::list<std::wstring>& textLines)
{
    StackLines(textLines, [this](const DirectWrite::TextLayout& layout, const Math::Point2D<float>& position) {
        DrawShadowedLayout(layout, position);
        DrawLayout(layout, position, m_brush);
    });
}

void ShadowedTextLayoutRenderer::DrawShadowedLayout(const DirectWrite::TextLayout& layout,
                                                    const Math::Point2D<float>& point)
{
    DrawLayout(layout, point + m_shadowOffset, m_shadowBrush);
}

} // namespace Implementation::D2D
