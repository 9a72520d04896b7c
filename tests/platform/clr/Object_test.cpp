// Finalisation and destruction of reference types.
#include "Lifetime.h"

#include "support/ManagedFailure.h"

#include <System/ArgumentNullException.h>
#include <System/GC.h>
#include <System/ref.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace LifetimeTests {
namespace {

using System::gcnew;
using System::ref;
using testing::ElementsAre;

using Events = std::vector<std::string>;

struct HandleScenario {
    const char* name;
    // Drops its handles before returning.
    std::function<void(ref<Tracked>)> use;
};

// However the handles are copied, moved and converted, the object is finalised once, when the
// last one goes, and destroyed right after.
TEST(ObjectLifetime, FinalizesOnceWhenTheLastHandleGoes)
{
    const HandleScenario scenarios[] = {
        {"single handle", [](ref<Tracked>) {}},
        {"copies", [](ref<Tracked> handle) {
             ref<Tracked> a = handle;
             ref<Tracked> b = a;
             a = nullptr;
         }},
        {"moves", [](ref<Tracked> handle) {
             ref<Tracked> moved = std::move(handle);
             ref<Tracked> again(std::move(moved));
         }},
        {"base and interface handles", [](ref<Tracked> handle) {
             ref<System::Object> object = handle;
             ref<System::IDisposable> disposable = handle;
             ref<IShape> shape = std::move(handle);
         }},
        {"handle made from this", [](ref<Tracked> handle) { ref<Tracked> self(handle.get()); }},
        {"handle made from an interface pointer", [](ref<Tracked> handle) {
             ref<INamed> named(static_cast<INamed*>(handle.get()));
         }},
        {"checked casts", [](ref<Tracked> handle) {
             ref<System::Object> object = handle;
             handle = nullptr;
             ref<IShape> shape = System::dynamic_ref_cast<IShape>(object);
         }},
        {"many handles", [](ref<Tracked> handle) { std::vector<ref<Tracked>> copies(1000, handle); }},
    };
    for (const auto& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        Journal journal;
        auto handle = gcnew<Tracked>(journal, "A");
        scenario.use(handle);
        EXPECT_TRUE(journal.events.empty());
        handle = nullptr;
        EXPECT_THAT(journal.events, ElementsAre("finalize A", "destroy A"));
    }
}

TEST(ObjectLifetime, DisposedObjectIsDestroyedWithoutFinalizing)
{
    Journal journal;
    auto handle = gcnew<Tracked>(journal, "A");
    ref<System::IDisposable> disposable = handle;
    disposable->Dispose();
    handle = nullptr;
    EXPECT_THAT(journal.events, ElementsAre("dispose A"));
    disposable = nullptr;
    EXPECT_THAT(journal.events, ElementsAre("dispose A", "destroy A"));
}

TEST(ObjectLifetime, SuppressFinalizeTakesAnyHandle)
{
    Journal journal;
    auto handle = gcnew<Tracked>(journal, "A");
    System::GC::SuppressFinalize(ref<INamed>(handle));
    handle = nullptr;
    EXPECT_THAT(journal.events, ElementsAre("destroy A"));
}

TEST(ObjectLifetime, ReRegisterForFinalizeUndoesSuppression)
{
    Journal journal;
    auto handle = gcnew<Tracked>(journal, "A");
    System::GC::SuppressFinalize(handle);
    System::GC::ReRegisterForFinalize(handle.get());
    handle = nullptr;
    EXPECT_THAT(journal.events, ElementsAre("finalize A", "destroy A"));
}

TEST(ObjectLifetime, NullObjectIsRejected)
{
    const std::function<void()> calls[] = {
        [] { System::GC::SuppressFinalize(nullptr); },
        [] { System::GC::SuppressFinalize(ref<Tracked>()); },
        [] { System::GC::ReRegisterForFinalize(nullptr); },
        [] { System::GC::ReRegisterForFinalize(ref<IShape>()); },
    };
    for (const auto& call : calls) {
        Testing::ExpectArgumentFailure<System::ArgumentNullException>(call, u"Value cannot be null. (Parameter 'obj')",
                                                                      u"obj");
    }
}

// The finaliser may hand out temporary handles to its object; they neither destroy it early nor
// finalise it again.
TEST(ObjectLifetime, FinalizerMayUseHandlesToItself)
{
    Journal journal;
    auto handle = gcnew<Tracked>(journal, "A");
    handle->onFinalize = [&journal](Tracked& self) {
        ref<INamed> named(&self);
        journal.events.push_back("named " + named->Name());
    };
    handle = nullptr;
    EXPECT_THAT(journal.events, ElementsAre("finalize A", "named A", "destroy A"));
}

// A finaliser that stores a handle to its object keeps it alive; it is destroyed, not finalised
// again, when that handle goes, unless it registered again.
TEST(ObjectLifetime, ResurrectedObjectLivesUntilItsNewLastHandleGoes)
{
    for (const bool reRegister : {false, true}) {
        SCOPED_TRACE(reRegister ? "re-registered" : "not re-registered");
        Journal journal;
        ref<Tracked> rescued;
        auto handle = gcnew<Tracked>(journal, "A");
        handle->onFinalize = [&rescued, reRegister](Tracked& self) {
            rescued = ref<Tracked>(&self);
            if (reRegister) {
                System::GC::ReRegisterForFinalize(&self);
            }
            self.onFinalize = nullptr;
        };
        handle = nullptr;
        EXPECT_THAT(journal.events, ElementsAre("finalize A"));
        ASSERT_TRUE(rescued);
        EXPECT_EQ(rescued->Name(), "A");
        rescued = nullptr;
        if (reRegister) {
            EXPECT_THAT(journal.events, ElementsAre("finalize A", "finalize A", "destroy A"));
        } else {
            EXPECT_THAT(journal.events, ElementsAre("finalize A", "destroy A"));
        }
    }
}

class SelfReferencing final : public System::Object {
public:
    SelfReferencing(Journal& journal, bool fail) : m_journal(journal)
    {
        ref<SelfReferencing> self(this);
        journal.events.push_back("constructed");
        if (fail) {
            throw std::runtime_error("constructor failed");
        }
    }
    ~SelfReferencing() override { m_journal.events.push_back("destroy"); }

protected:
    void Finalize() override { m_journal.events.push_back("finalize"); }

private:
    Journal& m_journal;
};

// A handle the constructor makes of `this` and drops does not destroy the object being built.
TEST(ObjectLifetime, ConstructorMayUseHandlesToItself)
{
    Journal journal;
    auto handle = gcnew<SelfReferencing>(journal, false);
    EXPECT_THAT(journal.events, ElementsAre("constructed"));
    handle = nullptr;
    EXPECT_THAT(journal.events, ElementsAre("constructed", "finalize", "destroy"));
}

// An object whose constructor throws is never finalised (its memory is freed by the failed new).
TEST(ObjectLifetime, ObjectWhoseConstructorThrowsIsNotFinalized)
{
    Journal journal;
    EXPECT_THROW(gcnew<SelfReferencing>(journal, true), std::runtime_error);
    EXPECT_THAT(journal.events, ElementsAre("constructed"));
}

class HandleInDestructor final : public System::Object {
public:
    explicit HandleInDestructor(int& destroyed) : m_destroyed(destroyed) {}
    ~HandleInDestructor() override
    {
        ref<HandleInDestructor> self(this);
        ++m_destroyed;
    }

private:
    int& m_destroyed;
};

TEST(ObjectLifetime, DestructorMayUseHandlesToItself)
{
    int destroyed = 0;
    gcnew<HandleInDestructor>(destroyed) = nullptr;
    EXPECT_EQ(destroyed, 1);
}

TEST(ObjectLifetime, FinalizerRunsOnTheThreadDroppingTheLastHandle)
{
    Journal journal;
    auto handle = gcnew<Tracked>(journal, "A");
    std::thread::id dropper;
    std::thread worker([moved = std::move(handle), &dropper]() mutable {
        dropper = std::this_thread::get_id();
        moved = nullptr;
    });
    worker.join();
    EXPECT_THAT(journal.events, ElementsAre("finalize A", "destroy A"));
    EXPECT_EQ(journal.finalizerThread, dropper);
}

TEST(ObjectLifetime, CountIsSafeAcrossThreads)
{
    Journal journal;
    auto handle = gcnew<Tracked>(journal, "A");
    std::atomic<bool> start{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([copy = handle, &start]() mutable {
            while (!start.load()) {
                std::this_thread::yield();
            }
            for (int i = 0; i < 10000; ++i) {
                ref<IShape> shape = copy;
                ref<Tracked> again = copy;
            }
            copy = nullptr;
        });
    }
    handle = nullptr;
    start = true;
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_THAT(journal.events, ElementsAre("finalize A", "destroy A"));
}

// Copying an object makes a new one, with its own count and finalisation.
TEST(ObjectLifetime, CopyOfAnObjectIsAnotherObject)
{
    struct Copyable final : System::Object {
        int value = 0;
    };
    auto original = gcnew<Copyable>();
    original->value = 7;
    auto copy = gcnew<Copyable>(*original);
    EXPECT_FALSE(System::Object::ReferenceEquals(original, copy));
    EXPECT_EQ(copy->value, 7);
    original = nullptr;
    EXPECT_EQ(copy->value, 7);
}

} // namespace
} // namespace LifetimeTests
