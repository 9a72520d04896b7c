/*
 * Checks that the Stream wrapper picks the right IWICStream initializer for a memory buffer, a
 * file or another stream, turns failure codes into errors with a fixed text, and shares or
 * releases COM references correctly. Failures run through a table of expectation, call and text;
 * limits, sharing and cloning have their own tests. The strict mocks reject calls that were not
 * announced, so expectations come first.
 */
#include "native/wic/Stream.h"

#include "support/FailureCase.h"
#include "support/WicMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Implementation::COM::Interface;
using Implementation::WIC::Stream;
using testing::_;
using testing::DoAll;
using Testing::MockStream;
using testing::NotNull;
using Testing::QuadIs;
using testing::Return;
using testing::SetArgPointee;
using testing::StrEq;
using testing::StrictMock;

namespace {

class StreamTest : public testing::Test {
public: // the case tables reach the doubles
    StrictMock<MockStream> platform;
    StrictMock<MockStream> inner;
    Stream stream{Interface<IWICStream>(&platform)};
    // The inner stream as a caller would hold it; its reference is the inner mock's first one.
    Interface<IStream> innerHolder{static_cast<IStream*>(&inner)};
};

using FailureCase = Testing::FailureCase<StreamTest>;

} // namespace

TEST_F(StreamTest, EachInitializeMakesItsPlatformCallAndThrowsItsTextWithTheCode)
{
    static boost::multi_array<unsigned char, 1> buffer(boost::extents[16]);
    const Stream::Region region{8, 100};
    // The region overload has a text of its own, and the two clone rows expect a StorageStream
    // prefix instead of WIC::Stream.
    const FailureCase cases[] = {
        {"InitializeFromMemory(multi_array)",
         [](StreamTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, InitializeFromMemory(buffer.data(), 16u)).WillOnce(Return(hr));
         },
         [](StreamTest& t) { t.stream.InitializeFromMemory(buffer); }, L"WIC::Stream::InitializeFromMemory failed"},
        {"InitializeFromMemory(multi_array_ref)",
         [](StreamTest& t, HRESULT hr) {
             // The view skips 4 bytes and spans the remaining 12 of 16, so both address and size
             // must come from the view.
             EXPECT_CALL(t.platform, InitializeFromMemory(buffer.data() + 4, 12u)).WillOnce(Return(hr));
         },
         [](StreamTest& t) {
             t.stream.InitializeFromMemory(
                 boost::multi_array_ref<unsigned char, 1>(buffer.data() + 4, boost::extents[12]));
         },
         L"WIC::Stream::InitializeFromMemory failed"},
        {"InitializeFromFile",
         [](StreamTest& t, HRESULT hr) {
             // The name is compared by its characters because the pointer may differ from the
             // caller's. FileAccessMode::Write must arrive as 0x40000000.
             EXPECT_CALL(t.platform, InitializeFromFilename(StrEq(L"/tmp/picture.png"), 0x40000000u))
                 .WillOnce(Return(hr));
         },
         [](StreamTest& t) { t.stream.InitializeFromFile(L"/tmp/picture.png", Stream::FileAccessMode::Write); },
         L"WIC::Stream::InitializeFromFile failed"},
        {"InitializeFromStream",
         [](StreamTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, InitializeFromIStream(static_cast<IStream*>(&t.inner))).WillOnce(Return(hr));
         },
         [](StreamTest& t) { t.stream.InitializeFromStream(t.innerHolder); },
         L"WIC::Stream::InitializeFromStream failed"},
        {"InitializeFromStream(Region)",
         [](StreamTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform,
                         InitializeFromIStreamRegion(static_cast<IStream*>(&t.inner), QuadIs(8), QuadIs(100)))
                 .WillOnce(Return(hr));
         },
         [region](StreamTest& t) { t.stream.InitializeFromStream(t.innerHolder, region); },
         L"WIC::Stream::InitializeFromStream(Region) failed"},
        {"Clone", [](StreamTest& t, HRESULT hr) { EXPECT_CALL(t.platform, Clone(NotNull())).WillOnce(Return(hr)); },
         [](StreamTest& t) { t.stream.Clone(); }, L"StorageStream::Clone failed"},
        {"CloneInterface",
         [](StreamTest& t, HRESULT hr) { EXPECT_CALL(t.platform, Clone(NotNull())).WillOnce(Return(hr)); },
         [](StreamTest& t) { t.stream.CloneInterface(); }, L"StorageStream::CloneInterface failed"},
    };
    Testing::ExpectEachFailure(cases, *this, *this, platform, WINCODEC_ERR_STREAMWRITE);
}

TEST_F(StreamTest, AMemoryBufferBeyondFourGibibytesIsSeenUpToTheLargest32BitCountNotWrapped)
{
    unsigned char byte = 0; // the mock never writes through the address
    // The view claims 2^32 + 8 elements over a single byte, which works because building it reads
    // no element. The shift needs a 64-bit size_t.
    const boost::multi_array_ref<unsigned char, 1> huge(&byte, boost::extents[(std::size_t{1} << 32) + 8]);
    // The platform takes a 32-bit count. Plain truncation of 2^32 + 8 would give 8 and hide nearly
    // the whole buffer, so the size is capped at 0xFFFFFFFF.
    EXPECT_CALL(platform, InitializeFromMemory(&byte, 0xFFFFFFFFu)).WillOnce(Return(S_OK));
    stream.InitializeFromMemory(huge);
}

TEST_F(StreamTest, InitializingFromAnotherStreamAddsNoReferenceThatOutlivesTheCall)
{
    EXPECT_CALL(platform, InitializeFromIStream(static_cast<IStream*>(&inner))).WillOnce(Return(S_OK));
    stream.InitializeFromStream(innerHolder);
    // What remains is the reference of innerHolder.
    EXPECT_EQ(inner.references, 1);
}

TEST(Stream, ConstructorsShareTheStream)
{
    StrictMock<MockStream> platform;
    {
        const Implementation::Win32::StorageStream<IWICStream> storage{Interface<IWICStream>(&platform)};
        const Stream fromStorage(storage);
        Stream copy(fromStorage);
        Stream assigned;
        assigned = copy;
        // The four holders are storage, fromStorage, copy and assigned; the default-constructed
        // stream adds one only through the assignment.
        EXPECT_EQ(platform.references, 4);
        EXPECT_EQ(assigned.typed_interface(), static_cast<IStream*>(&platform));
    }
    EXPECT_EQ(platform.references, 0);
}

TEST(Stream, CloneGivesAStreamOverTheClone)
{
    StrictMock<MockStream> platform;
    StrictMock<MockStream> clone;
    const Stream stream{Interface<IWICStream>(&platform)};
    // The output parameter of Clone is an IStream pointer, so the mock's address is cast to that
    // base before it is stored.
    EXPECT_CALL(platform, Clone(NotNull()))
        .WillOnce(DoAll(SetArgPointee<0>(static_cast<IStream*>(&clone)), Return(S_OK)));
    {
        const auto cloned = stream.Clone();
        EXPECT_EQ(cloned.typed_interface(), static_cast<IStream*>(&clone));
    }
    // The clone's delivered reference passed to cloned and was released at the end of the block,
    // with none left over.
    EXPECT_EQ(clone.references, 0);
}
