// The root of every reference type: an intrusive, atomic reference count and the finaliser.
#pragma once

#include <atomic>
#include <cstddef>

namespace System {

template <typename T>
class ref;

class GC;

namespace Detail {
struct RefAccess;
}

// Lives only behind ref<T> handles made by gcnew<T>(...). When the last handle goes, Finalize()
// runs (unless GC::SuppressFinalize was called) and the object is destroyed, on that same thread.
class Object {
public:
    Object() noexcept = default;
    // A copy is a new object: it gets its own count and finalisation state.
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object();

    // True when both handles denote the same object (or both are null).
    static bool ReferenceEquals(const ref<const Object>& objA, const ref<const Object>& objB) noexcept;

protected:
    // Runs once, when the last handle goes, unless finalisation was suppressed. An exception
    // leaving it ends the process, as an unhandled finaliser exception does.
    virtual void Finalize();

private:
    friend class GC;
    friend struct Detail::RefAccess;

    void AddReference() const noexcept;
    void ReleaseReference() const noexcept;

    // Starts at one: the reference gcnew adopts. Handles the constructor makes of `this` therefore
    // never bring the count to zero while the object is being built.
    mutable std::atomic<std::size_t> m_references{1};
    mutable std::atomic<bool> m_finalizerPending{true};
};

} // namespace System
