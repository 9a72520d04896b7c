// Text or data that does not have the expected format.
#pragma once

#include <System/SystemException.h>

namespace System {

class FormatException : public SystemException {
public:
    // Message: "One of the identified items was in an invalid format."
    FormatException();
    explicit FormatException(String message);
    ~FormatException() override;
};

} // namespace System
