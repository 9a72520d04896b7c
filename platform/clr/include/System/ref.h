// Handles to reference types: ref<T>, gcnew<T>(...) and dynamic_ref_cast<Y>(handle).
#pragma once

#include <System/InvalidCastException.h>
#include <System/NullReferenceException.h>
#include <System/Object.h>

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace System {

namespace Detail {

// The object that holds the count. A class derived from Object up-casts to it; an interface (which
// does not derive from Object) reaches it through the dynamic type of the object.
template <typename T>
const Object* CountedObjectOf(T* pointer)
{
    if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
        return pointer;
    } else {
        static_assert(std::is_polymorphic_v<T>, "a handle's type derives from System::Object or is an interface");
        if (pointer == nullptr) {
            return nullptr;
        }
        const auto* object = dynamic_cast<const Object*>(pointer);
        if (object == nullptr) {
            throw InvalidCastException();
        }
        return object;
    }
}

// U* converts to T*, or T is Object: every handle, an interface's too, denotes an Object.
template <typename U, typename T>
concept HandleConvertible =
    std::convertible_to<U*, T*> ||
    (std::is_same_v<std::remove_cv_t<T>, Object> && (std::is_const_v<T> || !std::is_const_v<U>));

} // namespace Detail

// A counted handle. Copying shares the object; it converts implicitly to handles of base classes and
// interfaces; `->` and `*` on an empty handle throw NullReferenceException. It keeps both the object
// that holds the count and the typed pointer, so handles to interfaces work like any other.
template <typename T>
class ref {
public:
    using element_type = T;

    constexpr ref() noexcept = default;
    constexpr ref(std::nullptr_t) noexcept {}
    // A further handle to an object that already has one, for example `ref<T>(this)`.
    explicit ref(T* pointer) : m_object(Detail::CountedObjectOf(pointer)), m_pointer(pointer) { Acquire(); }

    ref(const ref& other) noexcept : m_object(other.m_object), m_pointer(other.m_pointer) { Acquire(); }
    ref(ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_pointer(std::exchange(other.m_pointer, nullptr))
    {
    }
    template <typename U>
        requires Detail::HandleConvertible<U, T>
    ref(const ref<U>& other) noexcept : m_object(other.m_object), m_pointer(Converted(other.m_object, other.m_pointer))
    {
        Acquire();
    }
    template <typename U>
        requires Detail::HandleConvertible<U, T>
    ref(ref<U>&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)),
          m_pointer(Converted(m_object, std::exchange(other.m_pointer, nullptr)))
    {
    }

    ~ref() { Release(); }

    ref& operator=(ref other) noexcept
    {
        swap(other);
        return *this;
    }

    void swap(ref& other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_pointer, other.m_pointer);
    }

    T& operator*() const
    {
        if (m_pointer == nullptr) {
            throw NullReferenceException();
        }
        return *m_pointer;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const noexcept { return m_pointer != nullptr; }

    // The raw pointer (null for an empty handle); no count is taken.
    T* get() const noexcept { return m_pointer; }

    // Arrays and lists are indexed and iterated through their handle: `array[i]`, `matrix(i, j)`,
    // `for (auto& item : list)`.
    template <typename Index>
    decltype(auto) operator[](Index&& index) const
        requires requires(T& target, Index&& i) { target[std::forward<Index>(i)]; }
    {
        return (**this)[std::forward<Index>(index)];
    }
    template <typename... Indices>
    decltype(auto) operator()(Indices&&... indices) const
        requires requires(T& target, Indices&&... i) { target(std::forward<Indices>(i)...); }
    {
        return (**this)(std::forward<Indices>(indices)...);
    }
    auto begin() const
        requires requires(T& target) { target.begin(); }
    {
        return (**this).begin();
    }
    auto end() const
        requires requires(T& target) { target.end(); }
    {
        return (**this).end();
    }

private:
    template <typename>
    friend class ref;
    friend struct Detail::RefAccess;

    // Takes over the reference the object already holds (gcnew) or adds one (a checked cast).
    ref(const Object* object, T* pointer, bool addReference) noexcept : m_object(object), m_pointer(pointer)
    {
        if (addReference) {
            Acquire();
        }
    }

    template <typename U>
    static T* Converted(const Object* object, U* pointer) noexcept
    {
        if constexpr (std::convertible_to<U*, T*>) {
            return pointer;
        } else {
            return const_cast<T*>(object);
        }
    }

    void Acquire() const noexcept;
    void Release() noexcept;

    const Object* m_object = nullptr;
    T* m_pointer = nullptr;
};

