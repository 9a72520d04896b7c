/*
 * Exercises the locking rules of a WIC bitmap: which locks may exist together, when a lock ends,
 * which bytes it exposes and which arguments it refuses. The tests make their bitmaps with
 * MakeBitmap, call Lock on them and read the exposed memory through DataOf. A lock lasts as long
 * as its references, so inner scopes, reset calls and the order of declarations decide what is
 * still held at a given line. Several tests end by taking a write lock on the whole bitmap, which
 * succeeds only when no earlier lock is left over.
 */
#include "WicTest.h"

#include <standin/Diagnostics.h>

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

namespace {

using LockTest = WicTest;

constexpr DWORD read = WICBitmapLockRead;
constexpr DWORD write = WICBitmapLockWrite;
constexpr DWORD readWrite = WICBitmapLockRead | WICBitmapLockWrite;

// Two read locks are the one pair that may coexist. Asking for read and write together counts as
// writing, both for the lock held and for the lock asked for.
TEST_F(LockTest, WriteLocksExcludeEveryOtherLockAndReadLocksExcludeWriteLocks)
{
    const struct {
        DWORD held;
        DWORD asked;
        HRESULT expected;
    } cases[] = {
        {read, read, S_OK},
        {read, write, WINCODEC_ERR_ALREADYLOCKED},
        {read, readWrite, WINCODEC_ERR_ALREADYLOCKED},
        {write, read, WINCODEC_ERR_ALREADYLOCKED},
        {write, write, WINCODEC_ERR_ALREADYLOCKED},
        {write, readWrite, WINCODEC_ERR_ALREADYLOCKED},
        {readWrite, read, WINCODEC_ERR_ALREADYLOCKED},
        {readWrite, write, WINCODEC_ERR_ALREADYLOCKED},
        {readWrite, readWrite, WINCODEC_ERR_ALREADYLOCKED},
    };
    for (const auto& c : cases) {
        // A fresh bitmap for each case keeps the lock state of one case out of the next.
        const Owned<IWICBitmap> bitmap = MakeBitmap(8, 8, GUID_WICPixelFormat32bppPBGRA);
        // The regions share no pixel: left covers columns 0 to 3 and right covers columns 4 to 7.
        const WICRect left{0, 0, 4, 8};
        const WICRect right{4, 0, 4, 8};
        Owned<IWICBitmapLock> first;
        ASSERT_EQ(bitmap->Lock(&left, c.held, first.out()), S_OK);
        // A raw pointer is used because Owned::out() empties the owner first. The null check after
        // a refusal would then pass even if Lock had left the pointer untouched.
        IWICBitmapLock* second = Unset<IWICBitmapLock>();
        // Locks exclude each other over the whole bitmap, not only where their regions overlap.
        EXPECT_EQ(bitmap->Lock(&right, c.asked, &second), c.expected) << c.held << " then " << c.asked;
        // The raw pointer has no owner, so a granted lock must be released by hand before the
        // bitmap goes.
        if (SUCCEEDED(c.expected)) {
            second->Release();
        } else {
            EXPECT_EQ(second, nullptr);
        }
    }
}

TEST_F(LockTest, TheLockEndsWhenItsLastReferenceGoes)
{
    const Owned<IWICBitmap> bitmap = MakeBitmap(4, 4, GUID_WICPixelFormat8bppGray);
    Owned<IWICBitmapLock> lock;
    ASSERT_EQ(bitmap->Lock(nullptr, write, lock.out()), S_OK);
    // As queries the lock for its own interface, which adds a second reference to the same lock
    // and does not take another one on the bitmap.
    Owned<IWICBitmapLock> second = lock.As<IWICBitmapLock>();
    lock.reset();
    Owned<IWICBitmapLock> refused;
    // One reference is gone but the other still holds the write lock, so even a reader is turned
    // away.
    EXPECT_EQ(bitmap->Lock(nullptr, read, refused.out()), WINCODEC_ERR_ALREADYLOCKED);
    second.reset();
    Owned<IWICBitmapLock> again;
    EXPECT_EQ(bitmap->Lock(nullptr, write, again.out()), S_OK);
}

TEST_F(LockTest, ReadLocksAreCountedOneByOne)
{
    const Owned<IWICBitmap> bitmap = MakeBitmap(4, 4, GUID_WICPixelFormat8bppGray);
    Owned<IWICBitmapLock> first;
    Owned<IWICBitmapLock> second;
    ASSERT_EQ(bitmap->Lock(nullptr, read, first.out()), S_OK);
    ASSERT_EQ(bitmap->Lock(nullptr, read, second.out()), S_OK);
    // Two readers become one. If the bitmap kept a mere flag that this release cleared, the writer
    // below would get in too early.
    first.reset();
    Owned<IWICBitmapLock> writer;
    EXPECT_EQ(bitmap->Lock(nullptr, write, writer.out()), WINCODEC_ERR_ALREADYLOCKED);
    second.reset();
    EXPECT_EQ(bitmap->Lock(nullptr, write, writer.out()), S_OK);
}

TEST_F(LockTest, ALockKeepsItsBitmapAlive)
{
    Owned<IWICBitmap> bitmap = MakeBitmap(4, 2, GUID_WICPixelFormat32bppBGRA);
    Owned<IWICBitmapLock> lock;
    ASSERT_EQ(bitmap->Lock(nullptr, readWrite, lock.out()), S_OK);
    // This drops the test's own reference to the bitmap, so from here the pixels live only through
    // the lock.
    bitmap.reset();
    const LockedBytes bytes = DataOf(lock.get());
    // Four pixels of 4 bytes make a row of 16 bytes, and two rows make 32, so index 31 is the last
    // byte.
    ASSERT_EQ(bytes.size, 32u);
    bytes.data[31] = 0x7F;
    EXPECT_EQ(bytes.data[31], 0x7F);
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 3u); // factory, bitmap, lock
    // Releasing the lock also lets go of the bitmap, so the count falls by two, from 3 to 1.
    lock.reset();
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), 1u);
}

