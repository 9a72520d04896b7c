#include <System/ArithmeticException.h>

#include <utility>

namespace System {

ArithmeticException::ArithmeticException() : ArithmeticException(String()) {}

ArithmeticException::ArithmeticException(String message)
    : SystemException(MessageOr(std::move(message), u"Overflow or underflow in the arithmetic operation."))
{
}

ArithmeticException::~ArithmeticException() = default;

} // namespace System
