// Implementation::D2D::TextLayoutRenderer_Base: the text-line renderers' settings (DirectWrite
// factory, text format, origin, correction, layout properties) and their measuring.
#pragma once

#include "ID2DTextLayoutRenderer.h"
#include "Renderer_Base.h"

#include "native/directwrite/DirectWriteFactory.h"
#include "native/directwrite/TextLayout.h"

#include <functional>

namespace Implementation::D2D {

// Failures of the DirectWrite wrappers pass out as com_runtime_error; drawing reports none.
class TextLayoutRenderer_Base : public ID2DTextLayoutRenderer, public Renderer_Base {
public:
    // The text format stays empty until format properties are set.
    TextLayoutRenderer_Base(const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
                            const COM::Interface<ID2D1Brush>& brush, const DirectWrite::DirectWriteFactory& dwFactory);
    TextLayoutRenderer_Base(const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
                            const COM::Interface<ID2D1Brush>& brush, const DirectWrite::DirectWriteFactory& dwFactory,
                            const DirectWrite::TextFormatProperties& dwTextFormat);
    TextLayoutRenderer_Base(const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
                            const COM::Interface<ID2D1Brush>& brush, const DirectWrite::DirectWriteFactory& dwFactory,
                            const DirectWrite::TextFormatProperties& dwTextFormat,
                            const DirectWrite::TextLayoutProperties& layoutPropertiesIn);
    TextLayoutRenderer_Base(const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
                            const COM::Interface<ID2D1Brush>& brush, const DirectWrite::DirectWriteFactory& dwFactory,
                            const DirectWrite::TextFormatProperties& dwTextFormat,
                            const DirectWrite::TextLayoutProperties& layoutPropertiesIn,
                            const Math::Vector2D<float>& correctionIn);
    // Releases the layout properties, the text format, the DirectWrite factory, then the base's
    // brush, target and factory.
    ~TextLayoutRenderer_Base() override;

    DirectWrite::TextFormat& textFormat() override { return m_textFormat; }
    const DirectWrite::TextFormat& textFormat() const override { return m_textFormat; }
    void setTextFormat(const DirectWrite::TextFormat& value) override;
    // The vertical flow direction, incremental tab stop and trimming of the record are not applied.
    void setTextFormatProperties(const DirectWrite::TextFormatProperties& properties) override;
    Math::Point2D<float>& origin() override { return m_origin; }
    const Math::Point2D<float>& origin() const override { return m_origin; }
    void setOrigin(const Math::Point2D<float>& value) override;
    Math::Vector2D<float>& correction() override { return m_correction; }
    const Math::Vector2D<float>& correction() const override { return m_correction; }
    void setCorrection(const Math::Vector2D<float>& value) override;
    DirectWrite::TextLayoutProperties& layoutProperties() override { return m_layoutProperties; }
    const DirectWrite::TextLayoutProperties& layoutProperties() const override { return m_layoutProperties; }
    void setLayoutProperties(const DirectWrite::TextLayoutProperties& value) override;
    // Unbounded: the stored layout properties are not used.
    void GetTextMetrics(const std::wstring& text, DWRITE_TEXT_METRICS& metrics) const override;

    // Draws the layout with its origin at point, with no draw-text option.
    void DrawLayout(const DirectWrite::TextLayout& layout, const Math::Point2D<float>& point,
                    const COM::Interface<ID2D1Brush>& brush);

protected:
    using LineDrawing =
        std::function<void(const DirectWrite::TextLayout& layout, const Math::Point2D<float>& position)>;

    // Lays each line out in the stored layout properties and the held format and hands it to
    // drawLine at its place: x from the origin moved by the correction times the line's width, y
    // from the origin moved by the correction times the first line's height, then one first-line
    // height further for each line (upwards when the layout's vertical flow is up).
    void StackLines(const std::list<std::wstring>& textLines, const LineDrawing& drawLine);

private:
    DirectWrite::TextLayout CreateLayout(const std::wstring& line);

    DirectWrite::DirectWriteFactory m_dwFactory;
    DirectWrite::TextFormat m_textFormat;
    Math::Point2D<float> m_origin;
    Math::Vector2D<float> m_correction;
    DirectWrite::TextLayoutProperties m_layoutProperties;
};

} // namespace Implementation::D2D
