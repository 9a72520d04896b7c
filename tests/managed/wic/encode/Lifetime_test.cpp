#include "EncodeTest.h"

#include <standin/Diagnostics.h>

using namespace EncodeTesting;

TEST_F(EncodeTest, TheSameBitmapEncodesRepeatedlyIntoNewArraysLeavingNoPlatformObjectBehind)
{
    const auto bitmap = PatternBitmap(Key::Format32bppPBGRA, 40, 30);
    const auto options = Options(Container::PNG);
    const std::size_t liveBefore = StandIn::Diagnostics::LiveObjects();
    const auto first = context->EncodeBitmapAndExtractBuffer(bitmap, options);
    EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), liveBefore);
    for (int again = 0; again < 3; ++again) {
        const auto next = context->EncodeBitmapAndExtractBuffer(bitmap, options);
        EXPECT_FALSE(System::Object::ReferenceEquals(first, next));
        EXPECT_TRUE(std::equal(first->begin(), first->end(), next->begin(), next->end()));
        EXPECT_EQ(StandIn::Diagnostics::LiveObjects(), liveBefore);
    }
    // Still usable by the caller: a lock succeeds.
    auto lock = bitmap->ReadLock(WICBitmap::LockRegion(0, 0, 40, 30));
    bitmap->ReleaseLock(lock);
}

TEST_F(EncodeTest, AHundredByHundredPngIsOneCompleteFileWithinTwiceTheRawPixelBytes)
{
    const Bytes png = Encode(PatternBitmap(Key::Format32bppPBGRA, 100, 100), Container::PNG);
    EXPECT_LE(png.size(), 80'000u);
    EXPECT_EQ(EndsAtFileEnd(Container::PNG, png), true);
    EXPECT_TRUE(Decode(Container::PNG, png).has_value());
}
