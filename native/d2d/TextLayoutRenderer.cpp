#include "TextLayoutRenderer.h"

namespace Implementation::D2D {

TextLayoutRenderer::~TextLayoutRenderer() = default;

void TextLayoutRenderer::DrawTextLines(const Math::Point2D<float>& startPoint, const std::list<std::wstring>& textLines)
{
    setOrigin(startPoint);
    DrawTextLines(textLines);
}

void TextLayoutRenderer::DrawTextLines(const std::list<std::wstring>& textLines)
{
    StackLines(textLines, [this](const DirectWrite::TextLayout& layout, const Math::Point2D<float>& position) {
        DrawLayout(layout, position, m_brush);
    });
}

} // namespace Implementation::D2D
