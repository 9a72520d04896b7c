/*
 * Checks how the BitmapFrameEncode wrapper translates its calls to IWICBitmapFrameEncode, reports
 * failures and keeps COM reference counts balanced. A table drives the failure checks: in each row
 * one lambda sets the expectation on the mock, another calls the wrapper, and a shared helper runs
 * the rows. The tests after it cover returned formats, buffer sizes and ownership. The mocks are
 * strict, so a platform call needs its expectation set before the wrapper is used.
 */
#include "native/wic/BitmapFrameEncode.h"
#include "native/wic/BitmapFrameEncodeOptions.h"

#include "support/FailureCase.h"
#include "support/WicMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Implementation::COM::Interface;
using Implementation::WIC::BitmapFrameEncode;
using Implementation::WIC::BitmapFrameEncodeOptions;
using testing::DoAll;
using testing::Invoke;
using testing::IsNull;
using Testing::MockBitmapFrameEncode;
using Testing::MockBitmapSource;
using Testing::MockMetadataQueryWriter;
using Testing::MockPalette;
using Testing::MockPropertyBag;
using testing::NotNull;
using testing::Pointee;
using testing::Return;
using testing::SetArgPointee;
using testing::StrictMock;

namespace {

// The mocks come before their holders because members are destroyed in reverse order: every holder
// must release its reference while the mock behind it still exists.
class BitmapFrameEncodeTest : public testing::Test {
public: // the case tables reach the doubles
    StrictMock<MockBitmapFrameEncode> platform;
    StrictMock<MockPalette> palette;
    StrictMock<MockBitmapSource> source;
    StrictMock<MockPropertyBag> bag;
    BitmapFrameEncode frame{Interface<IWICBitmapFrameEncode>(&platform)};
    Interface<IWICPalette> paletteHolder{&palette};
    Interface<IWICBitmapSource> sourceHolder{&source};
    BitmapFrameEncodeOptions options{Interface<IPropertyBag2>(&bag)};
};

using FailureCase = Testing::FailureCase<BitmapFrameEncodeTest>;

bool SameRect(const WICRect& a, const WICRect& b)
{
    return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
}

} // namespace

