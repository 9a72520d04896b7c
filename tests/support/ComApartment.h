// Enters the test's thread into a COM apartment for the fixture's lifetime.
#pragma once

#include <objbase.h>

#include <gtest/gtest.h>

namespace Testing {

class ComApartment {
public:
    ComApartment() { EXPECT_GE(CoInitializeEx(nullptr, COINIT_MULTITHREADED), 0); }
    ~ComApartment() { CoUninitialize(); }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
};

// A fixture whose tests run inside an apartment.
class ComTest : public testing::Test {
private:
    ComApartment m_apartment;
};

} // namespace Testing
