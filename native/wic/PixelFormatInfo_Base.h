// Implementation::WIC::PixelFormatInfo_Base<T>: what a pixel format's component info answers.
#pragma once

#include "ComponentInfo_Base.h"

namespace Implementation::WIC {

// One instance: IWICPixelFormatInfo.
template <class T>
class PixelFormatInfo_Base : public ComponentInfo_Base<T> {
public:
    PixelFormatInfo_Base() noexcept = default;
    // Adopts the pointer (no reference added).
    explicit PixelFormatInfo_Base(T* pInterface) noexcept;
    // Shares the info (one more reference).
    explicit PixelFormatInfo_Base(const COM::Interface<T>& pInterface) noexcept;
    PixelFormatInfo_Base(const PixelFormatInfo_Base& src) noexcept;
    PixelFormatInfo_Base& operator=(const PixelFormatInfo_Base& rhs) noexcept;
    ~PixelFormatInfo_Base() override;

    // Throws com_runtime_error "WIC::PixelFormatInfo_Base::GetBitsPerPixed failed".
    UINT GetBitsPerPixel() const;
    // Whole bytes one pixel occupies: 1 up to 8 bits (also for 0), else the bits rounded up to bytes.
    UINT GetPixelStride() const;
    // The held pointer; no reference added.
    T* typed_interface() const noexcept;
};

extern template class PixelFormatInfo_Base<IWICPixelFormatInfo>;

} // namespace Implementation::WIC
