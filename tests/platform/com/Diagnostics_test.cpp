#include <standin/Diagnostics.h>
#include <standin/Faults.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using StandIn::TakeFault;
using StandIn::Diagnostics::ClearFaults;
using StandIn::Diagnostics::FailNext;

TEST(Faults, NoneIsPendingAtFirst) { EXPECT_EQ(TakeFault("IWICImagingFactory::CreateBitmap"), S_OK); }

TEST(Faults, AnInjectedFaultIsTakenExactlyOnce)
{
    FailNext("IWICImagingFactory::CreateBitmap", E_OUTOFMEMORY);
    EXPECT_EQ(TakeFault("IWICImagingFactory::CreateBitmap"), E_OUTOFMEMORY);
    EXPECT_EQ(TakeFault("IWICImagingFactory::CreateBitmap"), S_OK);
}

TEST(Faults, QueuedFaultsOfOneMethodComeInOrder)
{
    FailNext("IStream::Write", STG_E_MEDIUMFULL);
    FailNext("IStream::Write", E_FAIL);
    EXPECT_EQ(TakeFault("IStream::Write"), STG_E_MEDIUMFULL);
    EXPECT_EQ(TakeFault("IStream::Write"), E_FAIL);
    EXPECT_EQ(TakeFault("IStream::Write"), S_OK);
}

TEST(Faults, OnlyTheExactNameTakesTheFault)
{
    FailNext("IStream::Write", E_FAIL);
    for (const char* other : {"IStream::Read", "istream::write", "IStream::Write ", "IStream", ""})
        EXPECT_EQ(TakeFault(other), S_OK) << '"' << other << '"';
    EXPECT_EQ(TakeFault("IStream::Write"), E_FAIL);
}

TEST(Faults, NamesNeedNotOutliveTheCall)
{
    std::string name = "D2D1CreateFactory";
    FailNext(name, E_FAIL);
    name.assign(name.size(), 'x');
    EXPECT_EQ(TakeFault("D2D1CreateFactory"), E_FAIL);
}

TEST(Faults, ClearingForgetsEveryPendingFault)
{
    FailNext("IStream::Write", E_FAIL);
    FailNext("IStream::Write", E_FAIL);
    FailNext("D2D1CreateFactory", E_FAIL);
    ClearFaults();
    EXPECT_EQ(TakeFault("IStream::Write"), S_OK);
    EXPECT_EQ(TakeFault("D2D1CreateFactory"), S_OK);
}

TEST(Faults, EachQueuedFaultIsTakenByOneThread)
{
    constexpr int faults = 1000;
    for (int i = 0; i < faults; ++i)
        FailNext("IStream::Read", E_FAIL);
    std::atomic<int> taken{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&taken] {
            while (TakeFault("IStream::Read") == E_FAIL)
                ++taken;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(taken, faults);
}

} // namespace
