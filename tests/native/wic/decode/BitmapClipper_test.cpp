/*
 * Checks a clipper wrapper that keeps a platform clipper, a source and a region, and hands the
 * last two to the platform when Initialize is called. Construction alone makes no Initialize call,
 * which the strict mocks would report. The tests cover the values passed, a clipper without a
 * source, sharing by copy and assignment, and the order in which the references are released.
 */
#include "DecodeMocks.h"

#include "native/wic/BitmapClipper.h"

#include "support/ComFailure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using Implementation::COM::Interface;
using Implementation::WIC::BitmapClipper;
using testing::AllOf;
using testing::Field;
using Testing::ExpectComFailure;
using testing::IsNull;
using testing::Pointee;
using testing::Return;
using testing::StrictMock;

namespace {

// The rectangle the platform is handed, member by member.
auto IsRect(const WICRect& rect)
{
    // WICRect has no equality operator, so the members are compared one by one. Pointee follows
    // the pointer that the platform receives and does not match a null one. The matcher keeps
    // copies of the numbers, so a temporary rectangle may be passed in.
    return Pointee(AllOf(Field(&WICRect::X, rect.X), Field(&WICRect::Y, rect.Y), Field(&WICRect::Width, rect.Width),
                         Field(&WICRect::Height, rect.Height)));
}

} // namespace

TEST(BitmapClipper, InitializePassesTheHeldSourceAndRegion)
{
    StrictMock<Testing::MockBitmapClipper> platform;
    Testing::MockBitmapSource source;
    const WICRect region{1, 2, 3, 4};
    {
        BitmapClipper clipper(Interface<IWICBitmapClipper>(&platform), Interface<IWICBitmapSource>(&source), region);
        // The temporary holder has already given its reference back, so this one belongs to the
        // clipper.
        EXPECT_EQ(source.references, 1);
        EXPECT_CALL(platform, Initialize(&source, IsRect(region))).WillOnce(Return(S_OK));
        clipper.Initialize();

        // GoogleMock tries the newest expectation first, so the second call gets the failure. It
        // must carry the same source and region, which shows that the first call did not use them
        // up.
        EXPECT_CALL(platform, Initialize(&source, IsRect(region))).WillOnce(Return(E_INVALIDARG));
        ExpectComFailure([&] { clipper.Initialize(); }, L"BitmapClipper::Initialize failed", E_INVALIDARG);
    }
    EXPECT_EQ(platform.references, 0);
    EXPECT_EQ(source.references, 0);
}

TEST(BitmapClipper, AClipperWithoutASourcePassesNoneAndAZeroRegion)
{
    StrictMock<Testing::MockBitmapClipper> platform;
    {
        BitmapClipper clipper{Interface<IWICBitmapClipper>(&platform)};
        // The wrapper does not reject a missing source itself. It passes null and an all-zero
        // region, and the platform's refusal becomes the exception.
        EXPECT_CALL(platform, Initialize(IsNull(), IsRect({0, 0, 0, 0}))).WillOnce(Return(E_INVALIDARG));
        ExpectComFailure([&] { clipper.Initialize(); }, L"BitmapClipper::Initialize failed", E_INVALIDARG);
    }
    EXPECT_EQ(platform.references, 0);
}

TEST(BitmapClipper, CopiesAndAssignmentShareBothObjectsAndCopyTheRegion)
{
    StrictMock<Testing::MockBitmapClipper> firstClipper;
    StrictMock<Testing::MockBitmapClipper> secondClipper;
    Testing::MockBitmapSource firstSource;
    Testing::MockBitmapSource secondSource;
    const WICRect region{5, 6, 7, 8};
    {
        const BitmapClipper original(Interface<IWICBitmapClipper>(&firstClipper), Interface<IWICBitmapSource>(&firstSource),
                                     region);
        // Original and copy each hold both objects, hence a count of 2 for the clipper and for the
        // source.
        BitmapClipper copy(original);
        EXPECT_EQ(firstClipper.references, 2);
        EXPECT_EQ(firstSource.references, 2);
        EXPECT_CALL(firstClipper, Initialize(&firstSource, IsRect(region))).WillOnce(Return(S_OK));
        copy.Initialize();

        BitmapClipper assigned(Interface<IWICBitmapClipper>(&secondClipper), Interface<IWICBitmapSource>(&secondSource),
                               WICRect{});
        // The target lets go of its former pair, whose counts fall to 0, and joins the first pair
        // as the third holder. Its empty region is replaced too, as the next Initialize must pass
        // 5, 6, 7, 8.
        assigned = original;
        EXPECT_EQ(secondClipper.references, 0);
        EXPECT_EQ(secondSource.references, 0);
        EXPECT_EQ(firstClipper.references, 3);
        EXPECT_EQ(firstSource.references, 3);
        EXPECT_CALL(firstClipper, Initialize(&firstSource, IsRect(region))).WillOnce(Return(S_OK));
        assigned.Initialize();
    }
    EXPECT_EQ(firstClipper.references, 0);
    EXPECT_EQ(firstSource.references, 0);
}

TEST(BitmapClipper, DestructionReleasesTheSourceBeforeTheClipperAndEachOnce)
{
    // Declared before the two mocks that are given it, so it is destroyed after them.
    std::vector<std::string> log;
    Testing::ReleaseLogged<Testing::MockBitmapClipper> platform("clipper", log);
    Testing::ReleaseLogged<Testing::MockBitmapSource> source("source", log);
    {
        const BitmapClipper clipper(Interface<IWICBitmapClipper>(&platform), Interface<IWICBitmapSource>(&source), WICRect{});
        log.clear(); // the releases of the temporaries that were handed over
    }
    // One entry per object shows that neither is released twice, and the sequence shows that the
    // source goes before the clipper. Changing the order in which the wrapper gives up its
    // references would fail here.
    EXPECT_EQ(log, (std::vector<std::string>{"source", "clipper"}));
    EXPECT_EQ(platform.references, 0);
    EXPECT_EQ(source.references, 0);
}
