// Implementation::DirectWrite::TextLayout: a DirectWrite text layout.
#pragma once

#include "TextLayout_Base.h"

namespace Implementation::DirectWrite {

class TextLayout : public TextLayout_Base<IDWriteTextLayout> {
public:
    TextLayout() noexcept = default;
    // Adopts the pointer (no reference added).
    explicit TextLayout(IDWriteTextLayout* pInterface) noexcept;
    // Shares the layout (one more reference).
    explicit TextLayout(const COM::Interface<IDWriteTextLayout>& comInterface) noexcept;
    TextLayout(const TextLayout& src) noexcept;
    TextLayout& operator=(const TextLayout& rhs) noexcept;
    ~TextLayout() override;
};

} // namespace Implementation::DirectWrite
