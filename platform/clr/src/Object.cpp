#include <System/Object.h>

#include <System/ref.h>

namespace System {

Object::~Object() = default;

bool Object::ReferenceEquals(const ref<const Object>& objA, const ref<const Object>& objB) noexcept
{
    return Detail::RefAccess::ObjectOf(objA) == Detail::RefAccess::ObjectOf(objB);
}

void Object::Finalize() {}

void Object::AddReference() const noexcept
{
    m_references.fetch_add(1, std::memory_order_relaxed);
}

// The last release finalises (once per registration) and then destroys. Finaliser and destructors
// run with one reference held for them, so handles they make of `this` never bring the count to
// zero again under them; a handle the finaliser stores elsewhere keeps the object alive, and the
// object is destroyed when that one goes.
void Object::ReleaseReference() const noexcept
{
    while (m_references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        m_references.store(1, std::memory_order_relaxed);
        if (!m_finalizerPending.exchange(false, std::memory_order_acq_rel)) {
            delete this;
            return;
        }
        const_cast<Object*>(this)->Finalize();
    }
}

} // namespace System
