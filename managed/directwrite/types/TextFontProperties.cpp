#include "TextFontProperties.h"

#include "internal/directwrite/types/FirstMatch.h"
#include "native/directwrite/TextFontProperties.h"
#include "utility/InteropMarshaller.h"

#include <System/Windows/FontStretches.h>
#include <System/Windows/FontStyles.h>
#include <System/Windows/FontWeights.h>

#include <utility>

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types {

namespace {

using System::Windows::FontStretch;
using System::Windows::FontStretches;
using System::Windows::FontStyle;
using System::Windows::FontStyles;
using System::Windows::FontWeight;
using System::Windows::FontWeights;
using Weight = TextFontProperties::FontWeightOption;
using Style = TextFontProperties::FontStyleOption;
using Stretch = TextFontProperties::FontStretchOption;

// Keyed by address, so the tables are ready before any caller's static initialiser runs.
constinit const std::pair<const FontWeight*, Weight> WeightsByWpfWeight[] = {
    {&FontWeights::Black, Weight::Black},           {&FontWeights::Bold, Weight::Bold},
    {&FontWeights::DemiBold, Weight::DemiBold},     {&FontWeights::ExtraBlack, Weight::ExtraBlack},
    {&FontWeights::ExtraBold, Weight::ExtraBold},   {&FontWeights::ExtraLight, Weight::ExtraLight},
    {&FontWeights::Heavy, Weight::Heavy},           {&FontWeights::Light, Weight::Light},
    {&FontWeights::Medium, Weight::Medium},         {&FontWeights::Normal, Weight::Normal},
    {&FontWeights::SemiBold, Weight::SemiBold},     {&FontWeights::Thin, Weight::Thin},
    {&FontWeights::UltraBlack, Weight::UltraBlack}, {&FontWeights::UltraBold, Weight::UltraBold},
    {&FontWeights::UltraLight, Weight::UltraLight},
};

constinit const std::pair<const FontStyle*, Style> StylesByWpfStyle[] = {
    {&FontStyles::Italic, Style::Italic},
    {&FontStyles::Oblique, Style::Oblique},
};

constinit const std::pair<const FontStretch*, Stretch> StretchesByWpfStretch[] = {
    {&FontStretches::Condensed, Stretch::Condensed},
    {&FontStretches::Expanded, Stretch::Expanded},
    {&FontStretches::ExtraCondensed, Stretch::ExtraCondensed},
    {&FontStretches::ExtraExpanded, Stretch::ExtraExpanded},
    {&FontStretches::Medium, Stretch::Medium},
    {&FontStretches::SemiCondensed, Stretch::SemiCondensed},
    {&FontStretches::SemiExpanded, Stretch::SemiExpanded},
    {&FontStretches::UltraCondensed, Stretch::UltraCondensed},
    {&FontStretches::UltraExpanded, Stretch::UltraExpanded},
};

} // namespace

TextFontProperties::TextFontProperties(System::String fontFamily, System::String localeName, float size,
                                       FontWeightOption weight, FontStyleOption style, FontStretchOption stretch)
    : m_fontFamily(std::move(fontFamily)), m_localeName(std::move(localeName)), m_fontWeight(weight),
      m_fontStyle(style), m_fontStretch(stretch), m_fontSize(size)
{
}

TextFontProperties::TextFontProperties(System::String fontFamily, System::String localeName, float size)
    : TextFontProperties(std::move(fontFamily), std::move(localeName), size, FontWeightOption::Normal,
                         FontStyleOption::Normal, FontStretchOption::Normal)
{
}

TextFontProperties::TextFontProperties(System::String fontFamily, System::String localeName)
    : TextFontProperties(std::move(fontFamily), std::move(localeName), 1.0F)
{
}

TextFontProperties::TextFontProperties(System::String fontFamily)
    : TextFontProperties(std::move(fontFamily), System::String::Empty)
{
}

TextFontProperties::FontWeightOption TextFontProperties::ConvertFontWeight(System::Windows::FontWeight weight)
{
    return FirstMatch(WeightsByWpfWeight, weight, Weight::Normal);
}

TextFontProperties::FontStyleOption TextFontProperties::ConvertFontStyle(System::Windows::FontStyle style)
{
    return FirstMatch(StylesByWpfStyle, style, Style::Normal);
}

TextFontProperties::FontStretchOption TextFontProperties::ConvertFontStretch(System::Windows::FontStretch stretch)
{
    return FirstMatch(StretchesByWpfStretch, stretch, Stretch::Normal);
}

void TextFontProperties::SetNativeFontProperties(Implementation::DirectWrite::TextFontProperties& properties) const
{
    properties.setFontFamily(Utility::InteropMarshaller::ConvertToStdString(m_fontFamily));
    properties.setLocaleName(Utility::InteropMarshaller::ConvertToStdString(m_localeName));
    properties.setFontWeight(static_cast<DWRITE_FONT_WEIGHT>(m_fontWeight));
    properties.setFontStyle(static_cast<DWRITE_FONT_STYLE>(m_fontStyle));
    properties.setFontStretch(static_cast<DWRITE_FONT_STRETCH>(m_fontStretch));
    properties.setFontSize(m_fontSize);
}

Implementation::DirectWrite::TextFontProperties TextFontProperties::get_NativeFontProperties() const
{
    Implementation::DirectWrite::TextFontProperties properties;
    SetNativeFontProperties(properties);
    return properties;
}

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types
