/*
 * The shorter constructors delegate to the two-argument one, which builds the full message once
 * through WithParameter.
 */
#include <System/ArgumentException.h>

#include <utility>

namespace System {

String ArgumentException::WithParameter(String message, const String& paramName)
{
    // The default goes in before the suffix, so a null message with "x" gives "Value does not fall
    // within the expected range. (Parameter 'x')".
    message = MessageOr(std::move(message), u"Value does not fall within the expected range.");
    if (String::IsNullOrEmpty(paramName)) {
        return message;
    }
    return message + u" (Parameter '" + paramName + u"')";
}

ArgumentException::ArgumentException() : ArgumentException(String()) {}

ArgumentException::ArgumentException(String message) : ArgumentException(std::move(message), String()) {}

// The base is initialised first, so WithParameter reads paramName before it is moved from.
ArgumentException::ArgumentException(String message, String paramName)
    : SystemException(WithParameter(std::move(message), paramName)), m_paramName(std::move(paramName))
{
}

ArgumentException::~ArgumentException() = default;

String ArgumentException::get_ParamName() const
{
    return m_paramName;
}

} // namespace System
