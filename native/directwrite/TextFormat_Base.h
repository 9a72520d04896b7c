// Implementation::DirectWrite::TextFormat_Base<T>: the paragraph and font settings of a text format,
// shared by text formats and text layouts.
#pragma once

#include "TextFormatProperties.h"
#include "native/com/ComObject.h"

#include <dwrite.h>

#include <string>

namespace Implementation::DirectWrite {

// Instances: IDWriteTextFormat and IDWriteTextLayout. Both call the IDWriteTextFormat methods, with
// the same failure texts. Getters before setters, each alphabetical.
// The failure texts of the paragraph setters, which TextFormat::SetFormatProperties also gives a record
// it refuses before setting anything.
namespace SetterFailure {
inline constexpr const wchar_t* FlowDirection = L"DirectWrite::TextFormat_Base::SetFlowDirection failed";
inline constexpr const wchar_t* IncrementalTabStop = L"DirectWrite::TextFormat_Base::SetIncrementalTabStop failed";
inline constexpr const wchar_t* LineSpacing = L"DirectWrite::TextFormat_Base::SetLineSpacing failed";
inline constexpr const wchar_t* ParagraphAlignment = L"DirectWrite::TextFormat_Base::SetParagraphAlignment failed";
inline constexpr const wchar_t* ReadingDirection = L"DirectWrite::TextFormat_Base::SetReadingDirection failed";
inline constexpr const wchar_t* TextAlignment = L"DirectWrite::TextFormat_Base::SetTextAlignment failed";
inline constexpr const wchar_t* Trimming = L"DirectWrite::TextFormat_Base::SetTrimming failed";
inline constexpr const wchar_t* WordWrapping = L"DirectWrite::TextFormat_Base::SetWordWrapping failed";
} // namespace SetterFailure

template <class T>
class TextFormat_Base : public COM::ComObject<T> {
public:
    TextFormat_Base() noexcept = default;
    // Adopts the pointer (no reference added).
    explicit TextFormat_Base(T* pInterface) noexcept;
    // Shares the format (one more reference).
    explicit TextFormat_Base(const COM::Interface<T>& comInterface) noexcept;
    TextFormat_Base(const TextFormat_Base& src) noexcept;
    TextFormat_Base& operator=(const TextFormat_Base& rhs) noexcept;
    ~TextFormat_Base() override;

    virtual DWRITE_FLOW_DIRECTION GetFlowDirection() const;
    // "DirectWrite::TextFormat_Base::GetFontCollection failed".
    virtual COM::Interface<IDWriteFontCollection> GetFontCollection() const;
    // "DirectWrite::TextFormat_Base::GetFontFamily failed".
    virtual std::wstring GetFontFamily() const;
    virtual float GetFontSize() const;
    virtual DWRITE_FONT_STRETCH GetFontStretch() const;
    virtual DWRITE_FONT_STYLE GetFontStyle() const;
    virtual DWRITE_FONT_WEIGHT GetFontWeight() const;
    virtual float GetIncrementalTabStop() const;
    // "DirectWrite::TextFormat_Base::GetLineSpacing failed".
    virtual TextFormatProperties::LineSpacing GetLineSpacing() const;
    // "DirectWrite::TextFormat_Base::GetLocaleName failed".
    virtual std::wstring GetLocaleName() const;
    virtual DWRITE_PARAGRAPH_ALIGNMENT GetParagraphAlignment() const;
    virtual DWRITE_READING_DIRECTION GetReadingDirection() const;
    virtual DWRITE_TEXT_ALIGNMENT GetTextAlignment() const;
    // The trimming sign is let go. "DirectWrite::TextFormat_Base::GetTrimming failed".
    virtual void GetTrimming(DWRITE_TRIMMING& trimmingOptions) const;
    // trimmingSign takes over the sign. "DirectWrite::TextFormat_Base::GetTrimming failed".
    virtual void GetTrimming(DWRITE_TRIMMING& trimmingOptions, COM::Interface<IDWriteInlineObject>& trimmingSign) const;
    virtual DWRITE_WORD_WRAPPING GetWordWrapping() const;

    // Each setter throws "DirectWrite::TextFormat_Base::" + its name + " failed".
    virtual void SetFlowDirection(DWRITE_FLOW_DIRECTION value);
    virtual void SetIncrementalTabStop(float value);
    virtual void SetLineSpacing(const TextFormatProperties::LineSpacing& lineSpacing);
    virtual void SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT value);
    virtual void SetReadingDirection(DWRITE_READING_DIRECTION value);
    virtual void SetTextAlignment(DWRITE_TEXT_ALIGNMENT value);
    virtual void SetTrimming(const DWRITE_TRIMMING& trimmingOptions,
                             const COM::Interface<IDWriteInlineObject>& trimmingSign);
    // No trimming sign.
    virtual void SetTrimming(const DWRITE_TRIMMING& trimmingOptions);
    virtual void SetWordWrapping(DWRITE_WORD_WRAPPING value);

    // The held pointer; no reference added.
    T* typed_interface() const noexcept;

private:
    IDWriteTextFormat* Format() const noexcept;
};

extern template class TextFormat_Base<IDWriteTextFormat>;
extern template class TextFormat_Base<IDWriteTextLayout>;

} // namespace Implementation::DirectWrite
