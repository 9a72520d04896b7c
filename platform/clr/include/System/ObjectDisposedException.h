// Use of an object after it was disposed.
#pragma once

#include <System/InvalidOperationException.h>

namespace System {

class ObjectDisposedException : public InvalidOperationException {
public:
    // Message: "Cannot access a disposed object.", followed by "\nObject name: 'objectName'." when
    // objectName is not empty.
    explicit ObjectDisposedException(String objectName);
    ObjectDisposedException(String objectName, String message);
    ~ObjectDisposedException() override;

    String get_ObjectName() const;

private:
    static String WithObjectName(String message, const String& objectName);

    String m_objectName;
};

} // namespace System
