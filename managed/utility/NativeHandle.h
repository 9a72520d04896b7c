// Utility::NativeHandle: the managed owner of one heap-allocated native object.
#pragma once

#include <System/GC.h>
#include <System/IDisposable.h>
#include <System/Object.h>
#include <System/ref.h>

#include <memory>

namespace Nimbrel::Core::Graphics::DirectX::Utility {

template <class T>
class NativeHandle final : public System::Object, public System::IDisposable {
public:
    // Deletes the native object now; a second call does nothing.
    void Dispose() override
    {
        Delete();
        System::GC::SuppressFinalize(this);
    }

    // Internal: used by the library itself, not part of the public API.

    // Takes ownership of an object made with new; null makes a handle that owns nothing.
    explicit NativeHandle(T* pNativeInstance) noexcept : m_pNativeInstance(pNativeInstance), m_ownsInstance(true) {}
    NativeHandle(const NativeHandle&) = delete;
    NativeHandle& operator=(const NativeHandle&) = delete;

    // The native object; the handle must not be disposed.
    T& get_Handle() const noexcept { return *m_pNativeInstance; }
    // The pointer itself, null after disposal.
    T* get_HandleAddress() const noexcept { return m_pNativeInstance; }

protected:
    void Finalize() override { Delete(); }

private:
    void Delete() noexcept
    {
        if (m_pNativeInstance != nullptr && m_ownsInstance)
            delete m_pNativeInstance;
        m_pNativeInstance = nullptr;
    }

    T* m_pNativeInstance;
    bool m_ownsInstance;
};

// A handle owning the object; the object is deleted if the handle cannot be made.
template <class T>
System::ref<NativeHandle<T>> AdoptNative(std::unique_ptr<T> native)
{
    auto handle = System::gcnew<NativeHandle<T>>(native.get());
    native.release();
    return handle;
}

} // namespace Nimbrel::Core::Graphics::DirectX::Utility
