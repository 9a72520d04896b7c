#include "native/win32/StorageStream.h"

#include "support/ComFailure.h"
#include "support/FailureCase.h"
#include "support/WicMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Implementation::COM::Interface;
using Implementation::Win32::StorageStream;
using Implementation::Win32::StreamLockRegion;
using Implementation::Win32::StreamSeekOptions;
using testing::_;
using testing::DoAll;
using Testing::ExpectComFailure;
using testing::IsNull;
using Testing::MockStream;
using testing::NotNull;
using Testing::QuadIs;
using testing::Return;
using testing::SetArgPointee;
using testing::StrictMock;

namespace {

using WicStorageStream = StorageStream<IWICStream>;

ULARGE_INTEGER Unsigned(ULONGLONG value)
{
    ULARGE_INTEGER result{};
    result.QuadPart = value;
    return result;
}

class StorageStreamTest : public testing::Test {
protected:
    StrictMock<MockStream> platform;
    WicStorageStream stream{Interface<IWICStream>(&platform)};
};

using FailureCase = Testing::FailureCase<MockStream, WicStorageStream>;

WicStorageStream::Buffer FourBytes() { return WicStorageStream::Buffer(boost::extents[4]); }

const FailureCase FailureCases[] = {
    {"CloneInterface", [](MockStream& m, HRESULT hr) { EXPECT_CALL(m, Clone(NotNull())).WillOnce(Return(hr)); },
     [](WicStorageStream& s) { s.CloneInterface(); }, L"StorageStream::CloneInterface failed"},
    {"Clone", [](MockStream& m, HRESULT hr) { EXPECT_CALL(m, Clone(NotNull())).WillOnce(Return(hr)); },
     [](WicStorageStream& s) { s.Clone(); }, L"StorageStream::Clone failed"},
    {"Commit", [](MockStream& m, HRESULT hr) { EXPECT_CALL(m, Commit(STGC_OVERWRITE)).WillOnce(Return(hr)); },
     [](WicStorageStream& s) { s.Commit(STGC_OVERWRITE); }, L"StorageStream::Commit failed"},
    {"CopyTo",
     [](MockStream& m, HRESULT hr) { EXPECT_CALL(m, CopyTo(&m, QuadIs(10), IsNull(), IsNull())).WillOnce(Return(hr)); },
     [](WicStorageStream& s) { s.CopyTo(s, Unsigned(10), nullptr, nullptr); }, L"StorageStream::CopyTo failed"},
    {"Read(multi_array)",
     [](MockStream& m, HRESULT hr) { EXPECT_CALL(m, Read(NotNull(), 4u, NotNull())).WillOnce(Return(hr)); },
     [](WicStorageStream& s) {
         auto buffer = FourBytes();
         s.Read(buffer);
     },
     L"StorageStream::Read failed"},
    {"Read(multi_array_ref)",
     [](MockStream& m, HRESULT hr) { EXPECT_CALL(m, Read(NotNull(), 4u, NotNull())).WillOnce(Return(hr)); },
     [](WicStorageStream& s) {
         auto buffer = FourBytes();
         WicStorageStream::BufferRef view(buffer.data(), boost::extents[4]);
         s.Read(view);
     },
     L"StorageStream::Read failed"},
    {"Write(multi_array)",
     [](MockStream& m, HRESULT hr) { EXPECT_CALL(m, Write(NotNull(), 4u, NotNull())).WillOnce(Return(hr)); },
     [](WicStorageStream& s) { s.Write(FourBytes()); }, L"StorageStream::Write failed"},
    {"Write(multi_array_ref)",
     [](MockStream& m, HRESULT hr) { EXPECT_CALL(m, Write(NotNull(), 4u, NotNull())).WillOnce(Return(hr)); },
     [](WicStorageStream& s) {
         auto buffer = FourBytes();
         s.Write(WicStorageStream::BufferRef(buffer.data(), boost::extents[4]));
     },
     L"StorageStream::Write failed"},
    {"LockRegion",
     [](MockStream& m, HRESULT hr) {
         EXPECT_CALL(m, LockRegion(QuadIs(5), QuadIs(7), LOCK_EXCLUSIVE)).WillOnce(Return(hr));
     },
     [](WicStorageStream& s) { s.LockRegion(StreamLockRegion(5, 7, LOCK_EXCLUSIVE)); },
     L"StorageStream::LockRegion failed"},
    {"UnlockRegion",
     [](MockStream& m, HRESULT hr) {
         EXPECT_CALL(m, UnlockRegion(QuadIs(5), QuadIs(7), LOCK_EXCLUSIVE)).WillOnce(Return(hr));
     },
     [](WicStorageStream& s) { s.UnlockRegion(StreamLockRegion(5, 7, LOCK_EXCLUSIVE)); },
     L"StorageStream::UnlockRegion failed"},
    {"Revert", [](MockStream& m, HRESULT hr) { EXPECT_CALL(m, Revert()).WillOnce(Return(hr)); },
     [](WicStorageStream& s) { s.Revert(); }, L"StorageStream::Revert failed"},
    {"Seek",
     [](MockStream& m, HRESULT hr) {
         EXPECT_CALL(m, Seek(QuadIs(-3), STREAM_SEEK_END, IsNull())).WillOnce(Return(hr));
     },
     [](WicStorageStream& s) { s.Seek(StreamSeekOptions(-3, STREAM_SEEK_END), nullptr); },
     L"StorageStream::Seek failed"},
    {"GetCurrentPosition",
     [](MockStream& m, HRESULT hr) {
         EXPECT_CALL(m, Seek(QuadIs(0), STREAM_SEEK_CUR, NotNull())).WillOnce(Return(hr));
     },
     [](WicStorageStream& s) { s.GetCurrentPosition(); }, L"StorageStream::GetCurrentPosition failed"},
    {"SetSize", [](MockStream& m, HRESULT hr) { EXPECT_CALL(m, SetSize(QuadIs(99))).WillOnce(Return(hr)); },
     [](WicStorageStream& s) { s.SetSize(Unsigned(99)); }, L"StorageStream::SetSize failed"},
    {"Stat", [](MockStream& m, HRESULT hr) { EXPECT_CALL(m, Stat(NotNull(), STATFLAG_NOOPEN)).WillOnce(Return(hr)); },
     [](WicStorageStream& s) {
         STATSTG info{};
         s.Stat(STATFLAG_NOOPEN, info);
     },
     L"StorageStream::Stat failed"},
    {"GetSize",
     [](MockStream& m, HRESULT hr) { EXPECT_CALL(m, Stat(NotNull(), STATFLAG_NONAME)).WillOnce(Return(hr)); },
     [](WicStorageStream& s) { s.GetSize(); }, L"StorageStream::Stat failed"},
};

} // namespace

