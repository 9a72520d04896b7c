#include <System/SystemException.h>

#include <utility>

namespace System {

SystemException::SystemException() : SystemException(String()) {}

SystemException::SystemException(String message)
    : Exception(MessageOr(std::move(message), u"System error."))
{
}

SystemException::~SystemException() = default;

} // namespace System
