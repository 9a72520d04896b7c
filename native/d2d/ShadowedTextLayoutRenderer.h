// Implementation::D2D::ShadowedTextLayoutRenderer: draws lines of text in the brush, each over its
// shadow in the shadow brush at the shadow offset.
#pragma once

#include "TextLayoutRenderer_Base.h"

namespace Implementation::D2D {

class ShadowedTextLayoutRenderer : public TextLayoutRenderer_Base {
public:
    // The base's argument lists with the shadow brush and offset after the brush.
    ShadowedTextLayoutRenderer(const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
                               const COM::Interface<ID2D1Brush>& brush, const COM::Interface<ID2D1Brush>& shadowBrush,
                               const Math::Vector2D<float>& shadowOffset,
                               const DirectWrite::DirectWriteFactory& dwFactory);
    ShadowedTextLayoutRenderer(const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
                               const COM::Interface<ID2D1Brush>& brush, const COM::Interface<ID2D1Brush>& shadowBrush,
                               const Math::Vector2D<float>& shadowOffset,
                               const DirectWrite::DirectWriteFactory& dwFactory,
                               const DirectWrite::TextFormatProperties& dwTextFormat);
    ShadowedTextLayoutRenderer(const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
                               const COM::Interface<ID2D1Brush>& brush, const COM::Interface<ID2D1Brush>& shadowBrush,
                               const Math::Vector2D<float>& shadowOffset,
                               const DirectWrite::DirectWriteFactory& dwFactory,
                               const DirectWrite::TextFormatProperties& dwTextFormat,
                               const DirectWrite::TextLayoutProperties& layoutPropertiesIn);
    ShadowedTextLayoutRenderer(const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
                               const COM::Interface<ID2D1Brush>& brush, const COM::Interface<ID2D1Brush>& shadowBrush,
                               const Math::Vector2D<float>& shadowOffset,
                               const DirectWrite::DirectWriteFactory& dwFactory,
                               const DirectWrite::TextFormatProperties& dwTextFormat,
                               const DirectWrite::TextLayoutProperties& layoutPropertiesIn,
                               const Math::Vector2D<float>& correctionIn);
    // Releases the shadow brush, then the base's members.
    ~ShadowedTextLayoutRenderer() override;

    void DrawTextLines(const Math::Point2D<float>& startPoint, const std::list<std::wstring>& textLines) override;
    // Each line's shadow just before the line: under it, but over the lines before.
    void DrawTextLines(const std::list<std::wstring>& textLines) override;

    void setShadowOffset(const Math::Vector2D<float>& offset) noexcept { m_shadowOffset = offset; }
    // The layout in the shadow brush, at point moved by the shadow offset.
    void DrawShadowedLayout(const DirectWrite::TextLayout& layout, const Math::Point2D<float>& point);

private:
    COM::Interface<ID2D1Brush> m_shadowBrush;
    Math::Vector2D<float> m_shadowOffset;
};

} // namespace Implementation::D2D