TEST_F(LockTest, ARegionStartsAtItsFirstPixelAndEndsWithItsLastRow)
{
    const struct {
        const char* name;
        const GUID& format;
        UINT width;
        UINT height;
        WICRect region;
        // Bytes from one row to the next in the whole bitmap, which a narrower region keeps. For
        // example, 5 pixels of 24 bits take 15 bytes, padded to 16.
        UINT stride;
        UINT offset; // of the region's first byte from the bitmap's first byte
        // Full strides for all rows but the last, plus the last row's own bytes. The inner 32bpp
        // region has 4 rows of 3 pixels: 3 * 40 + 12 = 132. A region touching the right edge also
        // includes the row padding, so the last 24bpp column counts 4 bytes instead of 3. With
        // sub-byte pixels, each partly covered byte counts whole: bits 3 to 12 touch two bytes.
        UINT size;
    } cases[] = {
        {"32bpp inner", GUID_WICPixelFormat32bppPBGRA, 10, 6, {2, 1, 3, 4}, 40, 40 + 8, 40 * 3 + 12},
        {"24bpp inner column", GUID_WICPixelFormat24bppBGR, 5, 3, {3, 0, 1, 3}, 16, 9, 16 * 2 + 3},
        {"24bpp last column keeps the padding", GUID_WICPixelFormat24bppBGR, 5, 3, {4, 0, 1, 3}, 16, 12, 16 * 2 + 4},
        {"8bpp last pixel keeps the padding", GUID_WICPixelFormat8bppGray, 7, 7, {6, 6, 1, 1}, 8, 8 * 6 + 6, 2},
        {"128bpp row", GUID_WICPixelFormat128bppRGBAFloat, 3, 2, {0, 1, 3, 1}, 48, 48, 48},
        {"1bpp from mid-byte", GUID_WICPixelFormatBlackWhite, 20, 3, {3, 1, 10, 2}, 4, 4, 4 + 2},
        {"1bpp from a byte boundary to the edge", GUID_WICPixelFormat1bppIndexed, 20, 3, {8, 0, 12, 3}, 4, 1, 4 * 2 + 3},
        {"4bpp odd pixel", GUID_WICPixelFormat4bppGray, 9, 2, {3, 0, 3, 2}, 8, 1, 8 + 2},
        {"2bpp last pixels", GUID_WICPixelFormat2bppIndexed, 10, 1, {6, 0, 4, 1}, 4, 1, 3},
    };
    for (const auto& c : cases) {
        const Owned<IWICBitmap> bitmap = MakeBitmap(c.width, c.height, c.format);
        // Outlives the lock it came from, which is fine because its address and size are merely
        // compared below and its bytes are not read.
        LockedBytes whole;
        {
            Owned<IWICBitmapLock> lock;
            ASSERT_EQ(bitmap->Lock(nullptr, read, lock.out()), S_OK) << c.name;
            whole = DataOf(lock.get());
        }
        Owned<IWICBitmapLock> lock;
        ASSERT_EQ(bitmap->Lock(&c.region, read, lock.out()), S_OK) << c.name;
        const LockedBytes region = DataOf(lock.get());
        UINT stride = 0;
        UINT w = 0;
        UINT h = 0;
        WICPixelFormatGUID format{};
        EXPECT_EQ(lock->GetStride(&stride), S_OK);
        EXPECT_EQ(lock->GetSize(&w, &h), S_OK);
        EXPECT_EQ(lock->GetPixelFormat(&format), S_OK);
        EXPECT_EQ(stride, c.stride) << c.name;
        // The difference makes sense only if both locks point into the same buffer, so this also
        // shows that a region lock is a view and not a copy.
        EXPECT_EQ(region.data - whole.data, c.offset) << c.name;
        EXPECT_EQ(region.size, c.size) << c.name;
        // The region may end exactly at the end of the buffer: the last 24bpp column starts at 12
        // and spans 36 bytes, which gives 48, or 3 rows of 16.
        EXPECT_LE(region.data + region.size, whole.data + whole.size) << c.name;
        EXPECT_EQ(w, UINT(c.region.Width)) << c.name;
        EXPECT_EQ(h, UINT(c.region.Height)) << c.name;
        EXPECT_EQ(format, c.format) << c.name;
    }
}

