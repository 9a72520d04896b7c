// Checks that a call throws a managed exception of a given type (or one derived from it) with a
// given message, and for argument exceptions the parameter they name.
#pragma once

#include <System/String.h>

#include <gtest/gtest.h>

namespace Testing {

template <class Exception, class Call>
void ExpectManagedFailure(Call&& call, const System::String& message)
{
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.get_Message(), message);
    }
}

template <class Exception, class Call>
void ExpectArgumentFailure(Call&& call, const System::String& message, const System::String& paramName)
{
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.get_Message(), message);
        EXPECT_EQ(e.get_ParamName(), paramName);
    }
}

} // namespace Testing
