// Implementation::WIC::ComponentInfo_Base<T>: the base of the component-info wrappers.
#pragma once

#include "native/com/ComObject.h"

#include <wincodec.h>

namespace Implementation::WIC {

// Instances: IWICComponentInfo and IWICPixelFormatInfo.
template <class T>
class ComponentInfo_Base : public COM::ComObject<T> {
public:
    ComponentInfo_Base() noexcept = default;
    // Adopts the pointer (no reference added).
    explicit ComponentInfo_Base(T* pInterface) noexcept;
    // Shares the info (one more reference).
    explicit ComponentInfo_Base(const COM::Interface<T>& pInterface) noexcept;
    ComponentInfo_Base(const ComponentInfo_Base& src) noexcept;
    ComponentInfo_Base& operator=(const ComponentInfo_Base& rhs) noexcept;
    ~ComponentInfo_Base() override;
};

extern template class ComponentInfo_Base<IWICComponentInfo>;
extern template class ComponentInfo_Base<IWICPixelFormatInfo>;

} // namespace Implementation::WIC
