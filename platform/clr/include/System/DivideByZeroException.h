// An integer division by zero.
#pragma once

#include <System/ArithmeticException.h>

namespace System {

class DivideByZeroException : public ArithmeticException {
public:
    // Message: "Attempted to divide by zero."
    DivideByZeroException();
    explicit DivideByZeroException(String message);
    ~DivideByZeroException() override;
};

} // namespace System
