// The base of the managed exceptions. Not a std::exception, so native error handlers that catch
// std::exception let it pass unchanged.
#pragma once

#include <System/String.h>

namespace System {

// Thrown by value, caught by reference.
class Exception {
public:
    Exception();
    // A null message gives the default one.
    explicit Exception(String message);
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    virtual ~Exception();

    // The message; never null.
    virtual String get_Message() const;

protected:
    // `message`, or `fallback` when `message` is null.
    static String MessageOr(String message, const char16_t* fallback);

private:
    String m_message;
};

} // namespace System
