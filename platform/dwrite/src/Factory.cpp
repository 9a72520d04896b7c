#include "Factory.h"

#include <standin/Diagnostics.h>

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

HRESULT AnswerFor(Factory* factory, REFIID iid, IUnknown** result)
{
    const HRESULT hr = factory->QueryInterface(iid, reinterpret_cast<void**>(result));
    factory->Release();
    return hr;
}

HRESULT CreateShared(REFIID iid, IUnknown** result)
{
    std::unique_lock guard(sharedLock);
    if (sharedFactory != nullptr && sharedFactory->AddRef() > 1) {
        Factory* factory = sharedFactory;
        guard.unlock();
        return AnswerFor(factory, iid, result);
    }
    sharedFactory = new SharedFactory();
    Factory* factory = sharedFactory;
    guard.unlock();
    return AnswerFor(factory, iid, result);
}

} // namespace

} // namespace StandIn::DWrite

HRESULT DWriteCreateFactory(DWRITE_FACTORY_TYPE factoryType, REFIID iid, IUnknown** factory)
{
    using namespace StandIn::DWrite;
    if (factory == nullptr)
        return E_POINTER;
    *factory = nullptr;
    if (const HRESULT fault = StandIn::TakeFault("DWriteCreateFactory"); fault < 0)
        return fault;
    switch (factoryType) {
    case DWRITE_FACTORY_TYPE_SHARED:
        return CreateShared(iid, factory);
    case DWRITE_FACTORY_TYPE_ISOLATED:
        return AnswerFor(new Factory(DWRITE_FACTORY_TYPE_ISOLATED), iid, factory);
    }
    return E_INVALIDARG;
}
