#include "DWriteTextMetrics.h"

#include <dwrite.h>

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types {

DWriteTextMetrics::DWriteTextMetrics(const DWRITE_TEXT_METRICS& metrics) noexcept
    : m_left(metrics.left), m_top(metrics.top), m_width(metrics.width), m_height(metrics.height),
      m_widthIncludingTrailingWhitespace(metrics.widthIncludingTrailingWhitespace), m_layoutWidth(metrics.layoutWidth),
      m_layoutHeight(metrics.layoutHeight), m_maxBidiReorderingDepth(metrics.maxBidiReorderingDepth),
      m_lineCount(metrics.lineCount)
{
}

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types
