#include "TextFormat.h"

namespace Implementation::DirectWrite {

TextFormat::TextFormat(IDWriteTextFormat* pInterface) noexcept : TextFormat_Base(pInterface) {}

TextFormat::TextFormat(const COM::Interface<IDWriteTextFormat>& comInterface) noexcept : TextFormat_Base(comInterface)
{
}

TextFormat::TextFormat(const TextFormat& src) noexcept = default;

TextFormat& TextFormat::operator=(const TextFormat& rhs) noexcept = default;

TextFormat::~TextFormat() = default;

void TextFormat::GetFontProperties(TextFontProperties& properties, bool includeFontCollection) const
{
    properties.setFontFamily(GetFontFamily());
    properties.setLocaleName(GetLocaleName());
    properties.setFontWeight(GetFontWeight());
    properties.setFontStyle(GetFontStyle());
    properties.setFontStretch(GetFontStretch());
    properties.setFontSize(GetFontSize());
    if (includeFontCollection)
        properties.setFontCollection(GetFontCollection());
}

void TextFormat::SetFontProperties(const TextFontProperties&) {}

void TextFormat::GetFormatProperties(TextFormatProperties& properties, bool includeFontCollection) const
{
    GetFontProperties(properties, includeFontCollection);
    properties.setLineSpacing(GetLineSpacing());
    properties.setFlowDirection(GetFlowDirection());
    properties.setIncrementalTabStop(GetIncrementalTabStop());
    properties.setParagraphAlignment(GetParagraphAlignment());
    properties.setReadingDirection(GetReadingDirection());
    properties.setTextAlignment(GetTextAlignment());
    DWRITE_TRIMMING trimming{};
    GetTrimming(trimming);
    properties.setTrimmingOptions(trimming);
    properties.setWordWrapping(GetWordWrapping());
}

void TextFormat::SetFormatProperties(const TextFormatProperties& properties)
{
    SetFlowDirection(properties.flowDirection());
    SetLineSpacing(properties.lineSpacing());
    SetParagraphAlignment(properties.paragraphAlignment());
    SetReadingDirection(properties.readingDirection());
    SetTextAlignment(properties.textAlignment());
    SetWordWrapping(properties.wordWrapping());
    SetIncrementalTabStop(properties.incrementalTabStop());
    SetTrimming(properties.trimmingOptions());
}

} // namespace Implementation::DirectWrite
