/*
 * Checks the table of pixel format descriptions: lookup by GUID, agreement between the fields of a
 * row, row sizes and channel masks. The first three tests work on the table alone. The last one
 * walks the same rows but asks the factory for the masks, so it needs the WicTest fixture and also
 * ties the table to the component info objects.
 */
#include "KnownFormats.h"
#include "WicTest.h"

#include <wic/formats/PixelFormatTable.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using StandIn::Wic::ChannelEncoding;
using StandIn::Wic::ChannelLayout;
using StandIn::Wic::PixelFormatDescription;
using StandIn::Wic::PixelFormatDescriptions;

TEST(PixelFormatTable, HoldsDontCareFirstAndEveryPublishedFormatOnce)
{
    const auto rows = PixelFormatDescriptions();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().guid, GUID_WICPixelFormatDontCare);
    // The extra row is DontCare. Together with the unique names and the lookups below, the equal
    // size rules out rows that knownFormats does not list.
    EXPECT_EQ(rows.size(), std::size(knownFormats) + 1);
    std::set<std::string> names;
    for (const PixelFormatDescription& row : rows) {
        // Compares addresses, so a GUID used by two rows would fail for at least one of them.
        EXPECT_EQ(StandIn::Wic::FindPixelFormatDescription(row.guid), &row) << row.name;
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
    }
    for (const KnownFormat& format : knownFormats) {
        const PixelFormatDescription* row = StandIn::Wic::FindPixelFormatDescription(format.guid);
        ASSERT_NE(row, nullptr) << format.name;
        EXPECT_EQ(std::string(row->name), format.name);
    }
    static constexpr GUID unknown{0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};
    EXPECT_EQ(StandIn::Wic::FindPixelFormatDescription(unknown), nullptr);
}

TEST(PixelFormatTable, RowsDescribeTheirStorageConsistently)
{
    for (const PixelFormatDescription& row : PixelFormatDescriptions()) {
        // Without a pixel size there is no storage to check.
        if (row.bitsPerPixel == 0)
            continue;
        const bool packed = row.encoding == ChannelEncoding::Packed;
        EXPECT_EQ(packed, row.bitsPerChannel == 0) << row.name;
        if (!packed) {
            // Less is allowed because a pixel may have unused bits, such as 3 channels of 8 bits
            // in 32.
            EXPECT_LE(row.channelCount * row.bitsPerChannel, row.bitsPerPixel) << row.name;
        }
        if (row.premultiplied) {
            EXPECT_TRUE(row.hasAlpha) << row.name;
        }
        EXPECT_EQ(row.layout == ChannelLayout::Indexed, row.numeric == WICPixelFormatNumericRepresentationIndexed) << row.name;
    }
}

TEST(PixelFormatTable, RowBytesAndStrideAreWholeBytesAndWholeWords)
{
    const struct {
        const GUID& format;
        UINT width;
        UINT64 rowBytes;
        // Row bytes rounded up to a multiple of 4, or 0 if the result does not fit 32 bits. The
        // widest gray row still fits as 0xFFFFFFFF bytes, but rounding takes it to 0x100000000.
        // With 0x40000000 pixels of 4 bytes the row itself is already too large, so both results
        // are 0.
        UINT64 stride;
    } cases[] = {
        {GUID_WICPixelFormatBlackWhite, 9, 2, 4},
        {GUID_WICPixelFormat4bppIndexed, 3, 2, 4},
        {GUID_WICPixelFormat24bppBGR, 5, 15, 16},
        {GUID_WICPixelFormat32bppPBGRA, 7, 28, 28},
        {GUID_WICPixelFormat144bpp8ChannelsAlpha, 3, 54, 56},
        {GUID_WICPixelFormat8bppGray, std::numeric_limits<UINT>::max(), 0xFFFFFFFF, 0},
        {GUID_WICPixelFormat32bppPBGRA, 0x40000000, 0, 0},
    };
    for (const auto& c : cases) {
        const PixelFormatDescription* row = StandIn::Wic::FindPixelFormatDescription(c.format);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(StandIn::Wic::RowBytes(*row, c.width), c.rowBytes) << row->name << " " << c.width;
        EXPECT_EQ(StandIn::Wic::DefaultStride(*row, c.width), c.stride) << row->name << " " << c.width;
    }
}

using PixelFormatMaskTest = WicTest;

TEST_F(PixelFormatMaskTest, ChannelMasksOfEveryFormatAreDisjointAndInsideThePixel)
{
    for (const PixelFormatDescription& row : PixelFormatDescriptions()) {
        Owned<IWICComponentInfo> component;
        ASSERT_EQ(Factory()->CreateComponentInfo(row.guid, component.out()), S_OK) << row.name;
        const Owned<IWICPixelFormatInfo> info = component.As<IWICPixelFormatInfo>();
        const UINT bytes = (row.bitsPerPixel + 7) / 8;
        // Collects the bits claimed by earlier channels, so a shared bit shows up as soon as a
        // later mask repeats it.
        std::vector<BYTE> seen(bytes);
        for (UINT channel = 0; channel < row.channelCount; ++channel) {
            std::vector<BYTE> mask(bytes);
            UINT actual = 0;
            ASSERT_EQ(info->GetChannelMask(channel, bytes, mask.data(), &actual), S_OK) << row.name;
            EXPECT_EQ(actual, bytes) << row.name;
            bool any = false;
            for (UINT i = 0; i < bytes; ++i) {
                EXPECT_EQ(seen[i] & mask[i], 0) << row.name << " channel " << channel;
                seen[i] |= mask[i];
                any = any || mask[i] != 0;
            }
            EXPECT_TRUE(any) << row.name << " channel " << channel;
        }
        if (row.bitsPerPixel % 8 != 0 && bytes != 0) {
            // Bits above the pixel in its last byte must stay clear. For 1 bit per pixel the shift
            // is 1, so only the lowest bit may be set.
            EXPECT_EQ(seen.back() >> (row.bitsPerPixel % 8), 0) << row.name;
        }
    }
}

} // namespace
