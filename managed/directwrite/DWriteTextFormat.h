// DirectWrite::DWriteTextFormat: a text format made by the graphics context.
#pragma once

#include "DWriteTextFormat_Base.h"

namespace Implementation::COM {
template <class T>
class Interface;
}

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite {

class DWriteTextFormat final : public DWriteTextFormat_Base<Implementation::DirectWrite::TextFormat> {
public:
    ~DWriteTextFormat() override;

    // Internal: used by the library itself, not part of the public API.

    // Takes ownership of a format made with new.
    explicit DWriteTextFormat(Implementation::DirectWrite::TextFormat* pInstance);
    // Holds a new native format sharing the given one.
    explicit DWriteTextFormat(const Implementation::COM::Interface<IDWriteTextFormat>& comInterface);
};

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite
