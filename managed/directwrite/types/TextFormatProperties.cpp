#include "TextFormatProperties.h"

#include "internal/directwrite/types/FirstMatch.h"
#include "internal/directwrite/types/FlowDirectionTranslation.h"
#include "native/directwrite/TextFormatProperties.h"

#include <utility>

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types {

namespace {

using System::Windows::FlowDirection;
using System::Windows::TextAlignment;
using System::Windows::TextTrimming;
using System::Windows::TextWrapping;
using Flow = TextFormatProperties::FlowDirectionOption;
using Alignment = TextFormatProperties::TextAlignmentOption;
using Wrapping = TextFormatProperties::WordWrappingOption;
using Granularity = TextFormatProperties::TrimmingOption::GranularityOption;

constexpr std::pair<FlowDirection, Flow> FlowsByWpfFlow[] = {
    {FlowDirection::RightToLeft, Flow::RightToLeft},
};

// Right is not Trailing here, and Justify is.
constexpr std::pair<TextAlignment, Alignment> AlignmentsByWpfAlignment[] = {
    {TextAlignment::Center, Alignment::Center},
    {TextAlignment::Justify, Alignment::Trailing},
    {TextAlignment::Right, Alignment::Leading},
    {TextAlignment::Left, Alignment::Leading},
};

constexpr std::pair<TextWrapping, Wrapping> WrappingsByWpfWrapping[] = {
    {TextWrapping::Wrap, Wrapping::Wrap},
    {TextWrapping::WrapWithOverflow, Wrapping::Wrap},
};

constexpr std::pair<TextTrimming, Granularity> GranularitiesByWpfTrimming[] = {
    {TextTrimming::None, Granularity::None},
    {TextTrimming::CharacterEllipsis, Granularity::Character},
    {TextTrimming::WordEllipsis, Granularity::Word},
};

} // namespace

TextFormatProperties::TextFormatProperties(System::String fontFamily, System::String localeName, float size,
                                           FontWeightOption weight, FontStyleOption style, FontStretchOption stretch)
    : TextFontProperties(std::move(fontFamily), std::move(localeName), size, weight, style, stretch)
{
}

TextFormatProperties::TextFormatProperties(System::String fontFamily, System::String localeName, float size)
    : TextFontProperties(std::move(fontFamily), std::move(localeName), size)
{
}

TextFormatProperties::TextFormatProperties(System::String fontFamily, System::String localeName)
    : TextFontProperties(std::move(fontFamily), std::move(localeName))
{
}

TextFormatProperties::TextFormatProperties(System::String fontFamily) : TextFontProperties(std::move(fontFamily)) {}

TextFormatProperties::FlowDirectionOption
TextFormatProperties::ConvertFlowDirection(System::Windows::FlowDirection direction)
{
    return FirstMatch(FlowsByWpfFlow, direction, Flow::LeftToRight);
}

TextFormatProperties::TextAlignmentOption
TextFormatProperties::ConvertTextAlignment(System::Windows::TextAlignment alignment)
{
    return FirstMatch(AlignmentsByWpfAlignment, alignment, Alignment::Leading);
}

TextFormatProperties::WordWrappingOption
TextFormatProperties::ConvertTextWrapping(System::Windows::TextWrapping wrapping)
{
    return FirstMatch(WrappingsByWpfWrapping, wrapping, Wrapping::NoWrap);
}

TextFormatProperties::TrimmingOption TextFormatProperties::ConvertTextTrimming(System::Windows::TextTrimming trimming)
{
    return TrimmingOption(FirstMatch(GranularitiesByWpfTrimming, trimming, Granularity::None), 0, 0);
}

void TextFormatProperties::SetNativeFormatProperties(
    Implementation::DirectWrite::TextFormatProperties& properties) const
{
    Implementation::DirectWrite::TextFontProperties font;
    SetNativeFontProperties(font);
    properties.setFontProperties(font);

    using Native = Implementation::DirectWrite::TextFormatProperties;
    properties.setFlowDirection(FlowDirectionTranslation::ToPlatform(m_flowDirection));
    properties.setVerticalFlowDirection(static_cast<Native::VerticalFlowDirection>(m_verticalFlow));
    properties.setIncrementalTabStop(m_incrementalTabStop);
    properties.setParagraphAlignment(static_cast<DWRITE_PARAGRAPH_ALIGNMENT>(m_paragraphAlignment));
    properties.setReadingDirection(static_cast<DWRITE_READING_DIRECTION>(m_readingDirection));
    properties.setTextAlignment(static_cast<DWRITE_TEXT_ALIGNMENT>(m_textAlignment));
    properties.setWordWrapping(static_cast<DWRITE_WORD_WRAPPING>(m_wordWrapping));
    properties.setLineSpacing({static_cast<DWRITE_LINE_SPACING_METHOD>(m_lineSpacing.SpacingMethod),
                               m_lineSpacing.Value, m_lineSpacing.Baseline});
    properties.setTrimmingOptions({static_cast<DWRITE_TRIMMING_GRANULARITY>(m_trimming.Granularity),
                                   m_trimming.Delimiter, m_trimming.DelimiterCount});
}

Implementation::DirectWrite::TextFormatProperties TextFormatProperties::get_NativeFormatProperties() const
{
    Implementation::DirectWrite::TextFormatProperties properties;
    SetNativeFormatProperties(properties);
    return properties;
}

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types
