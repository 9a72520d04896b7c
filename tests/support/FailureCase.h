// Tables of wrapper operations that must each turn a failed platform call into their own text.
#pragma once

#include "ComFailure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <type_traits>

namespace Testing {

// One row: the platform call the operation must make (told to fail with the given code), the
// operation itself, and the text it must throw. The expectation is set on an Expecting, the
// operation runs on a Calling; a fixture can be both.
template <class Expecting, class Calling = Expecting>
struct FailureCase {
    const char* operation;
    std::function<void(Expecting&, HRESULT)> expectCall;
    std::function<void(Calling&)> call;
    const wchar_t* text;
};

// Runs every row with the code hr; the mock's expectations are checked and cleared after each row.
template <class Expecting, class Calling, std::size_t N, class Mock>
void ExpectEachFailure(const FailureCase<Expecting, Calling> (&cases)[N], std::type_identity_t<Expecting>& expecting,
                       std::type_identity_t<Calling>& calling, Mock& platform, HRESULT hr)
{
    for (const FailureCase<Expecting, Calling>& c : cases) {
        SCOPED_TRACE(c.operation);
        c.expectCall(expecting, hr);
        ExpectComFailure([&] { c.call(calling); }, c.text, hr);
        testing::Mock::VerifyAndClearExpectations(&platform);
    }
}

} // namespace Testing
