#include "DirectWriteFactory_Base.h"

#include "native/com/COMUtils.h"

namespace Implementation::DirectWrite {

template <class T>
DirectWriteFactory_Base<T>::~DirectWriteFactory_Base() = default;

template <class T>
COM::Interface<IDWriteTextFormat>
DirectWriteFactory_Base<T>::CreateTextFormat(const std::wstring& fontFamily, DWRITE_FONT_WEIGHT fontWeight,
                                             DWRITE_FONT_STYLE fontStyle, DWRITE_FONT_STRETCH fontStretch,
                                             float fontSize, const std::wstring& localeName) const
{
    return CreateTextFormat(fontFamily, COM::Interface<IDWriteFontCollection>(), fontWeight, fontStyle, fontStretch,
                            fontSize, localeName);
}

template <class T>
COM::Interface<IDWriteTextFormat> DirectWriteFactory_Base<T>::CreateTextFormat(
    const std::wstring& fontFamily, const COM::Interface<IDWriteFontCollection>& fontCollection,
    DWRITE_FONT_WEIGHT fontWeight, DWRITE_FONT_STYLE fontStyle, DWRITE_FONT_STRETCH fontStretch, float fontSize,
    const std::wstring& localeName) const
{
    // c_str() of an empty string is "", so an empty locale never reaches the platform as null.
    return COM::COMUtils::Delivered<IDWriteTextFormat>(
        [&](IDWriteTextFormat** out) {
            return typed_interface()->CreateTextFormat(
                fontFamily.c_str(), fontCollection.template get_type<IDWriteFontCollection>(), fontWeight, fontStyle,
                fontStretch, fontSize, localeName.c_str(), out);
        },
        L"DirectWrite::DirectWriteFactory_Base::CreateTextFormat failed");
}

template <class T>
COM::Interface<IDWriteTextLayout>
DirectWriteFactory_Base<T>::CreateTextLayout(const std::wstring& layout,
                                             const COM::Interface<IDWriteTextFormat>& textFormat, float maxWidth,
                                             float maxHeight) const
{
    return COM::COMUtils::Delivered<IDWriteTextLayout>(
        [&](IDWriteTextLayout** out) {
            return typed_interface()->CreateTextLayout(layout.c_str(), static_cast<UINT32>(layout.size()),
                                                       textFormat.template get_type<IDWriteTextFormat>(), maxWidth,
                                                       maxHeight, out);
        },
        L"DirectWrite::DirectWriteFactory_Base::CreateTextLayout failed");
}

template class DirectWriteFactory_Base<IDWriteFactory>;

} // namespace Implementation::DirectWrite
