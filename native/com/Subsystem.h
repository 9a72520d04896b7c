// Enters the calling thread into a COM apartment once per process. The library itself never calls it:
// callers initialise COM on their own threads.
#pragma once

#include <wtypesbase.h>

namespace Implementation::COM {

class Subsystem {
public:
    // CoInitializeEx(nullptr, comInitFlags) unless done before; a failure throws com_runtime_error.
    static void Initialze(DWORD comInitFlags);

private:
    static bool sm_initialized;
};

} // namespace Implementation::COM
