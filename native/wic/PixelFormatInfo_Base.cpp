#include "PixelFormatInfo_Base.h"

#include "native/com/COMUtils.h"

namespace Implementation::WIC {

template <class T>
PixelFormatInfo_Base<T>::PixelFormatInfo_Base(T* pInterface) noexcept : ComponentInfo_Base<T>(pInterface)
{
}

template <class T>
PixelFormatInfo_Base<T>::PixelFormatInfo_Base(const COM::Interface<T>& pInterface) noexcept
    : ComponentInfo_Base<T>(pInterface)
{
}

template <class T>
PixelFormatInfo_Base<T>::PixelFormatInfo_Base(const PixelFormatInfo_Base& src) noexcept = default;

template <class T>
PixelFormatInfo_Base<T>& PixelFormatInfo_Base<T>::operator=(const PixelFormatInfo_Base& rhs) noexcept = default;

template <class T>
PixelFormatInfo_Base<T>::~PixelFormatInfo_Base() = default;

template <class T>
UINT PixelFormatInfo_Base<T>::GetBitsPerPixel() const
{
    UINT bits = 0;
    COM::COMUtils::CheckResult(typed_interface()->GetBitsPerPixel(&bits),
                               L"WIC::PixelFormatInfo_Base::GetBitsPerPixed failed");
    return bits;
}

template <class T>
UINT PixelFormatInfo_Base<T>::GetPixelStride() const
{
    constexpr UINT bitsPerByte = 8;
    const UINT bits = GetBitsPerPixel();
    if (bits <= bitsPerByte)
        return 1;
    return bits / bitsPerByte + (bits % bitsPerByte != 0 ? 1 : 0);
}

template <class T>
T* PixelFormatInfo_Base<T>::typed_interface() const noexcept
{
    return this->GetInterface().template get_type<T>();
}

template class PixelFormatInfo_Base<IWICPixelFormatInfo>;

} // namespace Implementation::WIC
