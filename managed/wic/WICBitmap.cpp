#include "WICBitmap.h"

#include "native/wic/Bitmap.h"
#include "native/wic/BitmapLock.h"
#include "internal/utility/TranslateFailures.h"

#include <System/GC.h>
#include <System/InvalidOperationException.h>

#include <memory>

namespace Nimbrel::Core::Graphics::DirectX::WIC {

using Implementation::COM::Interface;
using Implementation::WIC::Bitmap;
using Implementation::WIC::BitmapLock;

// One row per lock operation: the native lock, the text while a lock is held, the error prefix.
struct WICBitmap::LockOperation {
    Interface<IWICBitmapLock> (Bitmap::*lock)(const WICRect& region) const;
    std::u16string_view alreadyLockedText;
    std::u16string_view errorPrefix;

    static const LockOperation Read;
    static const LockOperation Write;
    static const LockOperation ReadWrite;
};

const WICBitmap::LockOperation WICBitmap::LockOperation::Read{
    &Bitmap::ReadLock, u"WICBitmap::ReadLock - bitmap already locked", u"WICBitmap::ReadLock error: "};
const WICBitmap::LockOperation WICBitmap::LockOperation::Write{
    &Bitmap::WriteLock, u"WICBitmap::WriteLock - bitmap already locked", u"WICBitmap::WriteLock error: "};
const WICBitmap::LockOperation WICBitmap::LockOperation::ReadWrite{
    &Bitmap::ReadWriteLock, u"WICBitmap::ReadWriteLock - bitmap already locked", u"WICBitmap::ReadWriteLock error: "};

namespace {

System::ref<Utility::NativeHandle<Bitmap>> SharedBitmap(const Interface<IWICBitmap>& bitmap)
{
    return Utility::AdoptNative(std::make_unique<Bitmap>(bitmap));
}

} // namespace

WICBitmap::WICBitmap(const Interface<IWICBitmap>& bitmap, System::ref<Types::BitmapProperties> properties)
    : m_bitmapProperties(std::move(properties)), m_bitmapHandle(SharedBitmap(bitmap))
{
}

WICBitmap::WICBitmap(const Interface<IWICBitmap>& bitmap) : WICBitmap(bitmap, nullptr) {}

WICBitmap::WICBitmap(Bitmap* bitmap) : m_bitmapHandle(Utility::AdoptNative(std::unique_ptr<Bitmap>(bitmap))) {}

WICBitmap::WICBitmap() = default;

WICBitmap::~WICBitmap() = default;

System::ref<WICBitmap::LockedBuffer> WICBitmap::ReadLock(LockRegion region)
{
    return Lock(LockOperation::Read, region);
}

System::ref<WICBitmap::LockedBuffer> WICBitmap::WriteLock(LockRegion region)
{
    return Lock(LockOperation::Write, region);
}

System::ref<WICBitmap::LockedBuffer> WICBitmap::ReadWriteLock(LockRegion region)
{
    return Lock(LockOperation::ReadWrite, region);
}

System::ref<WICBitmap::LockedBuffer> WICBitmap::GetLockedBuffer() const { return m_lockedBuffer; }

void WICBitmap::ReleaseLock(System::ref<LockedBuffer>& lockBuffer)
{
    if (!m_bitmapLockHandle)
        throw System::InvalidOperationException(u"WICBitmap::ReleaseLock - no lock handle");
    EndLock();
    lockBuffer = nullptr;
}

System::ref<Types::PixelFormat> WICBitmap::get_PixelFormat() const
{
    return Types::PixelFormat::FindPixelFormat(m_bitmapHandle->get_Handle().GetPixelFormat());
}

bool WICBitmap::SupportsSystemPixelFormat(const System::Windows::Media::PixelFormat& format) const
{
    const Types::PixelFormat::Key key = Types::PixelFormat::FindFormatKey(format);
    if (key == Types::PixelFormat::Key::Undefined)
        return false;
    const System::ref<Types::PixelFormat> entry = get_PixelFormat();
    return entry && entry->get_ID() == key;
}

void WICBitmap::Dispose()
{
    if (m_bitmapLockHandle)
        EndLock();
    if (m_bitmapHandle)
        m_bitmapHandle->Dispose();
    m_bitmapHandle = nullptr;
    System::GC::SuppressFinalize(this);
}

Bitmap& WICBitmap::get_BitmapHandle() const { return m_bitmapHandle->get_Handle(); }

BitmapLock& WICBitmap::get_BitmapLockHandle() const { return m_bitmapLockHandle->get_Handle(); }

void WICBitmap::SetBitmap(const Interface<IWICBitmap>& bitmap) { ReplaceBitmap(SharedBitmap(bitmap)); }

void WICBitmap::SetBitmap(Bitmap* bitmap) { ReplaceBitmap(Utility::AdoptNative(std::unique_ptr<Bitmap>(bitmap))); }

void WICBitmap::Finalize()
{
    m_bitmapLockHandle = nullptr;
    m_bitmapHandle = nullptr;
}

System::ref<WICBitmap::LockedBuffer> WICBitmap::Lock(const LockOperation& operation, const LockRegion& region)
{
    if (m_bitmapLockHandle)
        throw System::InvalidOperationException(System::String(operation.alreadyLockedText));
    const WICRect rectangle{region.X, region.Y, region.Width, region.Height};
    Utility::TranslateFailures(operation.errorPrefix, [&] {
        // The platform lock's temporary reference goes with this statement: the BitmapLock then holds
        // the only one, so disposing its handle ends the lock.
        auto lockHandle = Utility::AdoptNative(
            std::make_unique<BitmapLock>((m_bitmapHandle->get_Handle().*operation.lock)(rectangle)));
        const BitmapLock& lock = lockHandle->get_Handle();
        auto buffer = System::gcnew<LockedBuffer>(System::UIntPtr(lock.buffer_address()), lock.buffer_length());
        m_bitmapLockHandle = std::move(lockHandle);
        m_lockedBuffer = std::move(buffer);
    });
    return m_lockedBuffer;
}

void WICBitmap::EndLock()
{
    m_bitmapLockHandle->Dispose();
    m_bitmapLockHandle = nullptr;
    m_lockedBuffer = nullptr;
}

void WICBitmap::ReplaceBitmap(System::ref<Utility::NativeHandle<Bitmap>> bitmapHandle)
{
    if (m_bitmapLockHandle)
        EndLock();
    if (m_bitmapHandle)
        m_bitmapHandle->Dispose();
    m_bitmapHandle = std::move(bitmapHandle);
}

} // namespace Nimbrel::Core::Graphics::DirectX::WIC
