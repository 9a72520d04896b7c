// An array or string index outside its bounds.
#pragma once

#include <System/SystemException.h>

namespace System {

class IndexOutOfRangeException : public SystemException {
public:
    // Message: "Index was outside the bounds of the array."
    IndexOutOfRangeException();
    explicit IndexOutOfRangeException(String message);
    ~IndexOutOfRangeException() override;
};

} // namespace System
