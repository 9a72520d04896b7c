// DirectWrite::Types::DWriteTextMetrics: the measurements of a laid-out text.
#pragma once

#include <System/Object.h>

#include <cstdint>

struct DWRITE_TEXT_METRICS;

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types {

class DWriteTextMetrics final : public System::Object {
public:
    // All zero.
    DWriteTextMetrics() noexcept = default;

    // The left edge of the text within the layout box.
    float get_Left() const noexcept { return m_left; }
    void set_Left(float value) noexcept { m_left = value; }
    // The top edge of the text within the layout box.
    float get_Top() const noexcept { return m_top; }
    void set_Top(float value) noexcept { m_top = value; }
    // The width without trailing white space.
    float get_Width() const noexcept { return m_width; }
    void set_Width(float value) noexcept { m_width = value; }
    float get_Height() const noexcept { return m_height; }
    void set_Height(float value) noexcept { m_height = value; }
    float get_WidthTrailingWhitespaceIncluded() const noexcept { return m_widthIncludingTrailingWhitespace; }
    void set_WidthTrailingWhitespaceIncluded(float value) noexcept { m_widthIncludingTrailingWhitespace = value; }
    // The layout box.
    float get_LayoutWidth() const noexcept { return m_layoutWidth; }
    void set_LayoutWidth(float value) noexcept { m_layoutWidth = value; }
    float get_LayoutHeight() const noexcept { return m_layoutHeight; }
    void set_LayoutHeight(float value) noexcept { m_layoutHeight = value; }
    std::uint32_t get_MaxBidiReorderingDepth() const noexcept { return m_maxBidiReorderingDepth; }
    void set_MaxBidiReorderingDepth(std::uint32_t value) noexcept { m_maxBidiReorderingDepth = value; }
    std::uint32_t get_LineCount() const noexcept { return m_lineCount; }
    void set_LineCount(std::uint32_t value) noexcept { m_lineCount = value; }

    // Internal: used by the library itself, not part of the public API.

    // A copy of the platform's measurements, field by field.
    explicit DWriteTextMetrics(const DWRITE_TEXT_METRICS& metrics) noexcept;

private:
    float m_left = 0.0F;
    float m_top = 0.0F;
    float m_width = 0.0F;
    float m_height = 0.0F;
    float m_widthIncludingTrailingWhitespace = 0.0F;
    float m_layoutWidth = 0.0F;
    float m_layoutHeight = 0.0F;
    std::uint32_t m_maxBidiReorderingDepth = 0;
    std::uint32_t m_lineCount = 0;
};

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types
