// DirectWrite::DWriteTextFormat_Base: the managed face of a native text format; every property reads
// or changes the platform's format directly.
#pragma once

#include "types/TextFontProperties.h"
#include "types/TextFormatProperties.h"
#include "utility/NativeHandle.h"

#include <System/IDisposable.h>
#include <System/Object.h>
#include <System/String.h>
#include <System/ref.h>

struct IDWriteTextFormat;

namespace Implementation::DirectWrite {
template <class T>
class TextFormat_Base;
class TextFormat;
} // namespace Implementation::DirectWrite

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite {

// One instance: Implementation::DirectWrite::TextFormat. A failed setter, and a failed read of the
// names, the line spacing or the trimming, raises the native com_runtime_error untranslated; after
// Dispose every property raises NullReferenceException.
template <class T>
class DWriteTextFormat_Base : public System::Object, public System::IDisposable {
public:
    using FontWeightOption = Types::TextFontProperties::FontWeightOption;
    using FontStyleOption = Types::TextFontProperties::FontStyleOption;
    using FontStretchOption = Types::TextFontProperties::FontStretchOption;
    using LineSpacingOption = Types::TextFormatProperties::LineSpacingOption;
    using FlowDirectionOption = Types::TextFormatProperties::FlowDirectionOption;
    using ParagraphAlignmentOption = Types::TextFormatProperties::ParagraphAlignmentOption;
    using ReadingDirectionOption = Types::TextFormatProperties::ReadingDirectionOption;
    using TextAlignmentOption = Types::TextFormatProperties::TextAlignmentOption;
    using WordWrappingOption = Types::TextFormatProperties::WordWrappingOption;
    using TrimmingOption = Types::TextFormatProperties::TrimmingOption;

    ~DWriteTextFormat_Base() override;

    // The font the format was made with.
    System::String get_FontFamily() const;
    System::String get_LocaleName() const;
    FontWeightOption get_FontWeight() const;
    FontStyleOption get_FontStyle() const;
    FontStretchOption get_FontStretch() const;
    float get_FontSize() const;

    // The paragraph settings, as the platform holds them.
    LineSpacingOption get_LineSpacing() const;
    void set_LineSpacing(LineSpacingOption value);
    // Every option is set as top to bottom, so a format reads back TopToBottom.
    FlowDirectionOption get_FlowDirection() const;
    void set_FlowDirection(FlowDirectionOption value);
    ParagraphAlignmentOption get_ParagraphAlignment() const;
    void set_ParagraphAlignment(ParagraphAlignmentOption value);
    ReadingDirectionOption get_ReadingDirection() const;
    void set_ReadingDirection(ReadingDirectionOption value);
    TextAlignmentOption get_TextAlignment() const;
    void set_TextAlignment(TextAlignmentOption value);
    WordWrappingOption get_WordWrapping() const;
    void set_WordWrapping(WordWrappingOption value);
    // Setting leaves the format without a trimming sign.
    TrimmingOption get_Trimming() const;
    void set_Trimming(TrimmingOption value);
    float get_IncrementalTabStop() const;
    void set_IncrementalTabStop(float value);

    // Deletes the native format; a second call does nothing.
    void Dispose() override;

    // Internal: used by the library itself, not part of the public API.

    // The native format.
    T& get_NativeInstanceHandle() const;
    Implementation::DirectWrite::TextFormat_Base<IDWriteTextFormat>& typed_interface() const;

protected:
    // Takes ownership of a format made with new.
    explicit DWriteTextFormat_Base(T* pNativeInstance);

    // disposing: called from Dispose (true) or from the finaliser (false); both delete the format.
    virtual void Dispose(bool disposing);
    void Finalize() override;

private:
    System::ref<Utility::NativeHandle<T>> m_nativeHandle;
};

extern template class DWriteTextFormat_Base<Implementation::DirectWrite::TextFormat>;

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite
