#include "Bitmap.h"

#include "BitmapLock.h"

#include "native/com/COMUtils.h"

namespace Implementation::WIC {

namespace {

// One row per lock kind: the platform's flags and the failure text.
struct LockKind {
    DWORD flags;
    const wchar_t* failureText;
};

constexpr LockKind Read{WICBitmapLockRead, L"Bitmap::ReadLock failed"};
constexpr LockKind Write{WICBitmapLockWrite, L"Bitmap::WriteLock failed"};
constexpr LockKind ReadWrite{WICBitmapLockRead | WICBitmapLockWrite, L"Bitmap::ReadWriteLock failed"};

// A null region locks the whole bitmap.
COM::Interface<IWICBitmapLock> Lock(IWICBitmap* bitmap, const WICRect* region, const LockKind& kind)
{
    return COM::COMUtils::Delivered<IWICBitmapLock>(
        [&](IWICBitmapLock** lock) { return bitmap->Lock(region, kind.flags, lock); }, kind.failureText);
}

} // namespace

Bitmap::Bitmap(const COM::Interface<IWICBitmap>& pBitmap) noexcept : BitmapSource(pBitmap) {}

Bitmap::Bitmap(const Bitmap& src) noexcept = default;

Bitmap& Bitmap::operator=(const Bitmap& rhs) noexcept = default;

Bitmap::~Bitmap() = default;

COM::Interface<IWICBitmapLock> Bitmap::ReadLock(const WICRect& region) const
{
    return Lock(GetInterface().get_type<IWICBitmap>(), &region, Read);
}

COM::Interface<IWICBitmapLock> Bitmap::WriteLock(const WICRect& region) const
{
    return Lock(GetInterface().get_type<IWICBitmap>(), &region, Write);
}

COM::Interface<IWICBitmapLock> Bitmap::ReadWriteLock(const WICRect& region) const
{
    return Lock(GetInterface().get_type<IWICBitmap>(), &region, ReadWrite);
}

COM::Interface<IWICBitmapLock> Bitmap::ReadLock() const
{
    return Lock(GetInterface().get_type<IWICBitmap>(), nullptr, Read);
}

UINT Bitmap::GetBufferSize() const
{
    const BitmapLock lock(ReadLock());
    return lock.buffer_length();
}

void Bitmap::SetPalette(COM::Interface<IWICPalette>& palette)
{
    COM::COMUtils::CheckResult(GetInterface()->SetPalette(palette.get()), L"Bitmap::SetPalette failed");
}

void Bitmap::SetResolution(const boost::tuple<double, double>& resolution)
{
    COM::COMUtils::CheckResult(GetInterface()->SetResolution(resolution.get<0>(), resolution.get<1>()),
                               L"Bitmap::SetResolution failed");
}

} // namespace Implementation::WIC
