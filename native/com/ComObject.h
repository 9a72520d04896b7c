// Implementation::COM::ComObject: the base of every native wrapper of a COM interface.
#pragma once

#include "Interface.h"

namespace Implementation::COM {

template <class T>
class ComObject {
public:
    ComObject() = default;
    // Adopts the pointer (no reference added).
    explicit ComObject(T* pInterface) noexcept : m_interface(pInterface) {}
    // Shares: one more reference.
    explicit ComObject(const Interface<T>& pInterface) noexcept : m_interface(pInterface) {}
    ComObject(const ComObject& src) noexcept = default;
    virtual ~ComObject() = default;

    ComObject& operator=(const ComObject& rhs) noexcept
    {
        m_interface = rhs.m_interface;
        return *this;
    }

    Interface<T>& GetInterface() noexcept { return m_interface; }
    const Interface<T>& GetInterface() const noexcept { return m_interface; }

    // Shares the given pointer; the caller keeps its own reference.
    void SetInterface(T* pInterface) noexcept { m_interface.set(pInterface); }
    void SetInterface(const Interface<T>& pInterface) noexcept { m_interface = pInterface; }

private:
    Interface<T> m_interface;
};

} // namespace Implementation::COM
