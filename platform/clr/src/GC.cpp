#include <System/GC.h>

#include <System/ArgumentNullException.h>

namespace System {

void GC::SuppressFinalize(const Object* obj)
{
    SetFinalizerPending(obj, false);
}

void GC::ReRegisterForFinalize(const Object* obj)
{
    SetFinalizerPending(obj, true);
}

void GC::SetFinalizerPending(const Object* obj, bool pending)
{
    if (obj == nullptr) {
        throw ArgumentNullException(u"obj");
    }
    obj->m_finalizerPending.store(pending, std::memory_order_release);
}

} // namespace System
