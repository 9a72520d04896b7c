// An array element accessed as an incompatible type.
#pragma once

#include <System/SystemException.h>

namespace System {

class ArrayTypeMismatchException : public SystemException {
public:
    // Message: "Attempted to access an element as a type incompatible with the array."
    ArrayTypeMismatchException();
    explicit ArrayTypeMismatchException(String message);
    ~ArrayTypeMismatchException() override;
};

} // namespace System
