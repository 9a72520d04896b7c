#include "ComponentInfo_Base.h"

namespace Implementation::WIC {

template <class T>
ComponentInfo_Base<T>::ComponentInfo_Base(T* pInterface) noexcept : COM::ComObject<T>(pInterface)
{
}

template <class T>
ComponentInfo_Base<T>::ComponentInfo_Base(const COM::Interface<T>& pInterface) noexcept
    : COM::ComObject<T>(pInterface)
{
}

template <class T>
ComponentInfo_Base<T>::ComponentInfo_Base(const ComponentInfo_Base& src) noexcept = default;

template <class T>
ComponentInfo_Base<T>& ComponentInfo_Base<T>::operator=(const ComponentInfo_Base& rhs) noexcept = default;

template <class T>
ComponentInfo_Base<T>::~ComponentInfo_Base() = default;

template class ComponentInfo_Base<IWICComponentInfo>;
template class ComponentInfo_Base<IWICPixelFormatInfo>;

} // namespace Implementation::WIC
