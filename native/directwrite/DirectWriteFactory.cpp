#include "DirectWriteFactory.h"

#include "native/com/COMUtils.h"

namespace Implementation::DirectWrite {

DirectWriteFactory::DirectWriteFactory() : DirectWriteFactory(Shared) {}

DirectWriteFactory::DirectWriteFactory(TypeOption DirectWriteFactoryType)
    : m_factory(CreateFactory(DirectWriteFactoryType))
{
}

DirectWriteFactory::DirectWriteFactory(IDWriteFactory* pDirectWriteFactory) noexcept : m_factory(pDirectWriteFactory) {}

DirectWriteFactory::~DirectWriteFactory() = default;

IDWriteFactory* DirectWriteFactory::CreateFactory(TypeOption DirectWriteFactoryType)
{
    IUnknown* factory = nullptr;
    COM::COMUtils::CheckResult(
        DWriteCreateFactory(static_cast<DWRITE_FACTORY_TYPE>(DirectWriteFactoryType), IID_IDWriteFactory, &factory),
        L"DirectWrite::DirectWriteFactory::CreateFactory failed");
    return static_cast<IDWriteFactory*>(factory);
}

// The object's memory is taken before the platform factory is made, so a failed allocation leaves no
// platform reference behind.
DirectWriteFactory* DirectWriteFactory::CreateSharedFactory() { return new DirectWriteFactory(Shared); }

DirectWriteFactory* DirectWriteFactory::CreateIsolatedFactory() { return new DirectWriteFactory(Isolated); }

COM::Interface<IDWriteTextFormat> DirectWriteFactory::CreateTextFormat(const TextFormatProperties& properties) const
{
    if (properties.fontCollection().has_com_pointer())
        return m_factory.CreateTextFormat(properties.fontFamily(), properties.fontCollection(), properties.fontWeight(),
                                          properties.fontStyle(), properties.fontStretch(), properties.fontSize(),
                                          properties.localeName());
    return m_factory.CreateTextFormat(properties.fontFamily(), properties.fontWeight(), properties.fontStyle(),
                                      properties.fontStretch(), properties.fontSize(), properties.localeName());
}

COM::Interface<IDWriteTextLayout> DirectWriteFactory::CreateTextLayout(const TextLayoutProperties& properties,
                                                                       const TextFormat& textFormat) const
{
    return m_factory.CreateTextLayout(properties.layoutString(), textFormat.GetInterface(), properties.maximumWidth(),
                                      properties.maximumHeight());
}

} // namespace Implementation::DirectWrite