namespace Detail {

// The runtime's own access to handles and counts.
struct RefAccess {
    template <typename T>
    static const Object* ObjectOf(const ref<T>& handle) noexcept
    {
        return handle.m_object;
    }
    template <typename T>
    static ref<T> Share(const Object* object, T* pointer) noexcept
    {
        return ref<T>(object, pointer, true);
    }
    template <typename T>
    static ref<T> Adopt(T* pointer) noexcept
    {
        return ref<T>(pointer, pointer, false);
    }
    static void AddReference(const Object* object) noexcept { object->AddReference(); }
    static void ReleaseReference(const Object* object) noexcept { object->ReleaseReference(); }
};

template <typename T, typename U>
concept OwnEquality = requires(const T& left, const U& right) {
    { left == right } -> std::convertible_to<bool>;
};

} // namespace Detail

template <typename T>
void ref<T>::Acquire() const noexcept
{
    if (m_object != nullptr) {
        Detail::RefAccess::AddReference(m_object);
    }
}

template <typename T>
void ref<T>::Release() noexcept
{
    if (m_object != nullptr) {
        Detail::RefAccess::ReleaseReference(std::exchange(m_object, nullptr));
        m_pointer = nullptr;
    }
}

// Identity, unless the class defines an equality of its own; then that one decides, and a null
// operand throws NullReferenceException as reading a member of null does.
template <typename T, typename U>
bool operator==(const ref<T>& left, const ref<U>& right)
{
    if constexpr (Detail::OwnEquality<T, U>) {
        return *left == *right;
    } else {
        return Detail::RefAccess::ObjectOf(left) == Detail::RefAccess::ObjectOf(right);
    }
}

template <typename T>
bool operator==(const ref<T>& handle, std::nullptr_t) noexcept
{
    return !handle;
}

// Makes a reference type; the returned handle holds its first reference. An object whose
// constructor throws is never finalised.
template <typename T, typename... Args>
ref<T> gcnew(Args&&... args)
{
    static_assert(std::is_base_of_v<Object, T>, "gcnew makes classes derived from System::Object");
    return Detail::RefAccess::Adopt(new T(std::forward<Args>(args)...));
}

// gcnew<array<T>>({a, b, c}).
template <typename T>
    requires std::constructible_from<T, std::initializer_list<typename T::value_type>>
ref<T> gcnew(std::initializer_list<typename T::value_type> items)
{
    return Detail::RefAccess::Adopt(new T(items));
}

// gcnew<array<T, 2>>({{a, b}, {c, d}}).
template <typename T>
    requires std::constructible_from<T, std::initializer_list<std::initializer_list<typename T::value_type>>>
ref<T> gcnew(std::initializer_list<std::initializer_list<typename T::value_type>> rows)
{
    return Detail::RefAccess::Adopt(new T(rows));
}

// The checked down-cast (or cross-cast between interfaces): empty when the object is not a Y.
template <typename Y, typename X>
ref<Y> dynamic_ref_cast(const ref<X>& handle) noexcept
{
    Y* pointer = dynamic_cast<Y*>(handle.get());
    if (pointer == nullptr) {
        return nullptr;
    }
    return Detail::RefAccess::Share(Detail::RefAccess::ObjectOf(handle), pointer);
}

} // namespace System
