// A call that is not valid in the object's current state.
#pragma once

#include <System/SystemException.h>

namespace System {

class InvalidOperationException : public SystemException {
public:
    // Message: "Operation is not valid due to the current state of the object."
    InvalidOperationException();
    explicit InvalidOperationException(String message);
    ~InvalidOperationException() override;
};

} // namespace System
