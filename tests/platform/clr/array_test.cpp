// Managed arrays: value-initialised elements, bounds, pinning, two dimensions.
#include "Lifetime.h"

#include "support/ManagedFailure.h"

#include <System/ArgumentException.h>
#include <System/IndexOutOfRangeException.h>
#include <System/OverflowException.h>
#include <System/String.h>
#include <System/array.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

namespace {

using System::array;
using System::gcnew;
using System::ref;

void ExpectIndexOutOfRange(const std::function<void()>& access)
{
    Testing::ExpectManagedFailure<System::IndexOutOfRangeException>(access,
                                                                    u"Index was outside the bounds of the array.");
}

TEST(Array, ElementsStartValueInitialised)
{
    auto numbers = gcnew<array<double>>(3);
    auto strings = gcnew<array<System::String>>(2);
    auto handles = gcnew<array<ref<LifetimeTests::IShape>>>(2);
    EXPECT_EQ(numbers->get_Length(), 3);
    for (const double number : numbers) {
        EXPECT_EQ(number, 0.0);
    }
    EXPECT_TRUE(strings[1] == nullptr);
    EXPECT_FALSE(handles[0]);
}

TEST(Array, AccessOutsideTheBoundsThrows)
{
    struct Case {
        std::int64_t length;
        std::int64_t index;
    };
    const Case cases[] = {{0, 0}, {3, -1}, {3, 3}, {3, 1LL << 32}, {1, -(1LL << 32)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << ", index " << c.index);
        auto items = gcnew<array<int>>(c.length);
        const array<int>& constItems = *items;
        ExpectIndexOutOfRange([&] { items[c.index] = 1; });
        ExpectIndexOutOfRange([&] { (void)constItems[c.index]; });
    }
}

// Taking the address of element 0 is how an array is pinned; an empty one has none to take.
TEST(Array, StorageIsContiguousAndNeverMoves)
{
    auto bytes = gcnew<array<std::uint8_t>>(16);
    std::uint8_t* pinned = &bytes[0];
    for (std::int32_t i = 0; i < bytes->get_Length(); ++i) {
        EXPECT_EQ(&bytes[i], pinned + i);
    }
    ref<array<std::uint8_t>> copy = bytes;
    copy[5] = 9;
    EXPECT_EQ(pinned[5], 9);
    EXPECT_EQ(bytes->begin(), pinned);
    EXPECT_EQ(bytes->end(), pinned + 16);
    ExpectIndexOutOfRange([] { (void)&gcnew<array<std::uint8_t>>(0)[0]; });
}

TEST(Array, FromInitializerList)
{
    auto numbers = gcnew<array<int>>({3, 1, 4, 1, 5});
    EXPECT_EQ(numbers->get_Length(), 5);
    EXPECT_EQ(std::accumulate(numbers.begin(), numbers.end(), 0), 14);
    EXPECT_EQ(numbers[2], 4);

    auto strings = gcnew<array<System::String>>({u"a", System::String(), u"c"});
    EXPECT_EQ(strings[0], u"a");
    EXPECT_TRUE(strings[1] == nullptr);

    auto single = gcnew<array<int>>({7});
    EXPECT_EQ(single->get_Length(), 1);
    EXPECT_EQ(single[0], 7);
    EXPECT_EQ(gcnew<array<int>>(std::initializer_list<int>{})->get_Length(), 0);
}

TEST(Array, NegativeLengthOverflows)
{
    const std::function<void()> makers[] = {
        [] { gcnew<array<int>>(-1); },
        [] { gcnew<array<int>>(1LL << 31); },
        [] { gcnew<array<int, 2>>(-1, 2); },
        [] { gcnew<array<int, 2>>(2, -1); },
        [] { gcnew<array<int, 2>>(1 << 16, 1 << 16); },
    };
    for (const auto& make : makers) {
        Testing::ExpectManagedFailure<System::OverflowException>(make,
                                                                 u"Arithmetic operation resulted in an overflow.");
    }
}

TEST(Array, GetLength)
{
    auto line = gcnew<array<int>>(4);
    auto grid = gcnew<array<int, 2>>(2, 3);
    EXPECT_EQ(line->GetLength(0), 4);
    EXPECT_EQ(grid->GetLength(0), 2);
    EXPECT_EQ(grid->GetLength(1), 3);
    EXPECT_EQ(grid->get_Length(), 6);
    ExpectIndexOutOfRange([&] { line->GetLength(1); });
    ExpectIndexOutOfRange([&] { line->GetLength(-1); });
    ExpectIndexOutOfRange([&] { grid->GetLength(2); });
}

TEST(Array, TwoDimensionsAreStoredRowAfterRow)
{
    auto grid = gcnew<array<int, 2>>(2, 3);
    for (std::int32_t row = 0; row < 2; ++row) {
        for (std::int32_t column = 0; column < 3; ++column) {
            EXPECT_EQ(grid(row, column), 0);
            grid(row, column) = row * 10 + column;
        }
    }
    EXPECT_EQ(&grid(1, 2), &grid(0, 0) + 5);
    EXPECT_EQ(std::vector<int>(grid.begin(), grid.end()), (std::vector<int>{0, 1, 2, 10, 11, 12}));
}

TEST(Array, TwoDimensionalAccessOutsideEitherBoundThrows)
{
    auto grid = gcnew<array<int, 2>>(2, 3);
    const std::int64_t outside[][2] = {{-1, 0}, {2, 0}, {0, -1}, {0, 3}, {1, 3}};
    for (const auto& index : outside) {
        SCOPED_TRACE(testing::Message() << index[0] << ", " << index[1]);
        ExpectIndexOutOfRange([&] { grid(index[0], index[1]) = 1; });
    }
    ExpectIndexOutOfRange([] { gcnew<array<int, 2>>(0, 4)(0, 0) = 1; });
    ExpectIndexOutOfRange([] { gcnew<array<int, 2>>(4, 0)(0, 0) = 1; });
}

TEST(Array, TwoDimensionsFromNestedInitializerLists)
{
    auto grid = gcnew<array<int, 2>>({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(grid->GetLength(0), 2);
    EXPECT_EQ(grid->GetLength(1), 3);
    EXPECT_EQ(grid(1, 0), 4);

    auto column = gcnew<array<int, 2>>({{1}, {2}});
    EXPECT_EQ(column->GetLength(0), 2);
    EXPECT_EQ(column->GetLength(1), 1);

    Testing::ExpectManagedFailure<System::ArgumentException>(
        [] { gcnew<array<int, 2>>({{1, 2}, {3}}); },
        u"The rows of a two-dimensional array must have the same length. (Parameter 'rows')");
}

} // namespace
