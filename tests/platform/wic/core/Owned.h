// Test-side owner of one reference to a platform object.
#pragma once

#include <unknwn.h>

#include <utility>

template <class T>
class Owned {
public:
    Owned() = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    Owned& operator=(Owned&& other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Owned() { reset(); }

    // Receives the reference of an out pointer.
    T** out()
    {
        reset();
        return &m_object;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    void reset()
    {
        if (m_object != nullptr)
            std::exchange(m_object, nullptr)->Release();
    }

    // Asks the object for another of its interfaces.
    template <class Other>
    Owned<Other> As() const
    {
        Owned<Other> other;
        if (m_object != nullptr)
            m_object->QueryInterface(uuidof<Other>(), reinterpret_cast<void**>(other.out()));
        return other;
    }

private:
    T* m_object = nullptr;
};
