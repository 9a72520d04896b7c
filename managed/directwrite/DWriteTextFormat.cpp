#include "DWriteTextFormat.h"

#include "native/directwrite/TextFormat.h"

#include <memory>

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite {

DWriteTextFormat::DWriteTextFormat(Implementation::DirectWrite::TextFormat* pInstance)
    : DWriteTextFormat_Base(pInstance)
{
}

DWriteTextFormat::DWriteTextFormat(const Implementation::COM::Interface<IDWriteTextFormat>& comInterface)
    : DWriteTextFormat(std::make_unique<Implementation::DirectWrite::TextFormat>(comInterface).release())
{
}

DWriteTextFormat::~DWriteTextFormat() = default;

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite
