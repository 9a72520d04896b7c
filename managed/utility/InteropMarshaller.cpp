#include "InteropMarshaller.h"

#include <algorithm>

namespace Nimbrel::Core::Graphics::DirectX::Utility {

namespace {

template <class Container>
void AppendConverted(const System::ref<System::array<System::String>>& stringsIn, Container& stringsOut)
{
    const auto& strings = *stringsIn;
    for (std::int32_t i = 0; i < strings.get_Length(); ++i)
        stringsOut.push_back(InteropMarshaller::ConvertToStdString(strings[i]));
}

} // namespace

std::wstring InteropMarshaller::ConvertToStdString(const System::String& string)
{
    if (System::String::IsNullOrEmpty(string))
        return {};
    const std::u16string& units = string.u16();
    return std::wstring(units.begin(), units.end());
}

void InteropMarshaller::Convert(const System::ref<System::array<System::String>>& stringsIn,
                                std::list<std::wstring>& stringsOut)
{
    AppendConverted(stringsIn, stringsOut);
}

void InteropMarshaller::Convert(const System::ref<System::array<System::String>>& stringsIn,
                                std::vector<std::wstring>& stringsOut)
{
    AppendConverted(stringsIn, stringsOut);
}

System::String InteropMarshaller::ConvertToManagedString(const std::wstring& string)
{
    std::u16string units(string.size(), u'\0');
    std::transform(string.begin(), string.end(), units.begin(),
                   [](wchar_t unit) { return static_cast<char16_t>(unit); });
    return System::String(std::move(units));
}

} // namespace Nimbrel::Core::Graphics::DirectX::Utility
