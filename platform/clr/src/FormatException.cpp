#include <System/FormatException.h>

#include <utility>

namespace System {

FormatException::FormatException() : FormatException(String()) {}

FormatException::FormatException(String message)
    : SystemException(MessageOr(std::move(message), u"One of the identified items was in an invalid format."))
{
}

FormatException::~FormatException() = default;

} // namespace System
