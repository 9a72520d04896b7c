#include <System/NullReferenceException.h>

#include <utility>

namespace System {

NullReferenceException::NullReferenceException() : NullReferenceException(String()) {}

NullReferenceException::NullReferenceException(String message)
    : SystemException(MessageOr(std::move(message), u"Object reference not set to an instance of an object."))
{
}

NullReferenceException::~NullReferenceException() = default;

} // namespace System
