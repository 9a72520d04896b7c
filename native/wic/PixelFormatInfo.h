// Implementation::WIC::PixelFormatInfo: the information of one pixel format.
#pragma once

#include "PixelFormatInfo_Base.h"

namespace Implementation::WIC {

class PixelFormatInfo : public PixelFormatInfo_Base<IWICPixelFormatInfo> {
public:
    PixelFormatInfo() noexcept = default;
    // Adopts the pointer (no reference added).
    explicit PixelFormatInfo(IWICPixelFormatInfo* pInterface) noexcept;
    // Shares the info (one more reference).
    explicit PixelFormatInfo(const COM::Interface<IWICPixelFormatInfo>& pInterface) noexcept;
    PixelFormatInfo(const PixelFormatInfo& src) noexcept;
    PixelFormatInfo& operator=(const PixelFormatInfo& rhs) noexcept;
    ~PixelFormatInfo() override;
};

} // namespace Implementation::WIC
