// What a stand-in object is initialised with: set once under a lock, then only read.
#pragma once

#include <standin/MethodGuard.h>

#include <wincodec.h>

#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

namespace StandIn {

// A reader needs the lock only to find the value there: it never changes once set, so it is read
// outside the lock for as long as its owner lives.
template <class T>
class SetOnce {
public:
    // Makes the value under the lock, so that a second initialisation waits for the first and then
    // fails with WINCODEC_ERR_WRONGSTATE without making one; make(T&) returns an HRESULT, and on
    // failure nothing is set.
    template <class Make>
    HRESULT Initialize(Make&& make)
    {
        const std::lock_guard lock(m_mutex);
        if (m_value)
            return WINCODEC_ERR_WRONGSTATE;
        T value{};
        if (const HRESULT hr = make(value); FAILED(hr))
            return hr;
        m_value = std::move(value);
        return S_OK;
    }

    // Stores a value made beforehand; WINCODEC_ERR_WRONGSTATE when one is there.
    HRESULT Set(T value)
    {
        return Initialize([&](T& made) {
            made = std::move(value);
            return S_OK;
        });
    }

    // The value, or null before it is set.
    const T* Get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_value ? &*m_value : nullptr;
    }

    // Runs a method (Guarded) that queries the value; WINCODEC_ERR_NOTINITIALIZED before it is set.
    template <class Query>
    HRESULT Read(std::string_view method, Query&& query) const
    {
        return Guarded(method, [&]() -> HRESULT {
            const T* value = Get();
            return value != nullptr ? query(*value) : WINCODEC_ERR_NOTINITIALIZED;
        });
    }

private:
    mutable std::mutex m_mutex;
    std::optional<T> m_value;
};

} // namespace StandIn
