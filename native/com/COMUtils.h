// The HRESULT check of the native layer: a failed result becomes com_runtime_error.
#pragma once

#include "exceptions/com_runtime_error.h"

#include <string>

namespace Implementation::COM {

class COMUtils {
public:
    // Throws com_runtime_error(message, hr) when hr < 0.
    static void CheckResult(HRESULT hr, const std::wstring& message);
};

} // namespace Implementation::COM
