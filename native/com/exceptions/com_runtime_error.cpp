#include "com_runtime_error.h"

#include <cstdint>
#include <sstream>
#include <string_view>

namespace Implementation::COM::Exceptions {

namespace {

const std::wstring sm_errorcode = L"Error code = 0x";

std::wstring format_error(const std::wstring& message, HRESULT hr)
{
    std::wostringstream text;
    text << message << sm_errorcode << std::hex << static_cast<std::uint32_t>(hr);
    return text.str();
}

// Every character of the message, one wide character each (embedded NULs included).
std::wstring widen(std::string_view message)
{
    std::wstring wide;
    wide.reserve(message.size());
    for (const char c : message)
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return wide;
}

} // namespace

com_runtime_error::com_runtime_error(const std::wstring& message, HRESULT hr)
    : std::runtime_error(""), m_hr(hr), m_message(message)
{
}

com_runtime_error::com_runtime_error(const std::string& message, HRESULT hr)
    : std::runtime_error(message), m_hr(hr), m_message(widen(message))
{
}

com_runtime_error::~com_runtime_error() = default;

std::wstring com_runtime_error::to_wstring() const { return format_error(m_message, m_hr); }

} // namespace Implementation::COM::Exceptions
