// An argument that is not valid.
#pragma once

#include <System/SystemException.h>

namespace System {

class ArgumentException : public SystemException {
public:
    // Message: "Value does not fall within the expected range."
    ArgumentException();
    explicit ArgumentException(String message);
    // The message gets " (Parameter 'paramName')" appended when paramName is not empty.
    ArgumentException(String message, String paramName);
    ~ArgumentException() override;

    String get_ParamName() const;

private:
    static String WithParameter(String message, const String& paramName);

    String m_paramName;
};

} // namespace System
