// System::Guid: byte order, construction from bytes, equality.
#include "support/ManagedFailure.h"

#include <System/ArgumentException.h>
#include <System/ArgumentNullException.h>
#include <System/Guid.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using System::array;
using System::gcnew;
using System::Guid;
using System::ref;

const Guid Sample(0x00112233, 0x4455, 0x6677, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF);
const std::vector<std::uint8_t> SampleBytes = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                               0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};

std::vector<std::uint8_t> Bytes(const ref<array<std::uint8_t>>& bytes)
{
    return {bytes->begin(), bytes->end()};
}

ref<array<std::uint8_t>> ManagedBytes(const std::vector<std::uint8_t>& bytes)
{
    auto managed = gcnew<array<std::uint8_t>>(static_cast<std::int64_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), managed->begin());
    return managed;
}

// The first three fields little-endian, the last eight bytes as they stand.
TEST(Guid, ToByteArrayUsesDotNetByteOrder)
{
    EXPECT_EQ(Bytes(Sample.ToByteArray()), SampleBytes);
    EXPECT_EQ(Bytes(Guid::Empty.ToByteArray()), std::vector<std::uint8_t>(16, 0));
}

TEST(Guid, FromByteArrayRoundTrips)
{
    EXPECT_EQ(Guid(ManagedBytes(SampleBytes)), Sample);
    EXPECT_EQ(Guid(Sample.ToByteArray()), Sample);
}

TEST(Guid, Equality)
{
    EXPECT_EQ(Guid(), Guid::Empty);
    EXPECT_NE(Sample, Guid::Empty);
    const Guid differingInLastByte(0x00112233, 0x4455, 0x6677, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFE);
    EXPECT_NE(Sample, differingInLastByte);
}

TEST(Guid, FromByteArrayRejectsNullAndWrongLengths)
{
    Testing::ExpectManagedFailure<System::ArgumentNullException>([] { Guid{ref<array<std::uint8_t>>()}; },
                                                                 u"Value cannot be null. (Parameter 'b')");
    for (const std::size_t length : {0u, 15u, 17u}) {
        SCOPED_TRACE(length);
        Testing::ExpectManagedFailure<System::ArgumentException>(
            [&] { Guid{ManagedBytes(std::vector<std::uint8_t>(length))}; },
            u"Byte array for GUID must be exactly 16 bytes long. (Parameter 'b')");
    }
}

} // namespace
