#include "TestObject.h"

#include <standin/Diagnostics.h>

#include <objidl.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Adds one reference through the object's own QueryInterface and hands back what it answered.
void* Query(IUnknown* object, REFIID riid, HRESULT expected)
{
    void* answer = nullptr;
    EXPECT_EQ(object->QueryInterface(riid, &answer), expected);
    return answer;
}

TEST(Object, AnswersForEveryListedInterfaceAndItsBases)
{
    auto* object = new TestObject;
    auto* derived = static_cast<ITestDerived*>(object);
    auto* other = static_cast<ITestOther*>(object);
    const struct {
        const char* name;
        const IID* iid;
        void* expected;
    } cases[] = {
        {"IUnknown", &IID_IUnknown, static_cast<IUnknown*>(derived)},
        {"ITestBase", &IID_ITestBase, static_cast<ITestBase*>(derived)},
        {"ITestDerived", &IID_ITestDerived, derived},
        {"ITestOther", &IID_ITestOther, other},
    };
    for (const auto& c : cases) {
        for (IUnknown* from : {static_cast<IUnknown*>(derived), static_cast<IUnknown*>(other)}) {
            void* answer = Query(from, *c.iid, S_OK);
            EXPECT_EQ(answer, c.expected) << c.name;
            EXPECT_EQ(object->Release(), 1u) << c.name;
        }
    }
    EXPECT_EQ(object->Release(), 0u);
}

TEST(Object, IUnknownIsTheSameFromEveryInterface)
{
    auto* object = new TestObject;
    auto* fromDerived = static_cast<IUnknown*>(Query(static_cast<ITestDerived*>(object), IID_IUnknown, S_OK));
    auto* fromOther = static_cast<IUnknown*>(Query(static_cast<ITestOther*>(object), IID_IUnknown, S_OK));
    EXPECT_EQ(fromDerived, fromOther);
    auto* other = static_cast<ITestOther*>(Query(fromDerived, IID_ITestOther, S_OK));
    EXPECT_EQ(other->Other(), 3);
    auto* base = static_cast<ITestBase*>(Query(other, IID_ITestBase, S_OK));
    EXPECT_EQ(base->Base(), 1);
    for (IUnknown* reference : {fromDerived, fromOther, static_cast<IUnknown*>(other), static_cast<IUnknown*>(base)})
        reference->Release();
    EXPECT_EQ(object->Release(), 0u);
}

TEST(Object, RefusesAnInterfaceItDoesNotList)
{
    auto* object = new TestObject;
    for (const IID* iid : {&IID_IStream, &IID_IClassFactory, &GUID_NULL})
        EXPECT_EQ(Query(static_cast<ITestDerived*>(object), *iid, E_NOINTERFACE), nullptr);
    EXPECT_EQ(object->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    EXPECT_EQ(object->Release(), 0u);
}

TEST(Object, DeletesItselfOnceWhenTheLastReferenceGoes)
{
    std::atomic<int> destroyed{0};
    auto* object = new TestObject(&destroyed);
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 1u);
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 0u);
}

TEST(Object, CountsReferencesAcrossThreads)
{
    std::atomic<int> destroyed{0};
    auto* object = new TestObject(&destroyed);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([object] {
            for (int i = 0; i < 1000; ++i) {
                object->AddRef();
                object->Release();
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(destroyed, 1);
}

TEST(Object, LiveCountFollowsEveryObject)
{
    auto* first = new TestObject;
    auto* second = new TestObject;
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 2u);
    first->Release();
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 1u);
    second->Release();
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 0u);
}

} // namespace
