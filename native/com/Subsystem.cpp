#include "Subsystem.h"

#include "COMUtils.h"

#include <objbase.h>

namespace Implementation::COM {

bool Subsystem::sm_initialized = false;

void Subsystem::Initialze(DWORD comInitFlags)
{
    if (sm_initialized)
        return;
    COMUtils::CheckResult(CoInitializeEx(nullptr, comInitFlags), L"COMSubsystem::Initialize failed");
    sm_initialized = true;
}

} // namespace Implementation::COM
