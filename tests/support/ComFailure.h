// Checks that a native call fails with com_runtime_error carrying a given text and code.
#pragma once

#include "native/com/exceptions/com_runtime_error.h"

#include <gtest/gtest.h>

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

} // namespace Testing
