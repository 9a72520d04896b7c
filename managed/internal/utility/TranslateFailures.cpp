#include "TranslateFailures.h"

#include "utility/InteropMarshaller.h"

#include <System/InvalidOperationException.h>

namespace Nimbrel::Core::Graphics::DirectX::Utility {

namespace {

[[noreturn]] void ThrowWithMessage(std::u16string_view prefix, const System::String& text)
{
    throw System::InvalidOperationException(System::String(prefix) + text);
}

} // namespace

void ThrowTranslated(std::u16string_view prefix, const Implementation::COM::Exceptions::com_runtime_error& error)
{
    ThrowWithMessage(prefix, InteropMarshaller::ConvertToManagedString(error.to_wstring()));
}

void ThrowTranslated(std::u16string_view prefix, const std::exception& error)
{
    ThrowWithMessage(prefix, System::String::FromUtf8(error.what()));
}

} // namespace Nimbrel::Core::Graphics::DirectX::Utility
