#include "Subsystem.h"

#include "exceptions/com_runtime_error.h"

#include <objbase.h>

namespace Implementation::COM {

bool Subsystem::sm_initialized = false;

void Subsystem::Initialze(DWORD comInitFlags)
{
    if (sm_initialized)
        return;
    const HRESULT hr = CoInitializeEx(nullptr, comInitFlags);
    if (hr < 0)
        throw Exceptions::com_runtime_error(L"COMSubsystem::Initialize failed", hr);
    sm_initialized = true;
}

} // namespace Implementation::COM
