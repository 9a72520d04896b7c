#include "TextLayoutProperties.h"

namespace Implementation::DirectWrite {

TextLayoutProperties::TextLayoutProperties() : TextLayoutProperties(std::wstring(), 0.0F, 0.0F) {}

TextLayoutProperties::TextLayoutProperties(float maximumWidth, float maximumHeight)
    : TextLayoutProperties(std::wstring(), maximumWidth, maximumHeight)
{
}

TextLayoutProperties::TextLayoutProperties(const std::wstring& layoutString)
    : TextLayoutProperties(layoutString, 0.0F, 0.0F)
{
}

TextLayoutProperties::TextLayoutProperties(const std::wstring& layoutString, float maximumWidth, float maximumHeight)
    : m_layoutString(layoutString), m_verticalFlowDirection(Down), m_maximumHeight(maximumHeight),
      m_maximumWidth(maximumWidth), m_hasUnderline(false), m_hasStrikethrough(false)
{
}

TextLayoutProperties::TextLayoutProperties(const TextLayoutProperties& src) = default;

TextLayoutProperties& TextLayoutProperties::operator=(const TextLayoutProperties& rhs) = default;

TextLayoutProperties::~TextLayoutProperties() = default;

} // namespace Implementation::DirectWrite