// A row holds a label, the expectation, the wrapper call and the text the error must carry.
// Overloads share one text, so the label tells the two Initialize and the two WriteSource rows
// apart.
TEST_F(BitmapFrameEncodeTest, EachOperationMakesItsPlatformCallAndThrowsItsTextWithTheCode)
{
    // Static storage lets the captureless lambdas name the buffer and the region. The 12 bytes are
    // 3 lines with a stride of 4.
    static boost::multi_array<unsigned char, 1> line(boost::extents[12]);
    static const WICRect region{1, 2, 3, 4};
    const FailureCase cases[] = {
        {"Initialize(options)",
         [](BitmapFrameEncodeTest& t, HRESULT hr) { EXPECT_CALL(t.platform, Initialize(&t.bag)).WillOnce(Return(hr)); },
         [](BitmapFrameEncodeTest& t) { t.frame.Initialize(t.options); }, L"BitmapFrameEncode::Initialize failed"},
        {"Initialize()",
         [](BitmapFrameEncodeTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, Initialize(IsNull())).WillOnce(Return(hr));
         },
         [](BitmapFrameEncodeTest& t) { t.frame.Initialize(); }, L"BitmapFrameEncode::Initialize failed"},
        {"SetSize",
         [](BitmapFrameEncodeTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, SetSize(640u, 480u)).WillOnce(Return(hr));
         },
         [](BitmapFrameEncodeTest& t) { t.frame.SetSize(boost::make_tuple(640u, 480u)); },
         L"BitmapFrameEncode::SetSize failed"},
        {"SetResolution",
         [](BitmapFrameEncodeTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, SetResolution(96.0, 72.0)).WillOnce(Return(hr));
         },
         [](BitmapFrameEncodeTest& t) { t.frame.SetResolution(boost::make_tuple(96.0, 72.0)); },
         L"BitmapFrameEncode::SetResolution failed"},
        {"SetPixelFormat",
         [](BitmapFrameEncodeTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, SetPixelFormat(Pointee(GUID_WICPixelFormat24bppBGR))).WillOnce(Return(hr));
         },
         [](BitmapFrameEncodeTest& t) { t.frame.SetPixelFormat(GUID_WICPixelFormat24bppBGR); },
         L"BitmapFrameEncode::SetPixelFormat failed"},
        {"GetActualPixelFormat",
         [](BitmapFrameEncodeTest& t, HRESULT hr) {
             // The platform interface has no getter for the format, so the query also goes through
             // SetPixelFormat, yet its failure must carry the GetActualPixelFormat text.
             EXPECT_CALL(t.platform, SetPixelFormat(Pointee(GUID_WICPixelFormatDontCare))).WillOnce(Return(hr));
         },
         [](BitmapFrameEncodeTest& t) { t.frame.GetActualPixelFormat(); },
         L"BitmapFrameEncode::GetActualPixelFormat failed"},
        {"SetPalette",
         [](BitmapFrameEncodeTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, SetPalette(&t.palette)).WillOnce(Return(hr));
         },
         [](BitmapFrameEncodeTest& t) { t.frame.SetPalette(t.paletteHolder); },
         L"BitmapFrameEncode::SetPalette failed"},
        {"SetThumbnail",
         [](BitmapFrameEncodeTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, SetThumbnail(&t.source)).WillOnce(Return(hr));
         },
         [](BitmapFrameEncodeTest& t) { t.frame.SetThumbnail(t.sourceHolder); },
         L"BitmapFrameEncode::SetThumbnail failed"},
        {"WritePixels",
         [](BitmapFrameEncodeTest& t, HRESULT hr) {
             // The caller passes only the line count and the stride; the third argument, 12, is
             // the size in bytes that the wrapper takes from the array.
             EXPECT_CALL(t.platform, WritePixels(3u, 4u, 12u, line.data())).WillOnce(Return(hr));
         },
         [](BitmapFrameEncodeTest& t) { t.frame.WritePixels(3, 4, line); }, L"BitmapFrameEncode::WritePixels failed"},
        {"WriteSource",
         [](BitmapFrameEncodeTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, WriteSource(&t.source, IsNull())).WillOnce(Return(hr));
         },
         [](BitmapFrameEncodeTest& t) { t.frame.WriteSource(t.sourceHolder); },
         L"BitmapFrameEncode::WriteSource failed"},
        {"WriteSource(region)",
         [](BitmapFrameEncodeTest& t, HRESULT hr) {
             // The rectangle is compared by value because it may arrive at another address than
             // the caller's. The null test comes first, since the comparison reads through the
             // pointer.
             EXPECT_CALL(t.platform, WriteSource(&t.source, testing::Truly([](const WICRect* r) {
                             return r != nullptr && SameRect(*r, region);
                         })))
                 .WillOnce(Return(hr));
         },
         [](BitmapFrameEncodeTest& t) { t.frame.WriteSource(t.sourceHolder, region); },
         L"BitmapFrameEncode::WriteSource failed"},
        {"Commit", [](BitmapFrameEncodeTest& t, HRESULT hr) { EXPECT_CALL(t.platform, Commit()).WillOnce(Return(hr)); },
         [](BitmapFrameEncodeTest& t) { t.frame.Commit(); }, L"BitmapFrameEncode::Commit failed"},
        {"GetMetadataQueryWriter",
         [](BitmapFrameEncodeTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, GetMetadataQueryWriter(NotNull())).WillOnce(Return(hr));
         },
         [](BitmapFrameEncodeTest& t) { t.frame.GetMetadataQueryWriter(); },
         L"BitmapFrameEncode::GetMetadataQueryWriter failed"},
    };
    Testing::ExpectEachFailure(cases, *this, *this, platform, STG_E_MEDIUMFULL);
}

// In WIC this argument is in/out: the encoder overwrites it with the format it will use. Here
// 32bppPBGRA goes in and the mock writes back 24bppBGR, so the caller's GUID survives only if the
// wrapper passes a copy.
TEST_F(BitmapFrameEncodeTest, SetPixelFormatLeavesTheCallersFormatAsItWas)
{
    const GUID offered = GUID_WICPixelFormat32bppPBGRA;
    EXPECT_CALL(platform, SetPixelFormat(Pointee(GUID_WICPixelFormat32bppPBGRA)))
        .WillOnce(DoAll(SetArgPointee<0>(GUID_WICPixelFormat24bppBGR), Return(S_OK)));
    frame.SetPixelFormat(offered);
    EXPECT_EQ(offered, GUID_WICPixelFormat32bppPBGRA);
}

