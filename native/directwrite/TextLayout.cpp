#include "TextLayout.h"

namespace Implementation::DirectWrite {

TextLayout::TextLayout(IDWriteTextLayout* pInterface) noexcept : TextLayout_Base(pInterface) {}

TextLayout::TextLayout(const COM::Interface<IDWriteTextLayout>& comInterface) noexcept : TextLayout_Base(comInterface)
{
}

TextLayout::TextLayout(const TextLayout& src) noexcept = default;

TextLayout& TextLayout::operator=(const TextLayout& rhs) noexcept = default;

TextLayout::~TextLayout() = default;

} // namespace Implementation::DirectWrite
