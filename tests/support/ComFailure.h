// Checks that a native call fails with com_runtime_error carrying a given text and code, or with a
// plain standard error of a given text.
#pragma once

#include "native/com/exceptions/com_runtime_error.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Testing {

template <class Call>
void ExpectComFailure(Call&& call, const std::wstring& text, HRESULT hr)
{
    try {
        call();
        ADD_FAILURE() << "no com_runtime_error";
    } catch (const Implementation::COM::Exceptions::com_runtime_error& error) {
        EXPECT_EQ(error.message(), text);
        EXPECT_EQ(error.hresult(), hr);
    }
}

// A com_runtime_error is a std::runtime_error too; here it counts as the wrong failure.
template <class Call>
void ExpectStandardFailure(Call&& call, const std::string& what)
{
    try {
        call();
        ADD_FAILURE() << "no error";
    } catch (const Implementation::COM::Exceptions::com_runtime_error&) {
        ADD_FAILURE() << "a com_runtime_error instead of a standard error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), what);
    }
}

} // namespace Testing
