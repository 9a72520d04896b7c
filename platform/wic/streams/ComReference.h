// The one owner of a COM reference inside the imaging stand-in.
#pragma once

#include <unknwn.h>

#include <utility>

namespace StandIn::Wic {

// Holds one reference: Adopt takes over a reference the caller already owns, Share adds one.
template <class T>
class ComReference {
public:
    ComReference() noexcept = default;
    ComReference(const ComReference& other) noexcept : m_pointer(other.m_pointer) { AddReference(); }
    ComReference(ComReference&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
    ~ComReference() { Reset(); }

    ComReference& operator=(ComReference other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        return *this;
    }

    static ComReference Adopt(T* pointer) noexcept
    {
        ComReference reference;
        reference.m_pointer = pointer;
        return reference;
    }

    static ComReference Share(T* pointer) noexcept
    {
        ComReference reference = Adopt(pointer);
        reference.AddReference();
        return reference;
    }

    // Asks the object for another interface; an empty reference when it has none.
    template <class Other>
    ComReference<Other> Query() const noexcept
    {
        Other* other = nullptr;
        if (m_pointer == nullptr || FAILED(m_pointer->QueryInterface(uuidof<Other>(), reinterpret_cast<void**>(&other))))
            return {};
        return ComReference<Other>::Adopt(other);
    }

    void Reset() noexcept
    {
        if (T* pointer = std::exchange(m_pointer, nullptr))
            pointer->Release();
    }

    // The address to receive a new reference (any held one is released first).
    T** Receive() noexcept
    {
        Reset();
        return &m_pointer;
    }

    // Hands the reference to the caller.
    T* Detach() noexcept { return std::exchange(m_pointer, nullptr); }

    T* Get() const noexcept { return m_pointer; }
    T* operator->() const noexcept { return m_pointer; }
    explicit operator bool() const noexcept { return m_pointer != nullptr; }

private:
    void AddReference() const noexcept
    {
        if (m_pointer != nullptr)
            m_pointer->AddRef();
    }

    T* m_pointer = nullptr;
};

} // namespace StandIn::Wic
