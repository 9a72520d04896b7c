// The base of the arithmetic failures.
#pragma once

#include <System/SystemException.h>

namespace System {

class ArithmeticException : public SystemException {
public:
    // Message: "Overflow or underflow in the arithmetic operation."
    ArithmeticException();
    explicit ArithmeticException(String message);
    ~ArithmeticException() override;
};

} // namespace System
