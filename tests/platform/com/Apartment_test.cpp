#include "TestThread.h"

#include <gtest/gtest.h>

namespace {

TEST(Apartment, FirstEntrySucceedsAndNestedEntryOfTheSameModelIsCounted)
{
    RunOnNewThread([] {
        EXPECT_FALSE(ThreadInApartment());
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
        CoUninitialize();
        EXPECT_TRUE(ThreadInApartment());
        CoUninitialize();
        EXPECT_FALSE(ThreadInApartment());
    });
}

TEST(Apartment, AnotherModelIsRefusedWithoutCounting)
{
    RunOnNewThread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
        CoUninitialize();
        EXPECT_FALSE(ThreadInApartment());
    });
}

TEST(Apartment, LeavingTheLastLevelForgetsTheModel)
{
    RunOnNewThread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        CoUninitialize();
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        CoUninitialize();
    });
}

TEST(Apartment, OnlyTheThreadingFlagDecidesTheModel)
{
    RunOnNewThread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE), S_OK);
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_SPEED_OVER_MEMORY), S_FALSE);
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_DISABLE_OLE1DDE), RPC_E_CHANGED_MODE);
        CoUninitialize();
        CoUninitialize();
        EXPECT_FALSE(ThreadInApartment());
    });
}

TEST(Apartment, CoInitializeEntersTheSingleThreadedModel)
{
    RunOnNewThread([] {
        ASSERT_EQ(CoInitialize(nullptr), S_OK);
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
        CoUninitialize();
        CoUninitialize();
    });
}

TEST(Apartment, InvalidArgumentsAreRefusedWithoutEntering)
{
    int reserved = 0;
    const struct {
        const char* name;
        LPVOID reserved;
        DWORD flags;
    } cases[] = {
        {"reserved pointer", &reserved, COINIT_MULTITHREADED},
        {"unknown flag", nullptr, 0x100},
    };
    for (const auto& c : cases) {
        RunOnNewThread([&] {
            EXPECT_EQ(CoInitializeEx(c.reserved, c.flags), E_INVALIDARG) << c.name;
            EXPECT_FALSE(ThreadInApartment()) << c.name;
        });
    }
    RunOnNewThread([&] { EXPECT_EQ(CoInitialize(&reserved), E_INVALIDARG); });
}

TEST(Apartment, LeavingOutsideAnApartmentDoesNothing)
{
    RunOnNewThread([] {
        CoUninitialize();
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        CoUninitialize();
        EXPECT_FALSE(ThreadInApartment());
    });
}

TEST(Apartment, EachThreadHasItsOwn)
{
    RunOnNewThread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        RunOnNewThread([] {
            EXPECT_FALSE(ThreadInApartment());
            EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
            CoUninitialize();
        });
        EXPECT_TRUE(ThreadInApartment());
        CoUninitialize();
    });
}

} // namespace