TEST_F(LockTest, RegionsOutsideTheBitmapAndUnknownFlagsAreRefused)
{
    const Owned<IWICBitmap> bitmap = MakeBitmap(10, 5, GUID_WICPixelFormat32bppPBGRA);
    // Added to itself in 32 bits this wraps to -2, which would pass a plain comparison with the
    // width of 10. The range check has to avoid that sum.
    constexpr INT most = std::numeric_limits<INT>::max();
    const struct {
        const char* name;
        WICRect region;
        // Read and write are the bits 1 and 2, so 4 and 8 are unknown. A known bit beside an
        // unknown one does not make the request valid.
        DWORD flags;
    } cases[] = {
        {"negative x", {-1, 0, 2, 2}, read},
        {"negative y", {0, -3, 2, 2}, read},
        {"zero width", {0, 0, 0, 1}, read},
        {"zero height", {0, 0, 1, 0}, write},
        {"negative width", {5, 0, -2, 1}, read},
        {"past the right edge", {9, 0, 2, 1}, write},
        {"past the bottom edge", {0, 4, 1, 2}, read},
        {"larger than the bitmap", {0, 0, 11, 6}, readWrite},
        {"overflowing x", {most, 0, most, 1}, read},
        {"overflowing y", {0, most, 1, most}, read},
        {"no flags", {0, 0, 1, 1}, 0},
        {"unknown flag", {0, 0, 1, 1}, 4},
        {"unknown flag with read", {0, 0, 1, 1}, read | 8},
    };
    for (const auto& c : cases) {
        IWICBitmapLock* lock = Unset<IWICBitmapLock>();
        EXPECT_EQ(bitmap->Lock(&c.region, c.flags, &lock), E_INVALIDARG) << c.name;
        EXPECT_EQ(lock, nullptr) << c.name;
    }
    // Shows that the refused calls left no lock count behind.
    Owned<IWICBitmapLock> lock;
    EXPECT_EQ(bitmap->Lock(nullptr, write, lock.out()), S_OK);
}

