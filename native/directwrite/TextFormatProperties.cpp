#include "TextFormatProperties.h"

namespace Implementation::DirectWrite {

TextFormatProperties::TextFormatProperties() : TextFormatProperties(std::wstring(), std::wstring()) {}

TextFormatProperties::TextFormatProperties(const std::wstring& fontFamilyName, const std::wstring& localeName)
    : TextFontProperties(fontFamilyName, localeName), m_flowDirection(DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM),
      m_verticalFlowDirection(Down), m_incrementalTabStop(0.0F),
      m_paragraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER),
      m_readingDirection(DWRITE_READING_DIRECTION_LEFT_TO_RIGHT),
      m_textAlignment(DWRITE_TEXT_ALIGNMENT_LEADING), m_trimmingOptions{DWRITE_TRIMMING_GRANULARITY_NONE, 0, 0},
      m_wordWrapping(DWRITE_WORD_WRAPPING_WRAP)
{
}

TextFormatProperties::TextFormatProperties(const TextFormatProperties& src) = default;

TextFormatProperties& TextFormatProperties::operator=(const TextFormatProperties& rhs) = default;

TextFormatProperties::~TextFormatProperties() = default;

void TextFormatProperties::setFontProperties(const TextFontProperties& properties)
{
    TextFontProperties::operator=(properties);
}

} // namespace Implementation::DirectWrite
