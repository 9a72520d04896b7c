#include "TextFontProperties.h"

namespace Implementation::DirectWrite {

TextFontProperties::TextFontProperties() : TextFontProperties(std::wstring(), std::wstring()) {}

TextFontProperties::TextFontProperties(const std::wstring& fontFamilyName, const std::wstring& localeName)
    : m_fontFamily(fontFamilyName), m_localeName(localeName), m_fontWeight(DWRITE_FONT_WEIGHT_NORMAL),
      m_fontStyle(DWRITE_FONT_STYLE_NORMAL), m_fontStretch(DWRITE_FONT_STRETCH_NORMAL), m_fontSize(1.0F)
{
}

TextFontProperties::TextFontProperties(const TextFontProperties& src) = default;

TextFontProperties& TextFontProperties::operator=(const TextFontProperties& rhs) = default;

TextFontProperties::~TextFontProperties() = default;

} // namespace Implementation::DirectWrite
