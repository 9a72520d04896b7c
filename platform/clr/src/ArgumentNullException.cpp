/*
 * Every constructor ends in the two-argument one, which swaps the order for ArgumentException.
 */
#include <System/ArgumentNullException.h>

#include <utility>

namespace System {

ArgumentNullException::ArgumentNullException() : ArgumentNullException(String()) {}

ArgumentNullException::ArgumentNullException(String paramName)
    : ArgumentNullException(std::move(paramName), String())
{
}

// Filling in a null message here keeps the base's general default from replacing it.
ArgumentNullException::ArgumentNullException(String paramName, String message)
    : ArgumentException(MessageOr(std::move(message), u"Value cannot be null."), std::move(paramName))
{
}

ArgumentNullException::~ArgumentNullException() = default;

} // namespace System
