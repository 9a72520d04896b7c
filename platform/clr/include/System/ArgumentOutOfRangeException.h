// An argument outside the range of valid values.
#pragma once

#include <System/ArgumentException.h>

namespace System {

class ArgumentOutOfRangeException : public ArgumentException {
public:
    // Message: "Specified argument was out of the range of valid values."
    ArgumentOutOfRangeException();
    // As in .NET, the single argument names the parameter; it is not the message.
    explicit ArgumentOutOfRangeException(String paramName);
    ArgumentOutOfRangeException(String paramName, String message);
    ~ArgumentOutOfRangeException() override;
};

} // namespace System
