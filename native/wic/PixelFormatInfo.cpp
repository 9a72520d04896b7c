#include "PixelFormatInfo.h"

namespace Implementation::WIC {

PixelFormatInfo::PixelFormatInfo(IWICPixelFormatInfo* pInterface) noexcept : PixelFormatInfo_Base(pInterface) {}

PixelFormatInfo::PixelFormatInfo(const COM::Interface<IWICPixelFormatInfo>& pInterface) noexcept
    : PixelFormatInfo_Base(pInterface)
{
}

PixelFormatInfo::PixelFormatInfo(const PixelFormatInfo& src) noexcept = default;

PixelFormatInfo& PixelFormatInfo::operator=(const PixelFormatInfo& rhs) noexcept = default;

PixelFormatInfo::~PixelFormatInfo() = default;

} // namespace Implementation::WIC
