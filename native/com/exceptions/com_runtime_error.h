// The native error type: a failed platform call, its HRESULT and a wide text naming the operation.
#pragma once

#include <wtypesbase.h>

#include <stdexcept>
#include <string>

namespace Implementation::COM::Exceptions {

class com_runtime_error : public std::runtime_error {
public:
    // The form every wrapper throws: empty what(), the wide message kept.
    com_runtime_error(const std::wstring& message, HRESULT hr);
    // The narrow form: what() is the message; the wide message is it widened character by character.
    com_runtime_error(const std::string& message, HRESULT hr);
    com_runtime_error(const com_runtime_error&) = default;
    com_runtime_error& operator=(const com_runtime_error&) = default;
    ~com_runtime_error() override;

    // The message directly followed by "Error code = 0x" and the code in lowercase hexadecimal.
    virtual std::wstring to_wstring() const;

    HRESULT hresult() const noexcept { return m_hr; }
    const std::wstring& message() const noexcept { return m_message; }

private:
    HRESULT m_hr;
    std::wstring m_message;
};

} // namespace Implementation::COM::Exceptions
