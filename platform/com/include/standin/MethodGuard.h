// The frame of every stand-in method: injected faults first, no exception escapes, and
// getters answer through their out pointers alike.
#pragma once

#include <standin/Faults.h>
#include <standin/Reference.h>

#include <winerror.h>

#include <new>
#include <string_view>
#include <type_traits>

namespace StandIn {

// Runs a body so that no exception escapes: failures to allocate become E_OUTOFMEMORY.
template <class Body>
HRESULT Contained(Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

// Runs a method's body under its published name ("IWICBitmap::Lock"): an injected fault is
// returned instead, and failures to allocate become E_OUTOFMEMORY.
template <class Body>
HRESULT Guarded(std::string_view method, Body&& body) noexcept
{
    return Contained([&]() -> HRESULT {
        if (const HRESULT fault = TakeFault(method); FAILED(fault))
            return fault;
        return body();
    });
}

// The same for a method whose effect holds whatever it answers (EndDraw ends the frame): the body
// runs first, and an injected fault then takes the place of its result.
template <class Body>
HRESULT GuardedThenFaulted(std::string_view method, Body&& body) noexcept
{
    return Contained([&]() -> HRESULT {
        const HRESULT result = Contained(body);
        const HRESULT fault = TakeFault(method);
        return FAILED(fault) ? fault : result;
    });
}

// The same for a method that hands out an object: the out pointer is emptied before anything else,
// so it is null on every failure, and a missing out pointer is E_POINTER.
template <class T, class Body>
HRESULT Creating(std::string_view method, T** out, Body&& body) noexcept
{
    if (out != nullptr)
        *out = nullptr;
    return Guarded(method, [&]() -> HRESULT {
        if (out == nullptr)
            return E_POINTER;
        return body();
    });
}

// For code that runs outside a Guarded method (a container's writer, a creating function): a failure
// to allocate becomes E_OUTOFMEMORY.
template <class Body>
HRESULT CatchOutOfMemory(Body&& body)
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

// Whether any of the caller's out pointers is missing.
template <class... Pointers>
bool AnyNull(const Pointers*... pointers) noexcept
{
    return ((pointers == nullptr) || ...);
}

// What a getter answers: E_POINTER for a missing out pointer, else S_OK with the value written.
template <class T>
HRESULT Answer(T* out, const std::type_identity_t<T>& value)
{
    if (out == nullptr)
        return E_POINTER;
    *out = value;
    return S_OK;
}

// The same for a getter of two values (a size, a resolution): nothing is written unless both
// out pointers are there.
template <class T, class U>
HRESULT Answer(T* first, const std::type_identity_t<T>& firstValue, U* second,
               const std::type_identity_t<U>& secondValue)
{
    if (AnyNull(first, second))
        return E_POINTER;
    *first = firstValue;
    *second = secondValue;
    return S_OK;
}

// Void getters may be handed a null out pointer, which they skip: the value is written if there is one.
template <class T>
void WriteIfGiven(T* out, const std::type_identity_t<T>& value)
{
    if (out != nullptr)
        *out = value;
}

// The same for an object: the out pointer, if there is one, receives a reference of its own.
template <class T, class U>
void HandOutIfGiven(T** out, const Reference<U>& object)
{
    if (out != nullptr)
        *out = Reference<U>(object).Detach();
}

} // namespace StandIn
