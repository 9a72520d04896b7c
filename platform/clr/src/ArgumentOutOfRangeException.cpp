/*
 * Constructors funnel into the two-argument form, which settles the message and leaves the
 * parameter suffix to ArgumentException.
 */
#include <System/ArgumentOutOfRangeException.h>

#include <utility>

namespace System {

ArgumentOutOfRangeException::ArgumentOutOfRangeException() : ArgumentOutOfRangeException(String()) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(String paramName)
    : ArgumentOutOfRangeException(std::move(paramName), String())
{
}

// A null message with "index" becomes "Specified argument was out of the range of valid values.
// (Parameter 'index')".
ArgumentOutOfRangeException::ArgumentOutOfRangeException(String paramName, String message)
    : ArgumentException(MessageOr(std::move(message), u"Specified argument was out of the range of valid values."),
                        std::move(paramName))
{
}

ArgumentOutOfRangeException::~ArgumentOutOfRangeException() = default;

} // namespace System
