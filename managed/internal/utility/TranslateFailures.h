// The failure translation of the managed operations: native errors become InvalidOperationException.
#pragma once

#include "native/com/exceptions/com_runtime_error.h"

#include <exception>
#include <string_view>
#include <utility>

namespace Nimbrel::Core::Graphics::DirectX::Utility {

[[noreturn]] void ThrowTranslated(std::u16string_view prefix,
                                  const Implementation::COM::Exceptions::com_runtime_error& error);
[[noreturn]] void ThrowTranslated(std::u16string_view prefix, const std::exception& error);

// Runs body; a com_runtime_error leaving it becomes System::InvalidOperationException with the
// message prefix + to_wstring(), any other std::exception prefix + what(). Managed exceptions pass.
template <class Body>
decltype(auto) TranslateFailures(std::u16string_view prefix, Body&& body)
{
    try {
        return std::forward<Body>(body)();
    } catch (const Implementation::COM::Exceptions::com_runtime_error& error) {
        ThrowTranslated(prefix, error);
    } catch (const std::exception& error) {
        ThrowTranslated(prefix, error);
    }
}

} // namespace Nimbrel::Core::Graphics::DirectX::Utility
