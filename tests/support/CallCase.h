// Tables of wrapper operations and the platform call, with its arguments, that each must make.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

namespace Testing {

// One row: the platform call the operation must make, expected on an Expecting, and the operation
// itself, run on a Calling; a fixture can be both.
template <class Expecting, class Calling = Expecting>
struct CallCase {
    const char* name;
    std::function<void(Expecting&)> expectCall;
    std::function<void(Calling&)> call;
};

// Runs every row; the mock's expectations are checked and cleared after each row.
template <class Expecting, class Calling, class Mock>
void ExpectEachCall(const std::vector<CallCase<Expecting, Calling>>& cases, std::type_identity_t<Expecting>& expecting,
                    std::type_identity_t<Calling>& calling, Mock& platform)
{
    for (const CallCase<Expecting, Calling>& c : cases) {
        SCOPED_TRACE(c.name);
        c.expectCall(expecting);
        c.call(calling);
        testing::Mock::VerifyAndClearExpectations(&platform);
    }
}

} // namespace Testing