TEST_F(LockTest, PixelsWrittenThroughAWriteLockAreReadBack)
{
    const Owned<IWICBitmap> bitmap = MakeBitmap(6, 4, GUID_WICPixelFormat32bppBGRA);
    const WICRect region{1, 1, 3, 2};
    {
        Owned<IWICBitmapLock> lock;
        ASSERT_EQ(bitmap->Lock(&region, write, lock.out()), S_OK);
        const LockedBytes bytes = DataOf(lock.get());
        // The stride is 6 * 4 = 24 bytes while the region is 12 bytes wide. The values run from 1
        // to 24 and avoid zero, so they stand out from untouched pixels.
        for (UINT row = 0; row < 2; ++row)
            for (UINT i = 0; i < 12; ++i)
                bytes.data[row * 24 + i] = static_cast<BYTE>(row * 12 + i + 1);
    }
    Owned<IWICBitmapLock> lock;
    ASSERT_EQ(bitmap->Lock(nullptr, read, lock.out()), S_OK);
    const LockedBytes whole = DataOf(lock.get());
    for (UINT y = 0; y < 4; ++y) {
        for (UINT x = 0; x < 24; ++x) {
            // Pixels 1 to 3 are bytes 4 to 15 of a row. At y = 2 and x = 4 the expected value is
            // 12 + 0 + 1 = 13, the first byte of the second written row. Everything outside must
            // still be zero.
            const bool inside = y >= 1 && y < 3 && x >= 4 && x < 16;
            const BYTE expected = inside ? static_cast<BYTE>((y - 1) * 12 + (x - 4) + 1) : 0;
            EXPECT_EQ(whole.data[y * 24 + x], expected) << x << "," << y;
        }
    }
    std::vector<BYTE> copy(12 * 2);
    // A stride of 12 packs the two rows without a gap, so the copy reads 1 to 24 in sequence. The
    // read lock above is still held and does not stand in the way.
    ASSERT_EQ(bitmap->CopyPixels(&region, 12, 24, copy.data()), S_OK);
    for (UINT i = 0; i < copy.size(); ++i)
        EXPECT_EQ(copy[i], i + 1);
}

TEST_F(LockTest, CopyPixelsIsRefusedWhileTheBitmapIsLockedForWriting)
{
    const Owned<IWICBitmap> bitmap = MakeBitmap(2, 2, GUID_WICPixelFormat8bppGray);
    BYTE pixels[8] = {};
    for (const DWORD flags : {write, readWrite}) {
        // Ends with each pass, so the second flag value meets an unlocked bitmap.
        Owned<IWICBitmapLock> lock;
        ASSERT_EQ(bitmap->Lock(nullptr, flags, lock.out()), S_OK);
        EXPECT_EQ(bitmap->CopyPixels(nullptr, 4, 8, pixels), WINCODEC_ERR_ALREADYLOCKED) << flags;
    }
    Owned<IWICBitmapLock> lock;
    ASSERT_EQ(bitmap->Lock(nullptr, read, lock.out()), S_OK);
    // Copying counts as reading, so it can share the bitmap with a read lock.
    EXPECT_EQ(bitmap->CopyPixels(nullptr, 4, 8, pixels), S_OK);
    lock.reset();
    EXPECT_EQ(bitmap->CopyPixels(nullptr, 4, 8, pixels), S_OK);
    // The copies must not leave a read lock of their own, or this would be refused.
    EXPECT_EQ(bitmap->Lock(nullptr, write, lock.out()), S_OK);
}

