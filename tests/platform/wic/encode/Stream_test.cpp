/*
 * Exercises IWICStream in its four forms: over the caller's memory, over another stream, over a
 * region of one, and over a file. A test takes a blank stream from the fixture and gives it a form
 * through one of the Initialize calls, which must succeed before reads, writes or seeks can work
 * and can succeed once per stream. It then compares result codes, byte counts and positions, and
 * often looks straight into the backing buffer or file to see what the stream really did. Files
 * made on the way are recorded in the fixture and deleted when the test ends.
 */
#include "EncodeTest.h"

#include <standin/Diagnostics.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace EncodeTesting {
namespace {


// Signed, so that a seek can go backwards, such as -1 from the end.
LARGE_INTEGER Move(LONGLONG value)
{
    LARGE_INTEGER move{};
    move.QuadPart = value;
    return move;
}

// The unsigned counterpart, for sizes, region offsets and CopyTo counts, which have no negative
// values.
ULARGE_INTEGER Size(ULONGLONG value)
{
    ULARGE_INTEGER size{};
    size.QuadPart = value;
    return size;
}

// Hands out uninitialised streams and cleans up files. A test that opens a file for writing should
// take its path from TemporaryFile, or the file stays behind.
class StreamTest : public EncodeTest {
protected:
    Reference<IWICStream> NewStream()
    {
        Reference<IWICStream> stream;
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. If creation fails the test is marked as failed but carries on.
        EXPECT_EQ(Factory()->CreateStream(stream.Receive()), S_OK);
        return stream;
    }

    // A file name of our own under the temporary directory, removed with the test.
    std::string TemporaryFile(const char* name)
    {
        // The process id keeps test processes running side by side from sharing a file. The path
        // is recorded before the file exists, so it is removed even when the test stops halfway.
        std::string path = std::string(::testing::TempDir()) + name + std::to_string(::getpid());
        m_files.push_back(path);
        return path;
    }

