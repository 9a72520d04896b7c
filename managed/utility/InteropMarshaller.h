// Utility::InteropMarshaller: managed strings to native wide strings.
#pragma once

#include <System/String.h>
#include <System/array.h>
#include <System/ref.h>

#include <list>
#include <string>
#include <vector>

namespace Nimbrel::Core::Graphics::DirectX::Utility {

// Native wide strings hold one UTF-16 code unit per wchar_t, so lengths and embedded NULs survive.
class InteropMarshaller {
public:
    InteropMarshaller() = delete;

    // Null and empty give an empty string; otherwise the same code units, embedded NULs kept.
    static std::wstring ConvertToStdString(const System::String& string);
    // Appends one converted string per element (a null element gives an empty string).
    static void Convert(const System::ref<System::array<System::String>>& stringsIn, std::list<std::wstring>& stringsOut);
    static void Convert(const System::ref<System::array<System::String>>& stringsIn,
                        std::vector<std::wstring>& stringsOut);

    // Internal: used by the library itself, not part of the public API.

    // A native wide string (UTF-16 code units) as a managed string.
    static System::String ConvertToManagedString(const std::wstring& string);
};

} // namespace Nimbrel::Core::Graphics::DirectX::Utility
