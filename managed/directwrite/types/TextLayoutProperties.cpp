#include "TextLayoutProperties.h"

#include "native/directwrite/TextLayoutProperties.h"
#include "utility/InteropMarshaller.h"

#include <utility>

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types {

TextLayoutProperties::TextLayoutProperties(System::String text, float maximumWidth, float maximumHeight)
    : m_text(std::move(text)), m_maximumWidth(maximumWidth), m_maximumHeight(maximumHeight)
{
}

TextLayoutProperties::TextLayoutProperties(System::String text) : TextLayoutProperties(std::move(text), 0.0F, 0.0F) {}

TextLayoutProperties::TextLayoutProperties(float maximumWidth, float maximumHeight)
    : TextLayoutProperties(System::String(), maximumWidth, maximumHeight)
{
}

TextLayoutProperties::TextLayoutProperties() : TextLayoutProperties(System::String(), 0.0F, 0.0F) {}

void TextLayoutProperties::SetNativeLayoutProperties(
    Implementation::DirectWrite::TextLayoutProperties& properties) const
{
    using Native = Implementation::DirectWrite::TextLayoutProperties;
    properties.setMaximumWidth(m_maximumWidth);
    properties.setMaximumHeight(m_maximumHeight);
    properties.setHasStrikethrough(m_hasStrikeThrough);
    properties.setHasUnderline(m_hasUnderline);
    properties.setVerticalFlowDirection(static_cast<Native::VerticalFlowDirection>(m_verticalFlow));
    if (!System::String::IsNullOrEmpty(m_text))
        properties.setLayoutString(Utility::InteropMarshaller::ConvertToStdString(m_text));
}

Implementation::DirectWrite::TextLayoutProperties TextLayoutProperties::get_NativeTextLayoutProperties() const
{
    Implementation::DirectWrite::TextLayoutProperties properties;
    SetNativeLayoutProperties(properties);
    return properties;
}

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types
