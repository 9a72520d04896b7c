#include <System/DivideByZeroException.h>

#include <utility>

namespace System {

DivideByZeroException::DivideByZeroException() : DivideByZeroException(String()) {}

DivideByZeroException::DivideByZeroException(String message)
    : ArithmeticException(MessageOr(std::move(message), u"Attempted to divide by zero."))
{
}

DivideByZeroException::~DivideByZeroException() = default;

} // namespace System
