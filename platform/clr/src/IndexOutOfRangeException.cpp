#include <System/IndexOutOfRangeException.h>

#include <utility>

namespace System {

IndexOutOfRangeException::IndexOutOfRangeException() : IndexOutOfRangeException(String()) {}

IndexOutOfRangeException::IndexOutOfRangeException(String message)
    : SystemException(MessageOr(std::move(message), u"Index was outside the bounds of the array."))
{
}

IndexOutOfRangeException::~IndexOutOfRangeException() = default;

} // namespace System
