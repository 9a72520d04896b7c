// Use of a null handle or string.
#pragma once

#include <System/SystemException.h>

namespace System {

class NullReferenceException : public SystemException {
public:
    // Message: "Object reference not set to an instance of an object."
    NullReferenceException();
    explicit NullReferenceException(String message);
    ~NullReferenceException() override;
};

} // namespace System