    void TearDown() override
    {
        // The result of the removal is ignored, so a path whose file was never created does no
        // harm.
        for (const std::string& path : m_files)
            std::remove(path.c_str());
        EncodeTest::TearDown();
    }

private:
    std::vector<std::string> m_files;
};

// Widens char by char without decoding, so it is right for ASCII text alone. A UTF-8 sequence
// would come out as several wrong units.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

TEST_F(StreamTest, MethodsBeforeInitializationFailAsNotInitialized)
{
    const Reference<IWICStream> stream = NewStream();
    BYTE byte = 0;
    // Starts at a value other than zero, so that the zero expected below proves Read set it
    // although it failed.
    ULONG count = 7;
    STATSTG stat{};
    Reference<IStream> clone;
    EXPECT_EQ(stream->Read(&byte, 1, &count), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(stream->Write(&byte, 1, nullptr), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(stream->Seek(Move(0), STREAM_SEEK_SET, nullptr), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(stream->SetSize(Size(1)), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(stream->Commit(STGC_DEFAULT), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(stream->Revert(), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(stream->Stat(&stat, STATFLAG_NONAME), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(stream->Clone(clone.Receive()), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(stream->LockRegion(Size(0), Size(1), LOCK_WRITE), WINCODEC_ERR_NOTINITIALIZED);
}

TEST_F(StreamTest, EveryFormIsInitialisedOnlyOnce)
{
    std::array<BYTE, 8> buffer{};
    const Reference<IWICStream> inner = NewStream();
    ASSERT_EQ(inner->InitializeFromMemory(buffer.data(), buffer.size()), S_OK);
    const Reference<IWICStream> stream = NewStream();
    // The first form is settled here. All four Initialize calls are then refused, the same one
    // included, and the file name gives the state error rather than a file error.
    ASSERT_EQ(stream->InitializeFromIStream(inner.get()), S_OK);
    EXPECT_EQ(stream->InitializeFromMemory(buffer.data(), buffer.size()), WINCODEC_ERR_WRONGSTATE);
    EXPECT_EQ(stream->InitializeFromIStream(inner.get()), WINCODEC_ERR_WRONGSTATE);
    EXPECT_EQ(stream->InitializeFromIStreamRegion(inner.get(), Size(0), Size(1)), WINCODEC_ERR_WRONGSTATE);
    EXPECT_EQ(stream->InitializeFromFilename(L"unused", GENERIC_READ), WINCODEC_ERR_WRONGSTATE);
}

TEST_F(StreamTest, InitializationRefusesMissingOrSelfReferringArguments)
{
    // One stream serves for all the refusals, so the successful call at the end shows that a
    // failed initialization leaves it blank and still usable.
    const Reference<IWICStream> stream = NewStream();
    EXPECT_EQ(stream->InitializeFromMemory(nullptr, 4), E_INVALIDARG);
    EXPECT_EQ(stream->InitializeFromIStream(nullptr), E_INVALIDARG);
    // A stream laid over itself would forward its calls back to itself without end, both whole and
    // as a region.
    EXPECT_EQ(stream->InitializeFromIStream(stream.get()), E_INVALIDARG);
    EXPECT_EQ(stream->InitializeFromIStreamRegion(stream.get(), Size(0), Size(4)), E_INVALIDARG);
    EXPECT_EQ(stream->InitializeFromFilename(nullptr, GENERIC_READ), E_INVALIDARG);
    // No access at all, a different bit alone, and GENERIC_READ with a stray bit added. The braces
    // give the list elements one type, which the loop needs to deduce the list.
    for (const DWORD access : {DWORD{0}, DWORD{0x10000000}, GENERIC_READ | 1u})
        EXPECT_EQ(stream->InitializeFromFilename(L"x", access), E_INVALIDARG) << access;
    std::array<BYTE, 4> buffer{};
    EXPECT_EQ(stream->InitializeFromMemory(buffer.data(), buffer.size()), S_OK);
}

TEST_F(StreamTest, MemoryStreamReadsAndWritesWithinItsBuffer)
{
    std::array<BYTE, 8> buffer{};
    const Reference<IWICStream> stream = NewStream();
    ASSERT_EQ(stream->InitializeFromMemory(buffer.data(), buffer.size()), S_OK);
    const BYTE data[] = {1, 2, 3, 4, 5};
    ULONG written = 0;
    ASSERT_EQ(stream->Write(data, 5, &written), S_OK);
    EXPECT_EQ(written, 5u);
    EXPECT_EQ(Position(stream.get()), 5u);
    // The fifth byte is already in the caller's array: the stream works on that memory directly
    // and keeps no copy to flush.
    EXPECT_EQ(buffer[4], 5);
    ULARGE_INTEGER position{};
    // From position 1 a request for 16 bytes can yield 8 - 1 = 7, and the first of them is the 2
    // written at index 1.
    ASSERT_EQ(stream->Seek(Move(1), STREAM_SEEK_SET, &position), S_OK);
    std::array<BYTE, 16> read{};
    ULONG count = 0;
    // A read reaching the end gives what there is and says so.
    EXPECT_EQ(stream->Read(read.data(), 16, &count), S_FALSE);
    EXPECT_EQ(count, 7u);
    EXPECT_EQ(read[0], 2);
    // At the very end a read is still S_FALSE with a count of zero, not an error.
    EXPECT_EQ(stream->Read(read.data(), 1, &count), S_FALSE);
    EXPECT_EQ(count, 0u);
}

TEST_F(StreamTest, MemoryStreamRefusesToGrowAndWritesNothingPastTheEnd)
{
    std::array<BYTE, 6> buffer{};
    const Reference<IWICStream> stream = NewStream();
    // The stream is told of four bytes out of six, so the last two would show a write running past
    // the end.
    ASSERT_EQ(stream->InitializeFromMemory(buffer.data(), 4), S_OK);
    const BYTE data[] = {9, 9, 9, 9, 9};
    // Preset to 1 so that the zero after the refused write is seen to come from the stream.
    ULONG written = 1;
    EXPECT_EQ(stream->Write(data, 5, &written), STG_E_MEDIUMFULL);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(Position(stream.get()), 0u);
    EXPECT_EQ(buffer, (std::array<BYTE, 6>{}));
    // From position 2 there is room for 4 - 2 = 2 bytes. Three are refused as a whole, two fit
    // exactly, and at position 4 even one more is too many. The array ends as 0 0 9 9 0 0.
    ASSERT_EQ(stream->Seek(Move(2), STREAM_SEEK_SET, nullptr), S_OK);
    EXPECT_EQ(stream->Write(data, 3, &written), STG_E_MEDIUMFULL);
    EXPECT_EQ(stream->Write(data, 2, &written), S_OK);
    EXPECT_EQ(stream->Write(data, 1, &written), STG_E_MEDIUMFULL);
    EXPECT_EQ(buffer, (std::array<BYTE, 6>{0, 0, 9, 9, 0, 0}));
    // A size equal to the buffer's length is accepted, one byte more is not.
    EXPECT_EQ(stream->SetSize(Size(5)), STG_E_MEDIUMFULL);
    EXPECT_EQ(stream->SetSize(Size(4)), S_OK);
}

TEST_F(StreamTest, SeekFromEachOriginAndRefusesPositionsOutsideTheStream)
{
    std::array<BYTE, 10> buffer{};
    const Reference<IWICStream> stream = NewStream();
    ASSERT_EQ(stream->InitializeFromMemory(buffer.data(), buffer.size()), S_OK);
    // The cases share one stream and run in order, so each starts at the position the one before
    // it left. A refused seek repeats that position.
    struct Case {
        LONGLONG move;
        DWORD origin;
        HRESULT hr;
        ULONGLONG position; // afterwards
    };
    // The accepted moves give 4, 4 + 2 = 6, 10 - 1 = 9, 10 + 0 = 10 and 10 - 10 = 0. The end
    // itself is a valid position, but 10 + 1 and 10 - 11 = -1 are not. Origin 3 follows the last
    // of the three defined origins. Reordering the rows changes the results of the STREAM_SEEK_CUR
    // ones.
    const Case cases[] = {
        {4, STREAM_SEEK_SET, S_OK, 4},
        {2, STREAM_SEEK_CUR, S_OK, 6},
        {-1, STREAM_SEEK_END, S_OK, 9},
        {0, STREAM_SEEK_END, S_OK, 10},
        {-11, STREAM_SEEK_END, STG_E_INVALIDFUNCTION, 10},
        {-1, STREAM_SEEK_SET, STG_E_INVALIDFUNCTION, 10},
        {1, STREAM_SEEK_END, STG_E_INVALIDFUNCTION, 10},
        {0, 3, STG_E_INVALIDFUNCTION, 10},
        {-10, STREAM_SEEK_CUR, S_OK, 0},
        {LLONG_MAX, STREAM_SEEK_CUR, STG_E_INVALIDFUNCTION, 0},
    };
    for (const Case& c : cases) {
        ULARGE_INTEGER position{};
        EXPECT_EQ(stream->Seek(Move(c.move), c.origin, &position), c.hr) << c.move << " from " << c.origin;
        // The position is asked for again after the seek, so that a refused move is also checked
        // for leaving it alone.
        EXPECT_EQ(Position(stream.get()), c.position) << c.move << " from " << c.origin;
    }
}

TEST_F(StreamTest, StatOfAMemoryStreamGivesItsSizeAndNoName)
{
    std::array<BYTE, 12> buffer{};
    const Reference<IWICStream> stream = NewStream();
    ASSERT_EQ(stream->InitializeFromMemory(buffer.data(), buffer.size()), S_OK);
    STATSTG stat{};
    ASSERT_EQ(stream->Stat(&stat, STATFLAG_DEFAULT), S_OK);
    EXPECT_EQ(stat.type, DWORD{STGTY_STREAM});
    EXPECT_EQ(stat.cbSize.QuadPart, 12u);
    // STATFLAG_DEFAULT asks for the name, yet memory has none, so the pointer is null and there is
    // nothing to free.
    EXPECT_EQ(stat.pwcsName, nullptr);
    EXPECT_EQ(stream->Stat(nullptr, STATFLAG_DEFAULT), STG_E_INVALIDPOINTER);
    EXPECT_EQ(stream->Stat(&stat, 8), STG_E_INVALIDFLAG);
}

TEST_F(StreamTest, RegionLocksAreNotServedAndCommitAndRevertSucceed)
{
    std::array<BYTE, 4> buffer{};
    const Reference<IWICStream> stream = NewStream();
    ASSERT_EQ(stream->InitializeFromMemory(buffer.data(), buffer.size()), S_OK);
    // The range lies inside the four bytes, so the refusal concerns locking as such and not the
    // bounds.
    EXPECT_EQ(stream->LockRegion(Size(0), Size(2), LOCK_WRITE), STG_E_INVALIDFUNCTION);
    EXPECT_EQ(stream->UnlockRegion(Size(0), Size(2), LOCK_WRITE), STG_E_INVALIDFUNCTION);
    EXPECT_EQ(stream->Commit(STGC_DEFAULT), S_OK);
    EXPECT_EQ(stream->Revert(), S_OK);
}

TEST_F(StreamTest, CloneSharesTheBufferWithItsOwnPosition)
{
    std::array<BYTE, 8> buffer{1, 2, 3, 4, 5, 6, 7, 8};
    const Reference<IWICStream> stream = NewStream();
    ASSERT_EQ(stream->InitializeFromMemory(buffer.data(), buffer.size()), S_OK);
    // Moved off zero first, so that the clone is seen to take over the current position instead of
    // starting anew.
    ASSERT_EQ(stream->Seek(Move(3), STREAM_SEEK_SET, nullptr), S_OK);
    Reference<IStream> clone;
    ASSERT_EQ(stream->Clone(clone.Receive()), S_OK);
    EXPECT_EQ(Position(clone.get()), 3u);
    const BYTE nine = 9;
    // The clone writes at its own position 3, turning the 4 there into 9. The byte appears in the
    // shared buffer while the original stream stays at 3.
    ASSERT_EQ(clone->Write(&nine, 1, nullptr), S_OK);
    EXPECT_EQ(buffer[3], 9);
    EXPECT_EQ(Position(stream.get()), 3u);
    // Clone hands out a plain IStream. The query shows that the object behind it is a full
    // IWICStream too.
    Reference<IWICStream> typed;
    EXPECT_EQ(clone->QueryInterface(IID_IWICStream, reinterpret_cast<void**>(typed.Receive())), S_OK);
}

TEST_F(StreamTest, CopyToMovesBytesAndCountsThem)
{
    std::array<BYTE, 6> from{1, 2, 3, 4, 5, 6};
    std::array<BYTE, 4> to{};
    const Reference<IWICStream> source = NewStream();
    const Reference<IWICStream> target = NewStream();
    ASSERT_EQ(source->InitializeFromMemory(from.data(), from.size()), S_OK);
    ASSERT_EQ(target->InitializeFromMemory(to.data(), to.size()), S_OK);
    ULARGE_INTEGER read{};
    ULARGE_INTEGER written{};
    // Takes three of the six source bytes, leaving three unread and 4 - 3 = 1 byte free in the
    // target.
    EXPECT_EQ(source->CopyTo(target.get(), Size(3), &read, &written), S_OK);
    EXPECT_EQ(read.QuadPart, 3u);
    EXPECT_EQ(written.QuadPart, 3u);
    EXPECT_EQ(to, (std::array<BYTE, 4>{1, 2, 3, 0}));
    // The rest does not fit the target: what was read is counted, what was written is not.
    EXPECT_EQ(source->CopyTo(target.get(), Size(100), &read, &written), STG_E_MEDIUMFULL);
    // All three remaining bytes were read, although 100 were asked for. The target could hold one
    // of them, but its write is refused as a whole, so the count is 0 and not 1.
    EXPECT_EQ(read.QuadPart, 3u);
    EXPECT_EQ(written.QuadPart, 0u);
    EXPECT_EQ(source->CopyTo(nullptr, Size(1), &read, &written), STG_E_INVALIDPOINTER);
}

TEST_F(StreamTest, StreamOverAnotherForwardsEveryCall)
{
    std::array<BYTE, 8> buffer{};
    const Reference<IWICStream> inner = NewStream();
    ASSERT_EQ(inner->InitializeFromMemory(buffer.data(), buffer.size()), S_OK);
    const Reference<IWICStream> outer = NewStream();
    ASSERT_EQ(outer->InitializeFromIStream(inner.get()), S_OK);
    const BYTE data[] = {7, 7};
    ASSERT_EQ(outer->Write(data, 2, nullptr), S_OK);
    // Writing through the outer stream moves the inner one: the two share a single position.
    EXPECT_EQ(Position(inner.get()), 2u);
    // Seven bytes from position 2 would need nine of the eight. The code is the one a memory
    // stream gives for itself.
    EXPECT_EQ(outer->Write(buffer.data(), 7, nullptr), STG_E_MEDIUMFULL);
    EXPECT_EQ(outer->LockRegion(Size(0), Size(1), LOCK_WRITE), STG_E_INVALIDFUNCTION);
    STATSTG stat{};
    ASSERT_EQ(outer->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, 8u);
}

TEST_F(StreamTest, RegionIsAWindowOfTheInnerStream)
{
    // Each byte holds its own index, so a value read back tells which inner offset it came from.
    std::array<BYTE, 10> buffer{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Reference<IWICStream> inner = NewStream();
    ASSERT_EQ(inner->InitializeFromMemory(buffer.data(), buffer.size()), S_OK);
    const Reference<IWICStream> region = NewStream();
    // The window covers inner offsets 2 to 6, and position 0 of the region is inner offset 2.
    ASSERT_EQ(region->InitializeFromIStreamRegion(inner.get(), Size(2), Size(5)), S_OK);
    std::array<BYTE, 8> read{};
    ULONG count = 0;
    EXPECT_EQ(region->Read(read.data(), 8, &count), S_FALSE);
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(read[0], 2);
    EXPECT_EQ(read[4], 6);
    STATSTG stat{};
    ASSERT_EQ(region->Stat(&stat, STATFLAG_DEFAULT), S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, 5u);
    // Position 6 exists in the inner stream but lies past the region's five bytes. The region's
    // bounds decide.
    EXPECT_EQ(region->Seek(Move(6), STREAM_SEEK_SET, nullptr), STG_E_INVALIDFUNCTION);
    // Region position 3 is inner offset 5, with two bytes left in the window. Three would reach
    // inner offset 7, so they are refused and the 7 there stays. Two land at offsets 5 and 6.
    ASSERT_EQ(region->Seek(Move(3), STREAM_SEEK_SET, nullptr), S_OK);
    const BYTE data[] = {42, 43, 44};
    EXPECT_EQ(region->Write(data, 3, nullptr), STG_E_MEDIUMFULL);
    EXPECT_EQ(buffer[7], 7);
    EXPECT_EQ(region->Write(data, 2, nullptr), S_OK);
    EXPECT_EQ(buffer[5], 42);
    EXPECT_EQ(buffer[6], 43);
    EXPECT_EQ(buffer[7], 7);
}

TEST_F(StreamTest, FileStreamWritesAndReadsBackUnderAUtf8Name)
{
    // The escapes spell the two non-ASCII characters in UTF-8. The hyphen after them also ends the
    // last escape, which would swallow a following hexadecimal digit.
    const std::string path = TemporaryFile("wic-stream-\xC3\xA9\xE2\x82\xAC-");
    // The name in UTF-16: "é" and "€" are single units.
    std::wstring name = Wide(std::string(::testing::TempDir()) + "wic-stream-");
    name += L'\x00E9';
    name += L'\x20AC';
    // Must match what TemporaryFile appends, or the two names would mean different files.
    name += Wide("-" + std::to_string(::getpid()));
    {
        // The stream lives in a block of its own, so that it is released, and the file with it,
        // before the file is read below.
        const Reference<IWICStream> stream = NewStream();
        ASSERT_EQ(stream->InitializeFromFilename(name.c_str(), GENERIC_WRITE), S_OK);
        const BYTE data[] = {10, 20, 30};
        ASSERT_EQ(stream->Write(data, 3, nullptr), S_OK);
        BYTE byte = 0;
        // Opened for writing alone, the stream refuses reads, as the reader further down refuses
        // writes.
        EXPECT_EQ(stream->Read(&byte, 1, nullptr), STG_E_ACCESSDENIED);
        STATSTG stat{};
        ASSERT_EQ(stream->Stat(&stat, STATFLAG_DEFAULT), S_OK);
        EXPECT_EQ(stat.cbSize.QuadPart, 3u);
        // Checked before a string is built from it. The name is allocated for the caller, who has
        // to free it with CoTaskMemFree.
        ASSERT_NE(stat.pwcsName, nullptr);
        EXPECT_EQ(std::wstring(stat.pwcsName), name);
        CoTaskMemFree(stat.pwcsName);
    }
    // Reads the file through the standard library under the UTF-8 path, which checks both the
    // bytes and the conversion of the name without help from the stream.
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file.good());
    const std::vector<char> contents{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(contents, (std::vector<char>{10, 20, 30}));
    const Reference<IWICStream> reader = NewStream();
    ASSERT_EQ(reader->InitializeFromFilename(name.c_str(), GENERIC_READ), S_OK);
    std::array<BYTE, 4> read{};
    ULONG count = 0;
    EXPECT_EQ(reader->Read(read.data(), 4, &count), S_FALSE);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(read[2], 30);
    EXPECT_EQ(reader->Write(read.data(), 1, nullptr), STG_E_ACCESSDENIED);
}

TEST_F(StreamTest, FileStreamFailures)
{
    const Reference<IWICStream> missing = NewStream();
    EXPECT_EQ(missing->InitializeFromFilename(L"/nonexistent-folder/none.bin", GENERIC_READ), STG_E_FILENOTFOUND);
    const Reference<IWICStream> unpaired = NewStream();
    // 0xD800 is the first half of a surrogate pair and the letter after it is no second half, so
    // the name has no valid UTF-8 form.
    const WCHAR broken[] = {L'a', 0xD800, L'b', 0};
    EXPECT_EQ(unpaired->InitializeFromFilename(broken, GENERIC_WRITE), E_INVALIDARG);
}

TEST_F(StreamTest, InjectedFaultsReachTheNamedMethodOnly)
{
    std::array<BYTE, 4> buffer{};
    const Reference<IWICStream> stream = NewStream();
    // The fault is used up by one call. The same call made again succeeds, so the failed one left
    // the stream uninitialised.
    StandIn::Diagnostics::FailNext("IWICStream::InitializeFromMemory", E_OUTOFMEMORY);
    EXPECT_EQ(stream->InitializeFromMemory(buffer.data(), buffer.size()), E_OUTOFMEMORY);
    ASSERT_EQ(stream->InitializeFromMemory(buffer.data(), buffer.size()), S_OK);
    // Write is named after IStream, the interface that declares it, and not after IWICStream.
    StandIn::Diagnostics::FailNext("IStream::Write", STG_E_WRITEFAULT);
    const BYTE byte = 1;
    EXPECT_EQ(stream->Write(&byte, 1, nullptr), STG_E_WRITEFAULT);
    EXPECT_EQ(stream->Write(&byte, 1, nullptr), S_OK);
}

} // namespace
} // namespace EncodeTesting