TEST_F(StorageStreamTest, EachOperationMakesItsPlatformCallAndThrowsItsTextWithTheCode)
{
    Testing::ExpectEachFailure(FailureCases, platform, stream, platform, STG_E_MEDIUMFULL);
}

TEST_F(StorageStreamTest, ReadAndWriteUseTheWholeBufferAndReturnTheCount)
{
    auto buffer = FourBytes();
    EXPECT_CALL(platform, Read(buffer.data(), 4u, NotNull())).WillOnce(DoAll(SetArgPointee<2>(3u), Return(S_FALSE)));
    EXPECT_EQ(stream.Read(buffer), 3u);

    EXPECT_CALL(platform, Write(buffer.data(), 4u, NotNull())).WillOnce(DoAll(SetArgPointee<2>(4u), Return(S_OK)));
    EXPECT_EQ(stream.Write(buffer), 4u);
}

TEST_F(StorageStreamTest, ABufferBeyondFourGibibytesReachesThePlatformAsTheLargest32BitCount)
{
    // A view is never dereferenced here: the mock only looks at the address and the count.
    unsigned char byte = 0;
    WicStorageStream::BufferRef huge(&byte, boost::extents[(std::size_t{1} << 32) + 16]);
    EXPECT_CALL(platform, Write(&byte, 0xFFFFFFFFu, NotNull())).WillOnce(Return(S_OK));
    stream.Write(huge);
}

