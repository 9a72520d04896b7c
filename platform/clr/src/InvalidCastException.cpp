#include <System/InvalidCastException.h>

#include <utility>

namespace System {

InvalidCastException::InvalidCastException() : InvalidCastException(String()) {}

InvalidCastException::InvalidCastException(String message)
    : SystemException(MessageOr(std::move(message), u"Specified cast is not valid."))
{
}

InvalidCastException::~InvalidCastException() = default;

} // namespace System
