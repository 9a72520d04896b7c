// The HRESULT checks of the native layer: a failed result becomes com_runtime_error.
#pragma once

#include "Interface.h"
#include "exceptions/com_runtime_error.h"

#include <string>

namespace Implementation::COM {

class COMUtils {
public:
    // Throws com_runtime_error(message, hr) when hr < 0.
    static void CheckResult(HRESULT hr, const std::wstring& message);
    // The same for the wrappers' fixed texts; the message is only built when the call failed.
    static void CheckResult(HRESULT hr, const wchar_t* message);
    // The narrow form: the com_runtime_error's what() is the message.
    static void CheckResult(HRESULT hr, const char* message);

    // Calls a platform method that delivers a new object through the out pointer it is given
    // (call(&out) returns the HRESULT); a failure throws, the result adopts the delivered reference.
    template <class T, class Call>
    static Interface<T> Delivered(Call&& call, const wchar_t* message)
    {
        T* delivered = nullptr;
        CheckResult(call(&delivered), message);
        return Interface<T>(delivered);
    }
};

} // namespace Implementation::COM