TEST_F(StorageStreamTest, GetCurrentPositionAsksForAZeroMoveFromTheCurrentPosition)
{
    EXPECT_CALL(platform, Seek(QuadIs(0), STREAM_SEEK_CUR, NotNull()))
        .WillOnce(DoAll(SetArgPointee<2>(Unsigned(0x1'0000'0002ull)), Return(S_OK)));
    EXPECT_EQ(stream.GetCurrentPosition(), 0x1'0000'0002ull);
}

TEST_F(StorageStreamTest, SeekPassesTheNewPositionPointer)
{
    ULARGE_INTEGER position{};
    EXPECT_CALL(platform, Seek(QuadIs(12), STREAM_SEEK_SET, &position))
        .WillOnce(DoAll(SetArgPointee<2>(Unsigned(12)), Return(S_OK)));
    stream.Seek(StreamSeekOptions(12, STREAM_SEEK_SET), &position);
    EXPECT_EQ(position.QuadPart, 12u);
}

TEST_F(StorageStreamTest, GetSizeIsTheSizeTheStreamReportsNotItsPosition)
{
    STATSTG info{};
    info.cbSize = Unsigned(4096);
    EXPECT_CALL(platform, Stat(NotNull(), STATFLAG_NONAME)).WillOnce(DoAll(SetArgPointee<0>(info), Return(S_OK)));
    EXPECT_EQ(stream.GetSize(), 4096u);
}

TEST_F(StorageStreamTest, CopyToPassesTheTargetsInterfaceAndTheCountPointers)
{
    StrictMock<MockStream> targetPlatform;
    WicStorageStream target{Interface<IWICStream>(&targetPlatform)};
    ULARGE_INTEGER read{};
    ULARGE_INTEGER written{};
    EXPECT_CALL(platform, CopyTo(&targetPlatform, QuadIs(64), &read, &written)).WillOnce(Return(S_OK));
    stream.CopyTo(target, Unsigned(64), &read, &written);
}

TEST_F(StorageStreamTest, CloneHoldsTheQueriedInterfaceAndGivesBackTheDeliveredOne)
{
    StrictMock<MockStream> clone; // its first reference is the one Clone delivers
    EXPECT_CALL(platform, Clone(NotNull()))
        .Times(2)
        .WillRepeatedly(DoAll(SetArgPointee<0>(static_cast<IStream*>(&clone)), Return(S_OK)));
    {
        Interface<IWICStream> cloned = stream.CloneInterface();
        EXPECT_EQ(cloned.get(), static_cast<IWICStream*>(&clone));
        EXPECT_EQ(clone.references, 1);
    }
    EXPECT_EQ(clone.references, 0);

    clone.references = 1;
    {
        WicStorageStream wrapped = stream.Clone();
        EXPECT_EQ(wrapped.GetInterface().get(), static_cast<IWICStream*>(&clone));
        EXPECT_EQ(clone.references, 1);
    }
    EXPECT_EQ(clone.references, 0);
}

TEST_F(StorageStreamTest, ACloneWithoutTheImagingInterfaceFailsAndIsReleased)
{
    StrictMock<MockStream> clone;
    clone.queryResult = E_NOINTERFACE;
    EXPECT_CALL(platform, Clone(NotNull()))
        .WillOnce(DoAll(SetArgPointee<0>(static_cast<IStream*>(&clone)), Return(S_OK)));
    ExpectComFailure([&] { stream.CloneInterface(); }, L"COM::Interface::QueryInterface failed", E_NOINTERFACE);
    EXPECT_EQ(clone.references, 0);
}

TEST(StorageStream, CopiesShareTheStreamAndEachGivesItsReferenceBack)
{
    StrictMock<MockStream> platform;
    {
        const StorageStream<IWICStream> first{Interface<IWICStream>(&platform)};
        StorageStream<IWICStream> second(first);
        StorageStream<IWICStream> third;
        third = second;
        EXPECT_EQ(platform.references, 3);
        EXPECT_EQ(third.typed_interface(), static_cast<IStream*>(&platform));
    }
    EXPECT_EQ(platform.references, 0);
}
