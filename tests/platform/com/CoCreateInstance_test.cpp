#include "TestThread.h"

#include <standin/ClassRegistry.h>
#include <standin/Diagnostics.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

const StandIn::ClassRegistration testObjectClass(CLSID_TestObject, TestObject::Create);

// Stands in for a pointer the caller never set.
void* const unset = reinterpret_cast<void*>(std::uintptr_t{0x1});

class CoCreateInstanceTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK); }
    void TearDown() override { CoUninitialize(); }
};

TEST_F(CoCreateInstanceTest, CreatesARegisteredClassInEveryInprocContext)
{
    for (const DWORD context : {DWORD{CLSCTX_INPROC_SERVER}, DWORD{CLSCTX_ALL}}) {
        ITestDerived* object = nullptr;
        ASSERT_EQ(CoCreateInstance(CLSID_TestObject, nullptr, context, &object), S_OK) << context;
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Derived(), 2);
        EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 1u);
        EXPECT_EQ(object->Release(), 0u);
    }
}

TEST_F(CoCreateInstanceTest, ReportsTheCreatorsFailure)
{
    void* object = unset;
    EXPECT_EQ(CoCreateInstance(CLSID_TestObject, nullptr, CLSCTX_INPROC_SERVER, IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
}

TEST_F(CoCreateInstanceTest, ClearsTheResultOfAFailingCreator)
{
    static constexpr CLSID failing{0x6a1f0c52, 0x3e0b, 0x4c1d, {0x9a, 0x41, 0x10, 0x22, 0x33, 0x44, 0x55, 0x12}};
    const StandIn::ClassRegistration registration(failing, [](REFIID, void** ppv) {
        *ppv = unset;
        return E_FAIL;
    });
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(failing, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object), E_FAIL);
    EXPECT_EQ(object, nullptr);
}

TEST_F(CoCreateInstanceTest, ARegistrationServesTheClassForItsLifetime)
{
    static constexpr CLSID scoped{0x6a1f0c52, 0x3e0b, 0x4c1d, {0x9a, 0x41, 0x10, 0x22, 0x33, 0x44, 0x55, 0x13}};
    IUnknown* object = nullptr;
    {
        const StandIn::ClassRegistration registration(scoped, TestObject::Create);
        ASSERT_EQ(CoCreateInstance(scoped, nullptr, CLSCTX_INPROC_SERVER, &object), S_OK);
        object->Release();
    }
    EXPECT_EQ(CoCreateInstance(scoped, nullptr, CLSCTX_INPROC_SERVER, &object), REGDB_E_CLASSNOTREG);
}

TEST_F(CoCreateInstanceTest, ALaterRegistrationReplacesAnEarlierOne)
{
    static constexpr CLSID replaced{0x6a1f0c52, 0x3e0b, 0x4c1d, {0x9a, 0x41, 0x10, 0x22, 0x33, 0x44, 0x55, 0x14}};
    const StandIn::ClassRegistration first(replaced, [](REFIID, void**) { return E_FAIL; });
    {
        const StandIn::ClassRegistration second(replaced, TestObject::Create);
        IUnknown* object = nullptr;
        ASSERT_EQ(CoCreateInstance(replaced, nullptr, CLSCTX_INPROC_SERVER, &object), S_OK);
        object->Release();
    }
    // Ending the replacing registration stops serving the class; the replaced creator does not return.
    IUnknown* object = nullptr;
    EXPECT_EQ(CoCreateInstance(replaced, nullptr, CLSCTX_INPROC_SERVER, &object), REGDB_E_CLASSNOTREG);
}

// Each case breaks every rule from its own onwards, so the result shows which check comes first.
struct FailureCase {
    const char* name;
    bool nullResult;
    bool fault;
    bool apartment;
    bool aggregate;
    const CLSID* clsid;
    DWORD context;
    HRESULT expected;
};

const FailureCase failureCases[] = {
    {"null result pointer", true, true, false, true, &CLSID_Unregistered, CLSCTX_LOCAL_SERVER, E_POINTER},
    {"injected fault", false, true, false, true, &CLSID_Unregistered, CLSCTX_LOCAL_SERVER, E_OUTOFMEMORY},
    {"outside an apartment", false, false, false, true, &CLSID_Unregistered, CLSCTX_LOCAL_SERVER,
     CO_E_NOTINITIALIZED},
    {"aggregation", false, false, true, true, &CLSID_Unregistered, CLSCTX_LOCAL_SERVER, CLASS_E_NOAGGREGATION},
    {"unregistered class", false, false, true, false, &CLSID_Unregistered, CLSCTX_INPROC_SERVER,
     REGDB_E_CLASSNOTREG},
    {"out-of-process context", false, false, true, false, &CLSID_TestObject,
     CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER, REGDB_E_CLASSNOTREG},
    {"in-process handler context", false, false, true, false, &CLSID_TestObject, CLSCTX_INPROC_HANDLER,
     REGDB_E_CLASSNOTREG},
};

void CheckFailure(const FailureCase& c)
{
    if (c.apartment) {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    }
    if (c.fault)
        StandIn::Diagnostics::FailNext("CoCreateInstance", E_OUTOFMEMORY);
    TestObject outer;
    void* object = unset;
    const HRESULT hr = CoCreateInstance(*c.clsid, c.aggregate ? static_cast<ITestDerived*>(&outer) : nullptr,
                                        c.context, IID_IUnknown, c.nullResult ? nullptr : &object);
    EXPECT_EQ(hr, c.expected) << c.name;
    if (!c.nullResult) {
        EXPECT_EQ(object, nullptr) << c.name;
    }
    if (c.apartment)
        CoUninitialize();
    StandIn::Diagnostics::ClearFaults();
}

TEST(CoCreateInstanceFailure, ChecksInOrder)
{
    for (const FailureCase& c : failureCases)
        RunOnNewThread([&] { CheckFailure(c); });
}

TEST_F(CoCreateInstanceTest, ANullResultPointerLeavesTheFaultPending)
{
    StandIn::Diagnostics::FailNext("CoCreateInstance", E_OUTOFMEMORY);
    EXPECT_EQ(CoCreateInstance(CLSID_TestObject, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, nullptr), E_POINTER);
    IUnknown* object = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_TestObject, nullptr, CLSCTX_INPROC_SERVER, &object), E_OUTOFMEMORY);
    EXPECT_EQ(object, nullptr);
}

