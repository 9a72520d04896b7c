// Implementation::WIC::BitmapLock: a held pixel lock and the address and size of its pixels.
#pragma once

#include "native/com/ComObject.h"

#include <wincodec.h>

#include <boost/tuple/tuple.hpp>

namespace Implementation::WIC {

class BitmapLock : public COM::ComObject<IWICBitmapLock> {
public:
    // Shares the lock and reads its buffer. Throws com_runtime_error
    // "BitmapLock::InitializeBuffer - GetDataPointer failed".
    explicit BitmapLock(const COM::Interface<IWICBitmapLock>& pInterface);
    BitmapLock(const BitmapLock& src) noexcept;
    BitmapLock& operator=(const BitmapLock& rhs) noexcept;
    // Clears the buffer, then releases the lock; the platform ends the lock with its last reference.
    ~BitmapLock() override;

    // The first byte of the locked pixels, valid while the lock is held.
    const BYTE* buffer_address() const noexcept { return m_bufferAddress; }
    // The byte count reachable from buffer_address.
    UINT buffer_length() const noexcept { return m_bufferLength; }

    // Throws com_runtime_error "BitmapLock::GetPixelFormat failed".
    GUID GetPixelFormat() const;
    // Width, then height, of the locked region. Throws com_runtime_error "BitmapLock::GetSize failed".
    boost::tuple<UINT, UINT> GetSize() const;
    // Bytes per row. Throws com_runtime_error "BitmapLock::GetStride failed".
    UINT GetStride() const;

private:
    void InitializeBuffer();
    IWICBitmapLock* Lock() const noexcept { return GetInterface().get_type<IWICBitmapLock>(); }

    BYTE* m_bufferAddress = nullptr;
    UINT m_bufferLength = 0;
};

} // namespace Implementation::WIC