TEST_F(LockTest, MissingOutPointersOfTheLockAreRefused)
{
    const Owned<IWICBitmap> bitmap = MakeBitmap(2, 2, GUID_WICPixelFormat8bppGray);
    Owned<IWICBitmapLock> lock;
    ASSERT_EQ(bitmap->Lock(nullptr, read, lock.out()), S_OK);
    UINT size = 0;
    BYTE* data = nullptr;
    // The other argument is valid in the calls that take two, so the null pointer alone explains
    // the error.
    EXPECT_EQ(lock->GetDataPointer(nullptr, &data), E_POINTER);
    EXPECT_EQ(lock->GetDataPointer(&size, nullptr), E_POINTER);
    EXPECT_EQ(lock->GetStride(nullptr), E_POINTER);
    EXPECT_EQ(lock->GetSize(&size, nullptr), E_POINTER);
    EXPECT_EQ(lock->GetPixelFormat(nullptr), E_POINTER);
}

TEST_F(LockTest, InjectedFaultsReachLockAndGetDataPointer)
{
    const Owned<IWICBitmap> bitmap = MakeBitmap(2, 2, GUID_WICPixelFormat8bppGray);
    // The fault is used up by one call: the same Lock succeeds below. That success also shows that
    // the failed attempt did not leave the bitmap locked.
    StandIn::Diagnostics::FailNext("IWICBitmap::Lock", E_OUTOFMEMORY);
    IWICBitmapLock* failed = Unset<IWICBitmapLock>();
    EXPECT_EQ(bitmap->Lock(nullptr, write, &failed), E_OUTOFMEMORY);
    EXPECT_EQ(failed, nullptr);

    Owned<IWICBitmapLock> lock;
    ASSERT_EQ(bitmap->Lock(nullptr, write, lock.out()), S_OK);
    StandIn::Diagnostics::FailNext("IWICBitmapLock::GetDataPointer", WINCODEC_ERR_WRONGSTATE);
    UINT size = 0;
    BYTE* data = nullptr;
    EXPECT_EQ(lock->GetDataPointer(&size, &data), WINCODEC_ERR_WRONGSTATE);
    EXPECT_EQ(lock->GetDataPointer(&size, &data), S_OK);
    // Each row of 2 bytes is padded to 4, and a lock on the whole bitmap includes the padding of
    // its last row.
    EXPECT_EQ(size, 8u);
}

TEST_F(LockTest, ConcurrentLockingKeepsTheLockStateConsistent)
{
    const Owned<IWICBitmap> bitmap = MakeBitmap(16, 16, GUID_WICPixelFormat32bppPBGRA);
    std::atomic<int> writersInside{0};
    std::atomic<int> readersInside{0};
    std::atomic<bool> overlap{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop changes it while the threads run. The rest is
        // shared by reference and must outlive the joins below.
        threads.emplace_back([&, t] {
            // Threads 0 and 4 write and the other six read.
            const DWORD flags = t % 4 == 0 ? write : read;
            for (int i = 0; i < 500; ++i) {
                IWICBitmapLock* lock = nullptr;
                // Lock reports a conflict at once instead of waiting, so a refused attempt is
                // simply spent.
                if (FAILED(bitmap->Lock(nullptr, flags, &lock)))
                    continue;
                std::atomic<int>& inside = flags == write ? writersInside : readersInside;
                // Raised after the lock is granted and lowered before it is released, so the
                // counters cannot exceed the locks really held. An overlap seen here is therefore
                // a real one, though a very short one may go unseen.
                ++inside;
                if (writersInside > 1 || (writersInside == 1 && readersInside > 0))
                    overlap = true;
                --inside;
                lock->Release();
            }
        });
    }
    // The threads must finish before the flag is judged and before the locals they refer to are
    // destroyed.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_FALSE(overlap);
    Owned<IWICBitmapLock> lock;
    // A count lost or left over by a race would make this lock fail.
    EXPECT_EQ(bitmap->Lock(nullptr, write, lock.out()), S_OK);
}

} // namespace
