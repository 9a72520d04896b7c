// Implementation::DirectWrite::DirectWriteFactory_Base: holds the DirectWrite factory interface.
#pragma once

#include "native/com/ComObject.h"

#include <dwrite.h>

namespace Implementation::DirectWrite {

template <class T>
class DirectWriteFactory_Base : public COM::ComObject<T> {
public:
    // Adopts the factory.
    explicit DirectWriteFactory_Base(T* pFactoryInterface) noexcept : COM::ComObject<T>(pFactoryInterface) {}
    DirectWriteFactory_Base(const DirectWriteFactory_Base& src) = default;
    DirectWriteFactory_Base& operator=(const DirectWriteFactory_Base& rhs) = default;
    ~DirectWriteFactory_Base() override;
};

extern template class DirectWriteFactory_Base<IDWriteFactory>;

} // namespace Implementation::DirectWrite
