#include "TextRenderer.h"

namespace Implementation::DirectWrite {

TextRenderer::TextRenderer(IDWriteTextRenderer* pInterface) noexcept : TextRenderer_Base(pInterface) {}

TextRenderer::TextRenderer(const COM::Interface<IDWriteTextRenderer>& comInterface) noexcept
    : TextRenderer_Base(comInterface)
{
}

TextRenderer::TextRenderer(const TextRenderer& src) noexcept = default;

TextRenderer& TextRenderer::operator=(const TextRenderer& rhs) noexcept = default;

TextRenderer::~TextRenderer() = default;

} // namespace Implementation::DirectWrite
