// Implementation::DirectWrite::TextRenderer: a caller's text-renderer callbacks.
#pragma once

#include "TextRenderer_Base.h"

namespace Implementation::DirectWrite {

class TextRenderer : public TextRenderer_Base<IDWriteTextRenderer> {
public:
    TextRenderer() noexcept = default;
    // Adopts the pointer (no reference added).
    explicit TextRenderer(IDWriteTextRenderer* pInterface) noexcept;
    // Shares the renderer (one more reference).
    explicit TextRenderer(const COM::Interface<IDWriteTextRenderer>& comInterface) noexcept;
    TextRenderer(const TextRenderer& src) noexcept;
    TextRenderer& operator=(const TextRenderer& rhs) noexcept;
    ~TextRenderer() override;
};

} // namespace Implementation::DirectWrite