TEST_F(BitmapFrameEncodeTest, GetActualPixelFormatOffersNoPreferenceAndReturnsTheFramesChoice)
{
    EXPECT_CALL(platform, SetPixelFormat(Pointee(GUID_WICPixelFormatDontCare)))
        .WillOnce(DoAll(SetArgPointee<0>(GUID_WICPixelFormat24bppBGR), Return(S_OK)));
    EXPECT_EQ(frame.GetActualPixelFormat(), GUID_WICPixelFormat24bppBGR);
}

TEST_F(BitmapFrameEncodeTest, WritePixelsPassesTheTotalByteCountAndFirstByteOfEveryBufferShape)
{
    boost::multi_array<unsigned char, 1> flat(boost::extents[24]);
    boost::multi_array<unsigned char, 2> rows(boost::extents[3][8]);
    // The view starts 8 bytes in and covers 16 of the 24 bytes, so the wrapper must use the view's
    // own first element and size, not those of flat.
    const boost::multi_array_ref<unsigned char, 1> flatView(flat.data() + 8, boost::extents[16]);
    const boost::multi_array_ref<unsigned char, 2> rowsView(rows.data(), boost::extents[2][8]);
    {
        // Expectations created while this object lives must be met in order, which pairs each with
        // one of the calls after the block.
        testing::InSequence order;
        EXPECT_CALL(platform, WritePixels(3u, 8u, 24u, flat.data())).WillOnce(Return(S_OK));
        EXPECT_CALL(platform, WritePixels(2u, 8u, 16u, flat.data() + 8)).WillOnce(Return(S_OK));
        // With two dimensions the byte count is the product 3 * 8 = 24, not the first extent.
        EXPECT_CALL(platform, WritePixels(3u, 8u, 24u, rows.data())).WillOnce(Return(S_OK));
        EXPECT_CALL(platform, WritePixels(2u, 8u, 16u, rows.data())).WillOnce(Return(S_OK));
    }
    frame.WritePixels(3, 8, flat);
    frame.WritePixels(2, 8, flatView);
    frame.WritePixels(3, 8, rows);
    frame.WritePixels(2, 8, rowsView);
}

TEST_F(BitmapFrameEncodeTest, PassedObjectsKeepTheirCountsAndTheDeliveredWriterIsAdopted)
{
    EXPECT_CALL(platform, WriteSource(&source, IsNull())).WillOnce(Return(S_OK));
    EXPECT_CALL(platform, Initialize(&bag)).WillOnce(Return(S_OK));
    frame.WriteSource(sourceHolder);
    frame.Initialize(options);
    frame.SetColorContexts({}); // a strict mock fails on any call
    // One reference is the fixture's own, so the calls neither kept nor lost one.
    EXPECT_EQ(source.references, 1);
    EXPECT_EQ(bag.references, 1);

    StrictMock<MockMetadataQueryWriter> writer;
    EXPECT_CALL(platform, GetMetadataQueryWriter(NotNull())).WillOnce(DoAll(SetArgPointee<0>(&writer), Return(S_OK)));
    {
        const Interface<IWICMetadataQueryWriter> delivered = frame.GetMetadataQueryWriter();
        EXPECT_EQ(delivered.get(), &writer);
        // A COM output pointer arrives with a reference that the receiver owns. The wrapper has to
        // take it over, as an extra AddRef would keep the writer alive forever.
        EXPECT_EQ(writer.addRefs, 0);
    }
    EXPECT_EQ(writer.references, 0);
}

// GoogleTest refuses to mix TEST and TEST_F in one suite, hence a suite name other than the
// fixture's. Without the fixture there is also no further frame adding to the counts.
TEST(BitmapFrameEncode, EachConstructorHoldsOneCountedFrameAndNoBag)
{
    StrictMock<MockBitmapFrameEncode> platform;
    StrictMock<MockPropertyBag> bag;
    {
        const Interface<IWICBitmapFrameEncode> frameHolder(&platform);
        const Interface<IPropertyBag2> bagHolder(&bag);
        const BitmapFrameEncode shared(frameHolder);
        // The bag given here is not kept: its count stays at the one reference of bagHolder.
        const BitmapFrameEncode withOptions(bagHolder, frameHolder);
        const BitmapFrameEncode copy(withOptions);
        BitmapFrameEncode assigned;
        assigned = copy;
        // The five are frameHolder, shared, withOptions, copy and assigned, which held nothing
        // until the assignment.
        EXPECT_EQ(platform.references, 5);
        EXPECT_EQ(bag.references, 1);
    }
    EXPECT_EQ(platform.references, 0);
    EXPECT_EQ(bag.references, 0);
}
