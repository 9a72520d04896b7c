#include <System/InvalidOperationException.h>

#include <utility>

namespace System {

InvalidOperationException::InvalidOperationException() : InvalidOperationException(String()) {}

InvalidOperationException::InvalidOperationException(String message)
    : SystemException(MessageOr(std::move(message), u"Operation is not valid due to the current state of the object."))
{
}

InvalidOperationException::~InvalidOperationException() = default;

} // namespace System
