// The owner of one reference to a stand-in COM object.
#pragma once

#include <utility>

namespace StandIn {

template <class T>
class Reference {
public:
    Reference() = default;

    // Takes over the reference the caller holds (a new object's first reference, an out pointer's).
    static Reference Adopt(T* object) noexcept { return Reference(object); }

    // Adds a reference of its own.
    static Reference Retain(T* object) noexcept
    {
        if (object != nullptr)
            object->AddRef();
        return Reference(object);
    }

    Reference(const Reference& other) noexcept : Reference(Retain(other.m_object)) {}
    Reference(Reference&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    Reference& operator=(Reference other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Reference()
    {
        if (m_object != nullptr)
            m_object->Release();
    }

    T* get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

    // Gives the reference to the caller (an out pointer).
    T* Detach() noexcept { return std::exchange(m_object, nullptr); }

    // Receives a reference through an out pointer; any reference held before is released first.
    T** Receive() noexcept
    {
        *this = Reference();
        return &m_object;
    }

private:
    explicit Reference(T* object) noexcept : m_object(object) {}

    T* m_object = nullptr;
};

} // namespace StandIn
