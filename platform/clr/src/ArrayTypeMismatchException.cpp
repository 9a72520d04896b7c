#include <System/ArrayTypeMismatchException.h>

#include <utility>

namespace System {

ArrayTypeMismatchException::ArrayTypeMismatchException() : ArrayTypeMismatchException(String()) {}

ArrayTypeMismatchException::ArrayTypeMismatchException(String message)
    : SystemException(
          MessageOr(std::move(message), u"Attempted to access an element as a type incompatible with the array."))
{
}

ArrayTypeMismatchException::~ArrayTypeMismatchException() = default;

} // namespace System
