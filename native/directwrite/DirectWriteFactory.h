// Implementation::DirectWrite::DirectWriteFactory: owns the DirectWrite factory.
#pragma once

#include "DirectWriteFactory_Base.h"

namespace Implementation::DirectWrite {

class DirectWriteFactory {
public:
    enum TypeOption { Shared = DWRITE_FACTORY_TYPE_SHARED, Isolated = DWRITE_FACTORY_TYPE_ISOLATED };

    // A shared factory.
    DirectWriteFactory();
    explicit DirectWriteFactory(TypeOption DirectWriteFactoryType);
    // Adopts the given factory.
    explicit DirectWriteFactory(IDWriteFactory* pDirectWriteFactory) noexcept;
    DirectWriteFactory(const DirectWriteFactory& src) = default;
    DirectWriteFactory& operator=(const DirectWriteFactory& rhs) = default;
    virtual ~DirectWriteFactory();

    // DWriteCreateFactory; returns the new factory with the one reference DirectWrite gave it.
    static IDWriteFactory* CreateFactory(TypeOption DirectWriteFactoryType);
    // New heap factories; the caller owns them.
    static DirectWriteFactory* CreateSharedFactory();
    static DirectWriteFactory* CreateIsolatedFactory();

    DirectWriteFactory_Base<IDWriteFactory>& Factory() noexcept { return m_factory; }
    const DirectWriteFactory_Base<IDWriteFactory>& Factory() const noexcept { return m_factory; }

private:
    DirectWriteFactory_Base<IDWriteFactory> m_factory;
};

} // namespace Implementation::DirectWrite
