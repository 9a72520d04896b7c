#include "COMUtils.h"

namespace Implementation::COM {

void COMUtils::CheckResult(HRESULT hr, const std::wstring& message)
{
    if (hr < 0)
        throw Exceptions::com_runtime_error(message, hr);
}

void COMUtils::CheckResult(HRESULT hr, const wchar_t* message)
{
    if (hr < 0)
        throw Exceptions::com_runtime_error(message, hr);
}

void COMUtils::CheckResult(HRESULT hr, const char* message)
{
    if (hr < 0)
        throw Exceptions::com_runtime_error(std::string(message), hr);
}

} // namespace Implementation::COM
