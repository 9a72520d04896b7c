// The frame of every stand-in imaging method: injected faults first, and no exception escapes.
#pragma once

#include <standin/Diagnostics.h>

#include <winerror.h>

#include <new>
#include <string_view>

namespace StandIn::Wic {

// Runs a method's body under its published name ("IWICBitmap::Lock"): an injected fault is
// returned instead, and failures to allocate become E_OUTOFMEMORY.
template <class Body>
HRESULT Guarded(std::string_view method, Body&& body) noexcept
{
    try {
        if (const HRESULT fault = TakeFault(method); FAILED(fault))
            return fault;
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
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

// Whether any of the caller's out pointers is missing.
template <class... Pointers>
bool AnyNull(const Pointers*... pointers) noexcept
{
    return ((pointers == nullptr) || ...);
}

} // namespace StandIn::Wic
