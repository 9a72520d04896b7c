#include "Factory.h"

#include <standin/MethodGuard.h>
#include <standin/Reference.h>

#include <mutex>

namespace StandIn::DWrite {

namespace {

// The shared factory is handed out while someone holds it; the last release destroys it, and the
// next request makes a new one (so no object outlives its users).
std::mutex sharedLock;
Factory* sharedFactory = nullptr;

} // namespace

Factory::Factory(DWRITE_FACTORY_TYPE type) noexcept : m_type(type) {}

HRESULT Factory::GetSystemFontCollection(IDWriteFontCollection** fontCollection, BOOL)
{
    if (fontCollection == nullptr)
        return E_INVALIDARG;
    *fontCollection = nullptr;
    return E_NOTIMPL;
}

namespace {

void ForgetShared(Factory* factory)
{
    std::lock_guard guard(sharedLock);
    if (sharedFactory == factory)
        sharedFactory = nullptr;
}

// A shared factory that forgets itself when its last reference goes.
class SharedFactory final : public Factory {
public:
    SharedFactory() noexcept : Factory(DWRITE_FACTORY_TYPE_SHARED) {}
    ~SharedFactory() override { ForgetShared(this); }
};

HRESULT AnswerFor(const Reference<Factory>& factory, REFIID iid, IUnknown** result)
{
    return factory->QueryInterface(iid, reinterpret_cast<void**>(result));
}

// The shared factory while it lives, with a reference of the caller's; a factory whose last
// reference is going (count back from 0) is not revived.
Reference<Factory> LiveShared()
{
    if (sharedFactory != nullptr && sharedFactory->AddRef() > 1)
        return Reference<Factory>::Adopt(sharedFactory);
    return {};
}

HRESULT CreateShared(REFIID iid, IUnknown** result)
{
    std::unique_lock guard(sharedLock);
    Reference<Factory> factory = LiveShared();
    if (!factory) {
        factory = Reference<Factory>::Adopt(new SharedFactory());
        sharedFactory = factory.get();
    }
    guard.unlock();
    return AnswerFor(factory, iid, result);
}

} // namespace

} // namespace StandIn::DWrite

HRESULT DWriteCreateFactory(DWRITE_FACTORY_TYPE factoryType, REFIID iid, IUnknown** factory)
{
    using namespace StandIn::DWrite;
    return StandIn::Creating("DWriteCreateFactory", factory, [&]() -> HRESULT {
        switch (factoryType) {
        case DWRITE_FACTORY_TYPE_SHARED:
            return CreateShared(iid, factory);
        case DWRITE_FACTORY_TYPE_ISOLATED:
            return AnswerFor(StandIn::Reference<Factory>::Adopt(new Factory(DWRITE_FACTORY_TYPE_ISOLATED)), iid, factory);
        }
        return E_INVALIDARG;
    });
}
