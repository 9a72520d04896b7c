// A null argument where a value is required.
#pragma once

#include <System/ArgumentException.h>

namespace System {

class ArgumentNullException : public ArgumentException {
public:
    // Message: "Value cannot be null."
    ArgumentNullException();
    // As in .NET, the single argument names the parameter; it is not the message.
    explicit ArgumentNullException(String paramName);
    ArgumentNullException(String paramName, String message);
    ~ArgumentNullException() override;
};

} // namespace System
