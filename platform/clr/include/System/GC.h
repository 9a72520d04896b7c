// Control of finalisation.
#pragma once

#include <System/Object.h>
#include <System/ref.h>

namespace System {

class GC final {
public:
    GC() = delete;

    // The object's finaliser will not run. ArgumentNullException for null.
    static void SuppressFinalize(const Object* obj);
    template <typename T>
    static void SuppressFinalize(const ref<T>& obj)
    {
        SuppressFinalize(Detail::RefAccess::ObjectOf(obj));
    }

    // The object's finaliser will run (again) when its last handle goes. ArgumentNullException for null.
    static void ReRegisterForFinalize(const Object* obj);
    template <typename T>
    static void ReRegisterForFinalize(const ref<T>& obj)
    {
        ReRegisterForFinalize(Detail::RefAccess::ObjectOf(obj));
    }

private:
    static void SetFinalizerPending(const Object* obj, bool pending);
};

} // namespace System