TEST_F(CoCreateInstanceTest, AnInjectedFaultFailsExactlyOneCall)
{
    StandIn::Diagnostics::FailNext("CoCreateInstance", E_ACCESSDENIED);
    IUnknown* object = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_TestObject, nullptr, CLSCTX_INPROC_SERVER, &object), E_ACCESSDENIED);
    ASSERT_EQ(CoCreateInstance(CLSID_TestObject, nullptr, CLSCTX_INPROC_SERVER, &object), S_OK);
    object->Release();
}

TEST_F(CoCreateInstanceTest, RegistrationFromAnotherThreadIsSeen)
{
    static constexpr CLSID late{0x6a1f0c52, 0x3e0b, 0x4c1d, {0x9a, 0x41, 0x10, 0x22, 0x33, 0x44, 0x55, 0x15}};
    RunOnNewThread([] { StandInRegisterInprocClass(late, TestObject::Create); });
    IUnknown* object = nullptr;
    ASSERT_EQ(CoCreateInstance(late, nullptr, CLSCTX_INPROC_SERVER, &object), S_OK);
    object->Release();
    StandInUnregisterInprocClass(late, TestObject::Create);
    EXPECT_EQ(CoCreateInstance(late, nullptr, CLSCTX_INPROC_SERVER, &object), REGDB_E_CLASSNOTREG);
}

} // namespace
