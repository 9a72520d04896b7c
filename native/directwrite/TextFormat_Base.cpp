#include "TextFormat_Base.h"

#include "SizedName.h"

#include "native/com/COMUtils.h"

namespace Implementation::DirectWrite {

using COM::COMUtils;

template <class T>
TextFormat_Base<T>::TextFormat_Base(T* pInterface) noexcept : COM::ComObject<T>(pInterface)
{
}

template <class T>
TextFormat_Base<T>::TextFormat_Base(const COM::Interface<T>& comInterface) noexcept : COM::ComObject<T>(comInterface)
{
}

template <class T>
TextFormat_Base<T>::TextFormat_Base(const TextFormat_Base& src) noexcept = default;

template <class T>
TextFormat_Base<T>& TextFormat_Base<T>::operator=(const TextFormat_Base& rhs) noexcept = default;

template <class T>
TextFormat_Base<T>::~TextFormat_Base() = default;

template <class T>
DWRITE_FLOW_DIRECTION TextFormat_Base<T>::GetFlowDirection() const
{
    return Format()->GetFlowDirection();
}

template <class T>
COM::Interface<IDWriteFontCollection> TextFormat_Base<T>::GetFontCollection() const
{
    return COMUtils::Delivered<IDWriteFontCollection>(
        [&](IDWriteFontCollection** out) { return Format()->GetFontCollection(out); },
        L"DirectWrite::TextFormat_Base::GetFontCollection failed");
}

template <class T>
std::wstring TextFormat_Base<T>::GetFontFamily() const
{
    return ReadSizedName(
        Format()->GetFontFamilyNameLength(),
        [&](WCHAR* buffer, UINT32 size) { return Format()->GetFontFamilyName(buffer, size); },
        L"DirectWrite::TextFormat_Base::GetFontFamily failed");
}

template <class T>
float TextFormat_Base<T>::GetFontSize() const
{
    return Format()->GetFontSize();
}

template <class T>
DWRITE_FONT_STRETCH TextFormat_Base<T>::GetFontStretch() const
{
    return Format()->GetFontStretch();
}

template <class T>
DWRITE_FONT_STYLE TextFormat_Base<T>::GetFontStyle() const
{
    return Format()->GetFontStyle();
}

template <class T>
DWRITE_FONT_WEIGHT TextFormat_Base<T>::GetFontWeight() const
{
    return Format()->GetFontWeight();
}

template <class T>
float TextFormat_Base<T>::GetIncrementalTabStop() const
{
    return Format()->GetIncrementalTabStop();
}

template <class T>
TextFormatProperties::LineSpacing TextFormat_Base<T>::GetLineSpacing() const
{
    TextFormatProperties::LineSpacing lineSpacing;
    COMUtils::CheckResult(
        Format()->GetLineSpacing(&lineSpacing.method, &lineSpacing.lineSpacing, &lineSpacing.baseline),
        L"DirectWrite::TextFormat_Base::GetLineSpacing failed");
    return lineSpacing;
}

template <class T>
std::wstring TextFormat_Base<T>::GetLocaleName() const
{
    return ReadSizedName(
        Format()->GetLocaleNameLength(),
        [&](WCHAR* buffer, UINT32 size) { return Format()->GetLocaleName(buffer, size); },
        L"DirectWrite::TextFormat_Base::GetLocaleName failed");
}

template <class T>
DWRITE_PARAGRAPH_ALIGNMENT TextFormat_Base<T>::GetParagraphAlignment() const
{
    return Format()->GetParagraphAlignment();
}

template <class T>
DWRITE_READING_DIRECTION TextFormat_Base<T>::GetReadingDirection() const
{
    return Format()->GetReadingDirection();
}

template <class T>
DWRITE_TEXT_ALIGNMENT TextFormat_Base<T>::GetTextAlignment() const
{
    return Format()->GetTextAlignment();
}

template <class T>
void TextFormat_Base<T>::GetTrimming(DWRITE_TRIMMING& trimmingOptions) const
{
    COM::Interface<IDWriteInlineObject> trimmingSign;
    GetTrimming(trimmingOptions, trimmingSign);
}

template <class T>
void TextFormat_Base<T>::GetTrimming(DWRITE_TRIMMING& trimmingOptions,
                                     COM::Interface<IDWriteInlineObject>& trimmingSign) const
{
    trimmingSign = COMUtils::Delivered<IDWriteInlineObject>(
        [&](IDWriteInlineObject** out) { return Format()->GetTrimming(&trimmingOptions, out); },
        L"DirectWrite::TextFormat_Base::GetTrimming failed");
}

template <class T>
DWRITE_WORD_WRAPPING TextFormat_Base<T>::GetWordWrapping() const
{
    return Format()->GetWordWrapping();
}

template <class T>
void TextFormat_Base<T>::SetFlowDirection(DWRITE_FLOW_DIRECTION value)
{
    COMUtils::CheckResult(Format()->SetFlowDirection(value), SetterFailure::FlowDirection);
}

template <class T>
void TextFormat_Base<T>::SetIncrementalTabStop(float value)
{
    COMUtils::CheckResult(Format()->SetIncrementalTabStop(value), SetterFailure::IncrementalTabStop);
}

template <class T>
void TextFormat_Base<T>::SetLineSpacing(const TextFormatProperties::LineSpacing& lineSpacing)
{
    COMUtils::CheckResult(Format()->SetLineSpacing(lineSpacing.method, lineSpacing.lineSpacing, lineSpacing.baseline),
                          SetterFailure::LineSpacing);
}

template <class T>
void TextFormat_Base<T>::SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT value)
{
    COMUtils::CheckResult(Format()->SetParagraphAlignment(value), SetterFailure::ParagraphAlignment);
}

template <class T>
void TextFormat_Base<T>::SetReadingDirection(DWRITE_READING_DIRECTION value)
{
    COMUtils::CheckResult(Format()->SetReadingDirection(value), SetterFailure::ReadingDirection);
}

template <class T>
void TextFormat_Base<T>::SetTextAlignment(DWRITE_TEXT_ALIGNMENT value)
{
    COMUtils::CheckResult(Format()->SetTextAlignment(value), SetterFailure::TextAlignment);
}

template <class T>
void TextFormat_Base<T>::SetTrimming(const DWRITE_TRIMMING& trimmingOptions,
                                     const COM::Interface<IDWriteInlineObject>& trimmingSign)
{
    COMUtils::CheckResult(
        Format()->SetTrimming(&trimmingOptions, trimmingSign.template get_type<IDWriteInlineObject>()),
        SetterFailure::Trimming);
}

template <class T>
void TextFormat_Base<T>::SetTrimming(const DWRITE_TRIMMING& trimmingOptions)
{
    COMUtils::CheckResult(Format()->SetTrimming(&trimmingOptions, nullptr), SetterFailure::Trimming);
}

template <class T>
void TextFormat_Base<T>::SetWordWrapping(DWRITE_WORD_WRAPPING value)
{
    COMUtils::CheckResult(Format()->SetWordWrapping(value), SetterFailure::WordWrapping);
}

template <class T>
T* TextFormat_Base<T>::typed_interface() const noexcept
{
    return this->GetInterface().template get_type<T>();
}

template <class T>
IDWriteTextFormat* TextFormat_Base<T>::Format() const noexcept
{
    return this->GetInterface().template get_type<IDWriteTextFormat>();
}

template class TextFormat_Base<IDWriteTextFormat>;
template class TextFormat_Base<IDWriteTextLayout>;

} // namespace Implementation::DirectWrite
