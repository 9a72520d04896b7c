// A value that does not fit its type (also a negative array length).
#pragma once

#include <System/ArithmeticException.h>

namespace System {

class OverflowException : public ArithmeticException {
public:
    // Message: "Arithmetic operation resulted in an overflow."
    OverflowException();
    explicit OverflowException(String message);
    ~OverflowException() override;
};

} // namespace System
