// Implementation::DirectWrite::TextFormatProperties: the font and paragraph settings of a text format.
#pragma once

#include "TextFontProperties.h"

namespace Implementation::DirectWrite {

class TextFormatProperties : public TextFontProperties {
public:
    // How lines are spaced: the platform's method, the distance between lines and the baseline.
    struct LineSpacing {
        DWRITE_LINE_SPACING_METHOD method = DWRITE_LINE_SPACING_METHOD_DEFAULT;
        float lineSpacing = 0.0F;
        float baseline = 0.0F;
    };

    // The direction in which the text renderers stack lines, by the managed VerticalFlowOption's numbers.
    enum VerticalFlowDirection : UINT32 { Down = 0, Up = 1 };

    // The font defaults; paragraph alignment center, word wrapping wrap, everything else 0.
    TextFormatProperties();
    TextFormatProperties(const std::wstring& fontFamilyName, const std::wstring& localeName);
    TextFormatProperties(const TextFormatProperties& src);
    TextFormatProperties& operator=(const TextFormatProperties& rhs);
    ~TextFormatProperties();

    // Replaces the font part, collection included; the paragraph settings stay.
    void setFontProperties(const TextFontProperties& properties);

    const LineSpacing& lineSpacing() const noexcept { return m_lineSpacing; }
    void setLineSpacing(const LineSpacing& value) noexcept { m_lineSpacing = value; }
    DWRITE_FLOW_DIRECTION flowDirection() const noexcept { return m_flowDirection; }
    void setFlowDirection(DWRITE_FLOW_DIRECTION value) noexcept { m_flowDirection = value; }
    VerticalFlowDirection verticalFlowDirection() const noexcept { return m_verticalFlowDirection; }
    void setVerticalFlowDirection(VerticalFlowDirection value) noexcept { m_verticalFlowDirection = value; }
    float incrementalTabStop() const noexcept { return m_incrementalTabStop; }
    void setIncrementalTabStop(float value) noexcept { m_incrementalTabStop = value; }
    DWRITE_PARAGRAPH_ALIGNMENT paragraphAlignment() const noexcept { return m_paragraphAlignment; }
    void setParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT value) noexcept { m_paragraphAlignment = value; }
    DWRITE_READING_DIRECTION readingDirection() const noexcept { return m_readingDirection; }
    void setReadingDirection(DWRITE_READING_DIRECTION value) noexcept { m_readingDirection = value; }
    DWRITE_TEXT_ALIGNMENT textAlignment() const noexcept { return m_textAlignment; }
    void setTextAlignment(DWRITE_TEXT_ALIGNMENT value) noexcept { m_textAlignment = value; }
    const DWRITE_TRIMMING& trimmingOptions() const noexcept { return m_trimmingOptions; }
    void setTrimmingOptions(const DWRITE_TRIMMING& value) noexcept { m_trimmingOptions = value; }
    DWRITE_WORD_WRAPPING wordWrapping() const noexcept { return m_wordWrapping; }
    void setWordWrapping(DWRITE_WORD_WRAPPING value) noexcept { m_wordWrapping = value; }

private:
    LineSpacing m_lineSpacing;
    DWRITE_FLOW_DIRECTION m_flowDirection;
    VerticalFlowDirection m_verticalFlowDirection;
    float m_incrementalTabStop;
    DWRITE_PARAGRAPH_ALIGNMENT m_paragraphAlignment;
    DWRITE_READING_DIRECTION m_readingDirection;
    DWRITE_TEXT_ALIGNMENT m_textAlignment;
    DWRITE_TRIMMING m_trimmingOptions;
    DWRITE_WORD_WRAPPING m_wordWrapping;
};

} // namespace Implementation::DirectWrite
