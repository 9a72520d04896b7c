// Implementation::DirectWrite::DirectWriteFactory_Base: holds the DirectWrite factory interface and
// makes text formats and layouts with it.
#pragma once

#include "native/com/ComObject.h"

#include <dwrite.h>

#include <string>

namespace Implementation::DirectWrite {

// Each creating operation returns a holder that takes over the platform's reference, and throws
// com_runtime_error "DirectWrite::DirectWriteFactory_Base::" + its name + " failed" on failure.
template <class T>
class DirectWriteFactory_Base : public COM::ComObject<T> {
public:
    // Adopts the factory.
    explicit DirectWriteFactory_Base(T* pFactoryInterface) noexcept : COM::ComObject<T>(pFactoryInterface) {}
    DirectWriteFactory_Base(const DirectWriteFactory_Base& src) = default;
    DirectWriteFactory_Base& operator=(const DirectWriteFactory_Base& rhs) = default;
    ~DirectWriteFactory_Base() override;

    // A format over the installed fonts.
    COM::Interface<IDWriteTextFormat> CreateTextFormat(const std::wstring& fontFamily, DWRITE_FONT_WEIGHT fontWeight,
                                                       DWRITE_FONT_STYLE fontStyle, DWRITE_FONT_STRETCH fontStretch,
                                                       float fontSize, const std::wstring& localeName) const;
    // A format over the given collection (an empty holder stands for the installed fonts).
    COM::Interface<IDWriteTextFormat> CreateTextFormat(const std::wstring& fontFamily,
                                                       const COM::Interface<IDWriteFontCollection>& fontCollection,
                                                       DWRITE_FONT_WEIGHT fontWeight, DWRITE_FONT_STYLE fontStyle,
                                                       DWRITE_FONT_STRETCH fontStretch, float fontSize,
                                                       const std::wstring& localeName) const;
    // The whole string in the format, in a box of the given maxima.
    COM::Interface<IDWriteTextLayout> CreateTextLayout(const std::wstring& layout,
                                                       const COM::Interface<IDWriteTextFormat>& textFormat,
                                                       float maxWidth, float maxHeight) const;

    // The held pointer; no reference added.
    T* typed_interface() const noexcept { return this->GetInterface().template get_type<T>(); }
};

extern template class DirectWriteFactory_Base<IDWriteFactory>;

} // namespace Implementation::DirectWrite
