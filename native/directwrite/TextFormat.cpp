#include "TextFormat.h"

#include "native/com/COMUtils.h"

#include <cmath>

namespace Implementation::DirectWrite {

namespace {

template <class E>
bool Within(E value, E last)
{
    return static_cast<UINT32>(value) <= static_cast<UINT32>(last);
}

bool NonNegative(float value) { return std::isfinite(value) && value >= 0; }

// A tab stop of 0 or less (the managed default is 0) leaves the format the platform's own; NaN is
// a tab stop, which the platform refuses.
bool KeepsPlatformTabStop(const TextFormatProperties& properties) { return properties.incrementalTabStop() <= 0; }

// What the platform's setters refuse, in the order SetFormatProperties calls them: each rule fails
// with its setter's failure text, so a refused record reports what the setter would.
struct Rule {
    bool (*accepts)(const TextFormatProperties&);
    const wchar_t* failure;
};

constexpr Rule Rules[] = {
    {[](const TextFormatProperties& p) { return Within(p.flowDirection(), DWRITE_FLOW_DIRECTION_RIGHT_TO_LEFT); },
     SetterFailure::FlowDirection},
    {[](const TextFormatProperties& p) {
         const TextFormatProperties::LineSpacing& spacing = p.lineSpacing();
         return Within(spacing.method, DWRITE_LINE_SPACING_METHOD_PROPORTIONAL) && NonNegative(spacing.lineSpacing) &&
                NonNegative(spacing.baseline);
     },
     SetterFailure::LineSpacing},
    {[](const TextFormatProperties& p) {
         return Within(p.paragraphAlignment(), DWRITE_PARAGRAPH_ALIGNMENT_CENTER);
     },
     SetterFailure::ParagraphAlignment},
    {[](const TextFormatProperties& p) {
         return Within(p.readingDirection(), DWRITE_READING_DIRECTION_BOTTOM_TO_TOP);
     },
     SetterFailure::ReadingDirection},
    {[](const TextFormatProperties& p) { return Within(p.textAlignment(), DWRITE_TEXT_ALIGNMENT_JUSTIFIED); },
     SetterFailure::TextAlignment},
    {[](const TextFormatProperties& p) { return Within(p.wordWrapping(), DWRITE_WORD_WRAPPING_CHARACTER); },
     SetterFailure::WordWrapping},
    {[](const TextFormatProperties& p) { return KeepsPlatformTabStop(p) || std::isfinite(p.incrementalTabStop()); },
     SetterFailure::IncrementalTabStop},
    {[](const TextFormatProperties& p) {
         return Within(p.trimmingOptions().granularity, DWRITE_TRIMMING_GRANULARITY_WORD);
     },
     SetterFailure::Trimming},
};

void CheckFormatProperties(const TextFormatProperties& properties)
{
    for (const Rule& rule : Rules)
        if (!rule.accepts(properties))
            COM::COMUtils::CheckResult(E_INVALIDARG, rule.failure);
}

} // namespace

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
    CheckFormatProperties(properties);
    SetFlowDirection(properties.flowDirection());
    SetLineSpacing(properties.lineSpacing());
    SetParagraphAlignment(properties.paragraphAlignment());
    SetReadingDirection(properties.readingDirection());
    SetTextAlignment(properties.textAlignment());
    SetWordWrapping(properties.wordWrapping());
    if (!KeepsPlatformTabStop(properties))
        SetIncrementalTabStop(properties.incrementalTabStop());
    SetTrimming(properties.trimmingOptions());
}

} // namespace Implementation::DirectWrite
