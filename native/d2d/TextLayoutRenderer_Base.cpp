#include "TextLayoutRenderer_Base.h"

#include <limits>

namespace Implementation::D2D {

using DirectWrite::TextLayout;

namespace {

DWRITE_TEXT_METRICS MetricsOf(const TextLayout& layout)
{
    DWRITE_TEXT_METRICS metrics{};
    layout.GetMetrics(metrics);
    return metrics;
}

} // namespace

TextLayoutRenderer_Base::TextLayoutRenderer_Base(const D2DFactory& d2dFactory,
                                                 const RenderTargets::RenderTarget& renderTarget,
                                                 const COM::Interface<ID2D1Brush>& brush,
                                                 const DirectWrite::DirectWriteFactory& dwFactory)
    : Renderer_Base(d2dFactory, renderTarget, brush), m_dwFactory(dwFactory)
{
}

TextLayoutRenderer_Base::TextLayoutRenderer_Base(const D2DFactory& d2dFactory,
                                                 const RenderTargets::RenderTarget& renderTarget,
                                                 const COM::Interface<ID2D1Brush>& brush,
                                                 const DirectWrite::DirectWriteFactory& dwFactory,
                                                 const DirectWrite::TextFormatProperties& dwTextFormat)
    : TextLayoutRenderer_Base(d2dFactory, renderTarget, brush, dwFactory)
{
    setTextFormatProperties(dwTextFormat);
}

TextLayoutRenderer_Base::TextLayoutRenderer_Base(const D2DFactory& d2dFactory,
                                                 const RenderTargets::RenderTarget& renderTarget,
                                                 const COM::Interface<ID2D1Brush>& brush,
                                                 const DirectWrite::DirectWriteFactory& dwFactory,
                                                 const DirectWrite::TextFormatProperties& dwTextFormat,
                                                 const DirectWrite::TextLayoutProperties& layoutPropertiesIn)
    : TextLayoutRenderer_Base(d2dFactory, renderTarget, brush, dwFactory)
{
    m_layoutProperties = layoutPropertiesIn;
    setTextFormatProperties(dwTextFormat);
}

TextLayoutRenderer_Base::TextLayoutRenderer_Base(const D2DFactory& d2dFactory,
                                                 const RenderTargets::RenderTarget& renderTarget,
                                                 const COM::Interface<ID2D1Brush>& brush,
                                                 const DirectWrite::DirectWriteFactory& dwFactory,
                                                 const DirectWrite::TextFormatProperties& dwTextFormat,
                                                 const DirectWrite::TextLayoutProperties& layoutPropertiesIn,
                                                 const Math::Vector2D<float>& correctionIn)
    : TextLayoutRenderer_Base(d2dFactory, renderTarget, brush, dwFactory)
{
    m_correction = correctionIn;
    m_layoutProperties = layoutPropertiesIn;
    setTextFormatProperties(dwTextFormat);
}

TextLayoutRenderer_Base::~TextLayoutRenderer_Base() = default;

void TextLayoutRenderer_Base::setTextFormat(const DirectWrite::TextFormat& value) { m_textFormat = value; }

void TextLayoutRenderer_Base::setTextFormatProperties(const DirectWrite::TextFormatProperties& properties)
{
    m_textFormat = DirectWrite::TextFormat(m_dwFactory.CreateTextFormat(properties));
    m_textFormat.SetFlowDirection(properties.flowDirection());
    m_textFormat.SetLineSpacing(properties.lineSpacing());
    m_textFormat.SetParagraphAlignment(properties.paragraphAlignment());
    m_textFormat.SetReadingDirection(properties.readingDirection());
    m_textFormat.SetTextAlignment(properties.textAlignment());
    m_textFormat.SetWordWrapping(properties.wordWrapping());
}

void TextLayoutRenderer_Base::setOrigin(const Math::Point2D<float>& value) { m_origin = value; }

void TextLayoutRenderer_Base::setCorrection(const Math::Vector2D<float>& value) { m_correction = value; }

void TextLayoutRenderer_Base::setLayoutProperties(const DirectWrite::TextLayoutProperties& value)
{
    m_layoutProperties = value;
}

void TextLayoutRenderer_Base::GetTextMetrics(const std::wstring& text, DWRITE_TEXT_METRICS& metrics) const
{
    constexpr float unbounded = std::numeric_limits<float>::max();
    const DirectWrite::TextLayoutProperties properties(text, unbounded, unbounded);
    TextLayout(m_dwFactory.CreateTextLayout(properties, m_textFormat)).GetMetrics(metrics);
}

void TextLayoutRenderer_Base::DrawLayout(const TextLayout& layout, const Math::Point2D<float>& point,
                                         const COM::Interface<ID2D1Brush>& brush)
{
    m_renderTarget.DrawTextLayout(point, layout.GetInterface(), brush, D2D1_DRAW_TEXT_OPTIONS_NONE);
}

TextLayout TextLayoutRenderer_Base::CreateLayout(const std::wstring& line)
{
    m_layoutProperties.setLayoutString(line);
    return TextLayout(m_dwFactory.CreateTextLayout(m_layoutProperties, m_textFormat));
}

void TextLayoutRenderer_Base::StackLines(const std::list<std::wstring>& textLines, const LineDrawing& drawLine)
{
    // The first line sets the step and the vertical correction; each line is shifted by its own width.
    const bool upwards = m_layoutProperties.verticalFlowDirection() == DirectWrite::TextLayoutProperties::Up;
    Math::Point2D<float> position = m_origin;
    float step = 0;
    for (auto line = textLines.begin(); line != textLines.end(); ++line) {
        const TextLayout layout = CreateLayout(*line);
        const DWRITE_TEXT_METRICS metrics = MetricsOf(layout);
        if (line == textLines.begin()) {
            step = upwards ? -metrics.height : metrics.height;
            position.y() = m_origin.y() + m_correction.y() * metrics.height;
        }
        position.setX(m_origin.x() + m_correction.x() * metrics.width);
        drawLine(layout, position);
        position.y() += step;
    }
}

} // namespace Implementation::D2D
