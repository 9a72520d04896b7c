// The reference-counting base of every stand-in platform object.
#pragma once

#include <unknwn.h>

#include <atomic>
#include <type_traits>

namespace StandIn {

void ObjectCreated() noexcept;
void ObjectDestroyed() noexcept;

// Implements IUnknown for a class that derives from one or more interfaces: atomic counts, the
// object starts with one reference (the creator's) and deletes itself when the last goes.
// QueryInterface answers for every listed interface and each of its base interfaces.
template <class... Interfaces>
class Object : public Interfaces... {
public:
    Object() noexcept { ObjectCreated(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { ObjectDestroyed(); }

    HRESULT QueryInterface(REFIID riid, void** ppvObject) override
    {
        if (ppvObject == nullptr)
            return E_POINTER;
        *ppvObject = nullptr;
        (FindInterface<Interfaces>(riid, ppvObject) || ...);
        if (*ppvObject == nullptr)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG AddRef() override { return ++m_references; }

    ULONG Release() override
    {
        const ULONG remaining = --m_references;
        if (remaining == 0)
            delete this;
        return remaining;
    }

private:
    // Walks the chain of base interfaces of I; the first listed interface answers for IUnknown.
    template <class I>
    bool FindInterface(REFIID riid, void** ppvObject)
    {
        return FindInChain<I, I>(riid, ppvObject);
    }

    template <class I, class Chain>
    bool FindInChain(REFIID riid, void** ppvObject)
    {
        if (riid == InterfaceTraits<Chain>::iid) {
            *ppvObject = static_cast<Chain*>(static_cast<I*>(this));
            return true;
        }
        using Base = typename InterfaceTraits<Chain>::Base;
        if constexpr (std::is_void_v<Base>)
            return false;
        else
            return FindInChain<I, Base>(riid, ppvObject);
    }

    std::atomic<ULONG> m_references{1};
};


} // namespace StandIn
