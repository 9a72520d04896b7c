#include <System/Exception.h>

#include <utility>

namespace System {

Exception::Exception() : Exception(String()) {}

Exception::Exception(String message)
    : m_message(MessageOr(std::move(message), u"Exception of type 'System.Exception' was thrown."))
{
}

Exception::~Exception() = default;

String Exception::get_Message() const
{
    return m_message;
}

String Exception::MessageOr(String message, const char16_t* fallback)
{
    return message == nullptr ? String(fallback) : message;
}

} // namespace System
