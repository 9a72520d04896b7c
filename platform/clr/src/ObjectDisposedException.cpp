#include <System/ObjectDisposedException.h>

#include <utility>

namespace System {

ObjectDisposedException::ObjectDisposedException(String objectName)
    : ObjectDisposedException(std::move(objectName), String())
{
}

ObjectDisposedException::ObjectDisposedException(String objectName, String message)
    : InvalidOperationException(WithObjectName(std::move(message), objectName)), m_objectName(std::move(objectName))
{
}

ObjectDisposedException::~ObjectDisposedException() = default;

String ObjectDisposedException::get_ObjectName() const
{
    return m_objectName;
}

String ObjectDisposedException::WithObjectName(String message, const String& objectName)
{
    message = MessageOr(std::move(message), u"Cannot access a disposed object.");
    if (String::IsNullOrEmpty(objectName)) {
        return message;
    }
    return message + u"\nObject name: '" + objectName + u"'.";
}

} // namespace System
