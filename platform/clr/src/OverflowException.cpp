#include <System/OverflowException.h>

#include <utility>

namespace System {

OverflowException::OverflowException() : OverflowException(String()) {}

OverflowException::OverflowException(String message)
    : ArithmeticException(MessageOr(std::move(message), u"Arithmetic operation resulted in an overflow."))
{
}

OverflowException::~OverflowException() = default;

} // namespace System
