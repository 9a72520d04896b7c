#include "DWriteTextFormat_Base.h"

#include "native/directwrite/TextFormat.h"
#include "internal/directwrite/types/FlowDirectionTranslation.h"
#include "utility/InteropMarshaller.h"

#include <System/GC.h>

#include <memory>

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite {

using Utility::InteropMarshaller;

template <class T>
DWriteTextFormat_Base<T>::DWriteTextFormat_Base(T* pNativeInstance)
    : m_nativeHandle(Utility::AdoptNative(std::unique_ptr<T>(pNativeInstance)))
{
}

template <class T>
DWriteTextFormat_Base<T>::~DWriteTextFormat_Base() = default;

template <class T>
System::String DWriteTextFormat_Base<T>::get_FontFamily() const
{
    return InteropMarshaller::ConvertToManagedString(get_NativeInstanceHandle().GetFontFamily());
}

template <class T>
System::String DWriteTextFormat_Base<T>::get_LocaleName() const
{
    return InteropMarshaller::ConvertToManagedString(get_NativeInstanceHandle().GetLocaleName());
}

template <class T>
typename DWriteTextFormat_Base<T>::FontWeightOption DWriteTextFormat_Base<T>::get_FontWeight() const
{
    return static_cast<FontWeightOption>(get_NativeInstanceHandle().GetFontWeight());
}

template <class T>
typename DWriteTextFormat_Base<T>::FontStyleOption DWriteTextFormat_Base<T>::get_FontStyle() const
{
    return static_cast<FontStyleOption>(get_NativeInstanceHandle().GetFontStyle());
}

template <class T>
typename DWriteTextFormat_Base<T>::FontStretchOption DWriteTextFormat_Base<T>::get_FontStretch() const
{
    return static_cast<FontStretchOption>(get_NativeInstanceHandle().GetFontStretch());
}

template <class T>
float DWriteTextFormat_Base<T>::get_FontSize() const
{
    return get_NativeInstanceHandle().GetFontSize();
}

template <class T>
typename DWriteTextFormat_Base<T>::LineSpacingOption DWriteTextFormat_Base<T>::get_LineSpacing() const
{
    const auto spacing = get_NativeInstanceHandle().GetLineSpacing();
    return LineSpacingOption(static_cast<LineSpacingOption::SpacingMethodOption>(spacing.method), spacing.lineSpacing,
                             spacing.baseline);
}

template <class T>
void DWriteTextFormat_Base<T>::set_LineSpacing(LineSpacingOption value)
{
    get_NativeInstanceHandle().SetLineSpacing(
        {static_cast<DWRITE_LINE_SPACING_METHOD>(value.SpacingMethod), value.Value, value.Baseline});
}

template <class T>
typename DWriteTextFormat_Base<T>::FlowDirectionOption DWriteTextFormat_Base<T>::get_FlowDirection() const
{
    return Types::FlowDirectionTranslation::FromPlatform(get_NativeInstanceHandle().GetFlowDirection());
}

template <class T>
void DWriteTextFormat_Base<T>::set_FlowDirection(FlowDirectionOption value)
{
    get_NativeInstanceHandle().SetFlowDirection(Types::FlowDirectionTranslation::ToPlatform(value));
}

template <class T>
typename DWriteTextFormat_Base<T>::ParagraphAlignmentOption DWriteTextFormat_Base<T>::get_ParagraphAlignment() const
{
    return static_cast<ParagraphAlignmentOption>(get_NativeInstanceHandle().GetParagraphAlignment());
}

template <class T>
void DWriteTextFormat_Base<T>::set_ParagraphAlignment(ParagraphAlignmentOption value)
{
    get_NativeInstanceHandle().SetParagraphAlignment(static_cast<DWRITE_PARAGRAPH_ALIGNMENT>(value));
}

template <class T>
typename DWriteTextFormat_Base<T>::ReadingDirectionOption DWriteTextFormat_Base<T>::get_ReadingDirection() const
{
    return static_cast<ReadingDirectionOption>(get_NativeInstanceHandle().GetReadingDirection());
}

template <class T>
void DWriteTextFormat_Base<T>::set_ReadingDirection(ReadingDirectionOption value)
{
    get_NativeInstanceHandle().SetReadingDirection(static_cast<DWRITE_READING_DIRECTION>(value));
}

template <class T>
typename DWriteTextFormat_Base<T>::TextAlignmentOption DWriteTextFormat_Base<T>::get_TextAlignment() const
{
    return static_cast<TextAlignmentOption>(get_NativeInstanceHandle().GetTextAlignment());
}

template <class T>
void DWriteTextFormat_Base<T>::set_TextAlignment(TextAlignmentOption value)
{
    get_NativeInstanceHandle().SetTextAlignment(static_cast<DWRITE_TEXT_ALIGNMENT>(value));
}

template <class T>
typename DWriteTextFormat_Base<T>::WordWrappingOption DWriteTextFormat_Base<T>::get_WordWrapping() const
{
    return static_cast<WordWrappingOption>(get_NativeInstanceHandle().GetWordWrapping());
}

template <class T>
void DWriteTextFormat_Base<T>::set_WordWrapping(WordWrappingOption value)
{
    get_NativeInstanceHandle().SetWordWrapping(static_cast<DWRITE_WORD_WRAPPING>(value));
}

template <class T>
typename DWriteTextFormat_Base<T>::TrimmingOption DWriteTextFormat_Base<T>::get_Trimming() const
{
    DWRITE_TRIMMING trimming{};
    get_NativeInstanceHandle().GetTrimming(trimming);
    return TrimmingOption(static_cast<TrimmingOption::GranularityOption>(trimming.granularity), trimming.delimiter,
                          trimming.delimiterCount);
}

template <class T>
void DWriteTextFormat_Base<T>::set_Trimming(TrimmingOption value)
{
    const DWRITE_TRIMMING trimming{static_cast<DWRITE_TRIMMING_GRANULARITY>(value.Granularity), value.Delimiter,
                                   value.DelimiterCount};
    get_NativeInstanceHandle().SetTrimming(trimming);
}

template <class T>
float DWriteTextFormat_Base<T>::get_IncrementalTabStop() const
{
    return get_NativeInstanceHandle().GetIncrementalTabStop();
}

template <class T>
void DWriteTextFormat_Base<T>::set_IncrementalTabStop(float value)
{
    get_NativeInstanceHandle().SetIncrementalTabStop(value);
}

template <class T>
void DWriteTextFormat_Base<T>::Dispose()
{
    Dispose(true);
    System::GC::SuppressFinalize(this);
}

template <class T>
T& DWriteTextFormat_Base<T>::get_NativeInstanceHandle() const
{
    return m_nativeHandle->get_Handle();
}

template <class T>
Implementation::DirectWrite::TextFormat_Base<IDWriteTextFormat>& DWriteTextFormat_Base<T>::typed_interface() const
{
    return get_NativeInstanceHandle();
}

template <class T>
void DWriteTextFormat_Base<T>::Dispose(bool)
{
    if (m_nativeHandle)
        m_nativeHandle->Dispose();
    m_nativeHandle = nullptr;
}

template <class T>
void DWriteTextFormat_Base<T>::Finalize()
{
    Dispose(false);
}

template class DWriteTextFormat_Base<Implementation::DirectWrite::TextFormat>;

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite
