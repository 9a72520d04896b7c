#include "ComponentInfo.h"

namespace Implementation::WIC {

ComponentInfo::ComponentInfo(IWICComponentInfo* pInterface) noexcept : ComponentInfo_Base(pInterface) {}

ComponentInfo::ComponentInfo(const COM::Interface<IWICComponentInfo>& pInterface) noexcept
    : ComponentInfo_Base(pInterface)
{
}

ComponentInfo::ComponentInfo(const ComponentInfo& src) noexcept = default;

ComponentInfo& ComponentInfo::operator=(const ComponentInfo& rhs) noexcept = default;

ComponentInfo::~ComponentInfo() = default;

} // namespace Implementation::WIC
