// Implementation::DirectWrite::DirectWriteFactory: owns the DirectWrite factory; makes text formats
// and layouts from the text records.
#pragma once

#include "DirectWriteFactory_Base.h"
#include "TextFormat.h"
#include "TextFormatProperties.h"
#include "TextLayoutProperties.h"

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

    // A text format from the font part of the record alone (over its collection when it holds one).
    COM::Interface<IDWriteTextFormat> CreateTextFormat(const TextFormatProperties& properties) const;
    // A layout of the record's string in the format, in a box of the record's maxima.
    COM::Interface<IDWriteTextLayout> CreateTextLayout(const TextLayoutProperties& properties,
                                                       const TextFormat& textFormat) const;

    DirectWriteFactory_Base<IDWriteFactory>& Factory() noexcept { return m_factory; }
    const DirectWriteFactory_Base<IDWriteFactory>& Factory() const noexcept { return m_factory; }

private:
    DirectWriteFactory_Base<IDWriteFactory> m_factory;
};

} // namespace Implementation::DirectWrite
