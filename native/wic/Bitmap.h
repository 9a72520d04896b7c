// Implementation::WIC::Bitmap: an imaging bitmap, its pixel locks, palette and resolution.
#pragma once

#include "BitmapSource.h"

namespace Implementation::WIC {

class Bitmap : public BitmapSource<IWICBitmap> {
public:
    Bitmap() noexcept = default;
    // Shares the bitmap (one more reference).
    explicit Bitmap(const COM::Interface<IWICBitmap>& pBitmap) noexcept;
    Bitmap(const Bitmap& src) noexcept;
    Bitmap& operator=(const Bitmap& rhs) noexcept;
    ~Bitmap() override;

    // Locks the region for reading (flags 1), writing (2) or both (3); the lock ends when the
    // returned interface's last reference goes. Throw com_runtime_error "Bitmap::ReadLock failed",
    // "Bitmap::WriteLock failed" or "Bitmap::ReadWriteLock failed".
    COM::Interface<IWICBitmapLock> ReadLock(const WICRect& region) const;
    COM::Interface<IWICBitmapLock> WriteLock(const WICRect& region) const;
    COM::Interface<IWICBitmapLock> ReadWriteLock(const WICRect& region) const;
    // A read lock over the whole bitmap.
    COM::Interface<IWICBitmapLock> ReadLock() const;

    // The byte count a whole-bitmap read lock reaches; the lock ends before it returns.
    UINT GetBufferSize() const;

    // Throws com_runtime_error "Bitmap::SetPalette failed".
    void SetPalette(COM::Interface<IWICPalette>& palette);
    // Horizontal, then vertical dots per inch. Throws com_runtime_error "Bitmap::SetResolution failed".
    void SetResolution(const boost::tuple<double, double>& resolution);
};

} // namespace Implementation::WIC
