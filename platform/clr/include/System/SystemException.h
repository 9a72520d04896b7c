// The base of the exceptions the runtime itself throws.
#pragma once

#include <System/Exception.h>

namespace System {

class SystemException : public Exception {
public:
    // Message: "System error."
    SystemException();
    explicit SystemException(String message);
    ~SystemException() override;
};

} // namespace System
