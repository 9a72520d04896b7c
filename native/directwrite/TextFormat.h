// Implementation::DirectWrite::TextFormat: a DirectWrite text format.
#pragma once

#include "TextFontProperties.h"
#include "TextFormatProperties.h"
#include "TextFormat_Base.h"

namespace Implementation::DirectWrite {

class TextFormat : public TextFormat_Base<IDWriteTextFormat> {
public:
    TextFormat() noexcept = default;
    // Adopts the pointer (no reference added).
    explicit TextFormat(IDWriteTextFormat* pInterface) noexcept;
    // Shares the format (one more reference).
    explicit TextFormat(const COM::Interface<IDWriteTextFormat>& comInterface) noexcept;
    TextFormat(const TextFormat& src) noexcept;
    TextFormat& operator=(const TextFormat& rhs) noexcept;
    ~TextFormat() override;

    // Fills the font part of properties through the getters; the font collection only when asked.
    void GetFontProperties(TextFontProperties& properties, bool includeFontCollection) const;
    // Does nothing: a DirectWrite text format keeps the font it was made with.
    void SetFontProperties(const TextFontProperties& properties);
    // Fills the font part as GetFontProperties does, then every paragraph setting the format has a
    // getter for; the vertical flow direction, which is no setting of the format, stays as it is.
    void GetFormatProperties(TextFormatProperties& properties, bool includeFontCollection) const;
    // Applies the paragraph part through the setters: flow direction, line spacing, paragraph
    // alignment, reading direction, text alignment and word wrapping (the text renderers' order), then
    // the incremental tab stop when it is positive and the trimming (without a sign). A record holding
    // a value a setter refuses is refused with that setter's failure before anything changes.
    void SetFormatProperties(const TextFormatProperties& properties);
};

} // namespace Implementation::DirectWrite
