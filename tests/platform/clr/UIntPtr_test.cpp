// System::UIntPtr: pointers and integers of pointer size.
#include <System/OverflowException.h>
#include <System/UIntPtr.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using System::UIntPtr;

TEST(UIntPtr, HoldsPointersAndIntegers)
{
    int target = 0;
    const UIntPtr pointer(&target);
    EXPECT_EQ(pointer.ToPointer(), &target);
    EXPECT_EQ(pointer.ToUInt64(), reinterpret_cast<std::uintptr_t>(&target));
    EXPECT_EQ(pointer, UIntPtr(reinterpret_cast<std::uintptr_t>(&target)));

    EXPECT_EQ(UIntPtr(), UIntPtr::Zero);
    EXPECT_EQ(UIntPtr(0), UIntPtr::Zero);
    EXPECT_EQ(UIntPtr::Zero.ToPointer(), nullptr);
    EXPECT_EQ(UIntPtr(static_cast<const void*>(nullptr)), UIntPtr::Zero);
    EXPECT_NE(pointer, UIntPtr::Zero);
    EXPECT_EQ(UIntPtr(std::numeric_limits<std::uint64_t>::max()).ToUInt64(), std::numeric_limits<std::uint64_t>::max());
}

TEST(UIntPtr, NegativeValueOverflows)
{
    EXPECT_THROW(UIntPtr{-1}, System::OverflowException);
    EXPECT_THROW(UIntPtr{std::numeric_limits<std::int64_t>::min()}, System::OverflowException);
}

} // namespace
