// Implementation::COM::Interface: the one owner of COM references in the library.
#pragma once

#include "exceptions/com_runtime_error.h"

#include <unknwn.h>

#include <type_traits>

namespace Implementation::COM {

// Holds one COM interface pointer and exactly one reference to it. Construction from a raw pointer
// adopts the reference the caller holds; copies and up-casts add one; set() adds one to the new
// pointer; destruction, release() and set() give back the held one.
template <class T>
class Interface {
public:
    Interface() noexcept = default;

    // Adopts: the caller hands over the reference it holds.
    Interface(T* pInterface) noexcept : m_pInterface(pInterface) {}

    Interface(const Interface& src) noexcept : m_pInterface(src.m_pInterface) { add_reference(); }

    // Up-cast from a holder of a derived interface; a plain pointer conversion, no QueryInterface.
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
    Interface(const Interface<U>& src) noexcept : m_pInterface(src.m_pInterface)
    {
        add_reference();
    }

    virtual ~Interface() { release(); }

    Interface& operator=(const Interface& rhs) noexcept
    {
        set(rhs.m_pInterface);
        return *this;
    }

    // Shares pInterface: adds a reference to it first, so giving the same pointer is sound.
    void set(T* pInterface) noexcept
    {
        if (pInterface != nullptr)
            pInterface->AddRef();
        T* previous = m_pInterface;
        m_pInterface = pInterface;
        if (previous != nullptr)
            previous->Release();
    }

    void release() noexcept
    {
        T* previous = m_pInterface;
        m_pInterface = nullptr;
        if (previous != nullptr)
            previous->Release();
    }

    // The count AddRef returned; 0 when empty. The holder still owns one reference only.
    ULONG add_reference() noexcept { return m_pInterface != nullptr ? m_pInterface->AddRef() : 0; }

    T* get() noexcept { return m_pInterface; }
    const T* get() const noexcept { return m_pInterface; }
    T* checked_get() noexcept { return m_pInterface; }
    const T* checked_get() const noexcept { return m_pInterface; }
    T* unchecked_get() noexcept { return m_pInterface; }
    const T* unchecked_get() const noexcept { return m_pInterface; }
    T* operator->() noexcept { return m_pInterface; }
    const T* operator->() const noexcept { return m_pInterface; }

    // The held pointer itself, to pass the object to an input parameter.
    T* operator&() noexcept { return m_pInterface; }
    const T* operator&() const noexcept { return m_pInterface; }

    // The held pointer read as T or one of its base interfaces.
    template <class U>
        requires std::is_base_of_v<U, T>
    U* get_type() const noexcept
    {
        return m_pInterface;
    }

    static T* GetPointer(const Interface& comInterface) noexcept { return comInterface.m_pInterface; }

    bool has_com_pointer() const noexcept { return m_pInterface != nullptr; }

    // Asks the held object for another interface; the result adopts the returned reference.
    template <class U>
    Interface<U> QueryInterface(const IID& rIID) const
    {
        U* pResult = nullptr;
        const HRESULT hr = m_pInterface->QueryInterface(rIID, reinterpret_cast<void**>(&pResult));
        if (hr < 0)
            throw Exceptions::com_runtime_error(L"COM::Interface::QueryInterface failed", hr);
        return Interface<U>(pResult);
    }

private:
    // Read-only access for the up-cast of other instances.
    template <class>
    friend class Interface;

    T* m_pInterface = nullptr;
};

} // namespace Implementation::COM
