// A conversion that the object's type does not allow.
#pragma once

#include <System/SystemException.h>

namespace System {

class InvalidCastException : public SystemException {
public:
    // Message: "Specified cast is not valid."
    InvalidCastException();
    explicit InvalidCastException(String message);
    ~InvalidCastException() override;
};

} // namespace System
