// A name DirectWrite hands out in two steps: its length, then its characters with room for the NUL.
#pragma once

#include "native/com/COMUtils.h"

#include <string>

namespace Implementation::DirectWrite {

// readName(buffer, capacity) writes the name of `length` characters and its NUL; a failure throws
// com_runtime_error with the message.
template <class ReadName>
std::wstring ReadSizedName(UINT32 length, ReadName&& readName, const wchar_t* message)
{
    std::wstring name(length, L'\0');
    COM::COMUtils::CheckResult(readName(name.data(), length + 1), message);
    return name;
}

} // namespace Implementation::DirectWrite
