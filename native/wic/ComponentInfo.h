// Implementation::WIC::ComponentInfo: the information of one imaging component.
#pragma once

#include "ComponentInfo_Base.h"

namespace Implementation::WIC {

class ComponentInfo : public ComponentInfo_Base<IWICComponentInfo> {
public:
    ComponentInfo() noexcept = default;
    // Adopts the pointer (no reference added).
    explicit ComponentInfo(IWICComponentInfo* pInterface) noexcept;
    // Shares the info (one more reference).
    explicit ComponentInfo(const COM::Interface<IWICComponentInfo>& pInterface) noexcept;
    ComponentInfo(const ComponentInfo& src) noexcept;
    ComponentInfo& operator=(const ComponentInfo& rhs) noexcept;
    ~ComponentInfo() override;
};

} // namespace Implementation::WIC
