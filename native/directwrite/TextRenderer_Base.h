// Implementation::DirectWrite::TextRenderer_Base<T>: holds a caller's text-renderer callbacks.
#pragma once

#include "native/com/ComObject.h"

#include <dwrite.h>

namespace Implementation::DirectWrite {

// One instance: IDWriteTextRenderer.
template <class T>
class TextRenderer_Base : public COM::ComObject<T> {
public:
    TextRenderer_Base() noexcept = default;
    // Adopts the pointer (no reference added).
    explicit TextRenderer_Base(T* pInterface) noexcept;
    // Shares the renderer (one more reference).
    explicit TextRenderer_Base(const COM::Interface<T>& comInterface) noexcept;
    TextRenderer_Base(const TextRenderer_Base& src) noexcept;
    TextRenderer_Base& operator=(const TextRenderer_Base& rhs) noexcept;
    ~TextRenderer_Base() override;

    // The held pointer; no reference added.
    T* typed_interface() const noexcept { return this->GetInterface().template get_type<T>(); }
};

extern template class TextRenderer_Base<IDWriteTextRenderer>;

} // namespace Implementation::DirectWrite
