#include "BitmapLock.h"

#include "native/com/COMUtils.h"

namespace Implementation::WIC {

BitmapLock::BitmapLock(const COM::Interface<IWICBitmapLock>& pInterface) : ComObject(pInterface)
{
    InitializeBuffer();
}

BitmapLock::BitmapLock(const BitmapLock& src) noexcept = default;

BitmapLock& BitmapLock::operator=(const BitmapLock& rhs) noexcept = default;

BitmapLock::~BitmapLock()
{
    m_bufferAddress = nullptr;
    m_bufferLength = 0;
}

void BitmapLock::InitializeBuffer()
{
    UINT length = 0;
    BYTE* address = nullptr;
    COM::COMUtils::CheckResult(Lock()->GetDataPointer(&length, &address),
                               L"BitmapLock::InitializeBuffer - GetDataPointer failed");
    m_bufferAddress = address;
    m_bufferLength = length;
}

GUID BitmapLock::GetPixelFormat() const
{
    GUID format{};
    COM::COMUtils::CheckResult(Lock()->GetPixelFormat(&format), L"BitmapLock::GetPixelFormat failed");
    return format;
}

boost::tuple<UINT, UINT> BitmapLock::GetSize() const
{
    UINT width = 0;
    UINT height = 0;
    COM::COMUtils::CheckResult(Lock()->GetSize(&width, &height), L"BitmapLock::GetSize failed");
    return boost::make_tuple(width, height);
}

UINT BitmapLock::GetStride() const
{
    UINT stride = 0;
    COM::COMUtils::CheckResult(Lock()->GetStride(&stride), L"BitmapLock::GetStride failed");
    return stride;
}

} // namespace Implementation::WIC
