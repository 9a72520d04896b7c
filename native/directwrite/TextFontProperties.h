// Implementation::DirectWrite::TextFontProperties: the font settings a text format is made from.
#pragma once

#include "native/com/Interface.h"

#include <dwrite.h>

#include <string>

namespace Implementation::DirectWrite {

// A plain record: family, locale, weight, style, stretch, size and an optional font collection (an
// empty one stands for the installed fonts).
class TextFontProperties {
public:
    // Weight 400, style 0, stretch 5, size 1, empty strings, no collection.
    TextFontProperties();
    TextFontProperties(const std::wstring& fontFamilyName, const std::wstring& localeName);
    TextFontProperties(const TextFontProperties& src);
    TextFontProperties& operator=(const TextFontProperties& rhs);
    ~TextFontProperties();

    const std::wstring& fontFamily() const noexcept { return m_fontFamily; }
    void setFontFamily(const std::wstring& value) { m_fontFamily = value; }
    const std::wstring& localeName() const noexcept { return m_localeName; }
    void setLocaleName(const std::wstring& value) { m_localeName = value; }
    DWRITE_FONT_WEIGHT fontWeight() const noexcept { return m_fontWeight; }
    void setFontWeight(DWRITE_FONT_WEIGHT value) noexcept { m_fontWeight = value; }
    DWRITE_FONT_STYLE fontStyle() const noexcept { return m_fontStyle; }
    void setFontStyle(DWRITE_FONT_STYLE value) noexcept { m_fontStyle = value; }
    DWRITE_FONT_STRETCH fontStretch() const noexcept { return m_fontStretch; }
    void setFontStretch(DWRITE_FONT_STRETCH value) noexcept { m_fontStretch = value; }
    float fontSize() const noexcept { return m_fontSize; }
    void setFontSize(float value) noexcept { m_fontSize = value; }
    const COM::Interface<IDWriteFontCollection>& fontCollection() const noexcept { return m_fontCollection; }
    void setFontCollection(const COM::Interface<IDWriteFontCollection>& value) noexcept { m_fontCollection = value; }

private:
    std::wstring m_fontFamily;
    std::wstring m_localeName;
    DWRITE_FONT_WEIGHT m_fontWeight;
    DWRITE_FONT_STYLE m_fontStyle;
    DWRITE_FONT_STRETCH m_fontStretch;
    float m_fontSize;
    COM::Interface<IDWriteFontCollection> m_fontCollection;
};

} // namespace Implementation::DirectWrite
