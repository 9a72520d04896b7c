// WIC::WICBitmap: an in-memory imaging bitmap, locked one lock at a time to reach its pixels.
#pragma once

#include "types/BitmapProperties.h"
#include "types/PixelFormat.h"
#include "utility/NativeHandle.h"

#include <System/IDisposable.h>
#include <System/Object.h>
#include <System/UIntPtr.h>
#include <System/Windows/Media/PixelFormat.h>
#include <System/ref.h>

#include <cstdint>

struct IWICBitmap;
struct IWICBitmapLock;

namespace Implementation::COM {
template <class T>
class Interface;
}
namespace Implementation::WIC {
class Bitmap;
class BitmapLock;
}

namespace Nimbrel::Core::Graphics::DirectX::WIC {

class WICBitmap final : public System::Object, public System::IDisposable {
public:
    // The pixels of a held lock: the platform's own memory, valid only while the lock is held.
    class LockedBuffer final : public System::Object {
    public:
        LockedBuffer(System::UIntPtr address, std::uint32_t length) noexcept : Address(address), Length(length) {}

        // The first byte of the locked pixels.
        System::UIntPtr Address;
        // The byte count from Address to the end of the region's last row.
        std::uint32_t Length;
    };

    // A rectangle of pixels to lock.
    struct LockRegion {
        LockRegion() noexcept = default;
        LockRegion(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) noexcept
            : X(x), Y(y), Width(width), Height(height)
        {
        }

        std::int32_t X = 0;
        std::int32_t Y = 0;
        std::int32_t Width = 0;
        std::int32_t Height = 0;
    };

    // Lock the region for reading, writing or both. InvalidOperationException
    // "WICBitmap::ReadLock - bitmap already locked" (and the like) while a lock is held, and
    // "WICBitmap::ReadLock error: ..." (and the like) when the imaging component refuses.
    System::ref<LockedBuffer> ReadLock(LockRegion region);
    System::ref<LockedBuffer> WriteLock(LockRegion region);
    System::ref<LockedBuffer> ReadWriteLock(LockRegion region);
    // The buffer of the held lock, or null.
    System::ref<LockedBuffer> GetLockedBuffer() const;
    // Ends the held lock and sets lockBuffer to null. InvalidOperationException
    // "WICBitmap::ReleaseLock - no lock handle" when none is held.
    void ReleaseLock(System::ref<LockedBuffer>& lockBuffer);

    // The bitmap's pixel format, or null when the catalogue has none for it.
    System::ref<Types::PixelFormat> get_PixelFormat() const;
    // Whether the bitmap's pixel format is the given WPF format.
    bool SupportsSystemPixelFormat(const System::Windows::Media::PixelFormat& format) const;

    // Ends a held lock, then releases the bitmap.
    void Dispose() override;

    // Internal: used by the library itself, not part of the public API.

    // Holds a new native bitmap sharing the given one.
    WICBitmap(const Implementation::COM::Interface<IWICBitmap>& bitmap, System::ref<Types::BitmapProperties> properties);
    explicit WICBitmap(const Implementation::COM::Interface<IWICBitmap>& bitmap);
    // Takes ownership of a bitmap made with new.
    explicit WICBitmap(Implementation::WIC::Bitmap* bitmap);
    // Holds nothing.
    WICBitmap();
    ~WICBitmap() override;

    // The native bitmap; NullReferenceException after Dispose.
    Implementation::WIC::Bitmap& get_BitmapHandle() const;
    // The native lock; NullReferenceException while unlocked.
    Implementation::WIC::BitmapLock& get_BitmapLockHandle() const;
    // The properties the bitmap was created from, or null.
    System::ref<Types::BitmapProperties> get_Properties() const { return m_bitmapProperties; }
    void set_Properties(System::ref<Types::BitmapProperties> value) { m_bitmapProperties = std::move(value); }
    // End a held lock, release the bitmap, then hold a new one sharing the given one, or the given heap
    // bitmap.
    void SetBitmap(const Implementation::COM::Interface<IWICBitmap>& bitmap);
    void SetBitmap(Implementation::WIC::Bitmap* bitmap);

protected:
    // Only forgets the handles; their own finalisers delete the native objects.
    void Finalize() override;

private:
    struct LockOperation;

    System::ref<LockedBuffer> Lock(const LockOperation& operation, const LockRegion& region);
    void EndLock();
    void ReplaceBitmap(System::ref<Utility::NativeHandle<Implementation::WIC::Bitmap>> bitmapHandle);

    System::ref<Types::BitmapProperties> m_bitmapProperties;
    System::ref<Utility::NativeHandle<Implementation::WIC::Bitmap>> m_bitmapHandle;
    System::ref<Utility::NativeHandle<Implementation::WIC::BitmapLock>> m_bitmapLockHandle;
    System::ref<LockedBuffer> m_lockedBuffer;
};

} // namespace Nimbrel::Core::Graphics::DirectX::WIC
