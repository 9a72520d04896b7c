#include "native/wic/AbstractBitmapEncoder.h"
#include "native/wic/BitmapEncoder.h"

#include "support/ComFailure.h"
#include "support/FailureCase.h"
#include "support/WicMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>

using Implementation::COM::Interface;
using Implementation::WIC::AbstractBitmapEncoder;
using Implementation::WIC::BitmapEncoder;
using testing::DoAll;
using Testing::ExpectComFailure;
using testing::IsNull;
using Testing::MockBitmapEncoder;
using Testing::MockBitmapFrameEncode;
using Testing::MockBitmapSource;
using Testing::MockMetadataQueryWriter;
using Testing::MockPalette;
using Testing::MockPropertyBag;
using Testing::MockStream;
using testing::NotNull;
using testing::Return;
using testing::SetArgPointee;
using testing::StrictMock;

namespace {

class AbstractBitmapEncoderTest : public testing::Test {
public: // the case tables reach the doubles
    StrictMock<MockBitmapEncoder> platform;
    StrictMock<MockPalette> palette;
    StrictMock<MockBitmapSource> source;
    AbstractBitmapEncoder encoder{Interface<IWICBitmapEncoder>(&platform)};
    Interface<IWICPalette> paletteHolder{&palette};
    Interface<IWICBitmapSource> sourceHolder{&source};
};

using FailureCase = Testing::FailureCase<AbstractBitmapEncoderTest>;

} // namespace

TEST_F(AbstractBitmapEncoderTest, EachOperationMakesItsPlatformCallAndThrowsItsTextWithTheCode)
{
    const FailureCase cases[] = {
        {"CreateNewFrame(options)",
         [](AbstractBitmapEncoderTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, CreateNewFrame(NotNull(), NotNull())).WillOnce(Return(hr));
         },
         [](AbstractBitmapEncoderTest& t) {
             Interface<IPropertyBag2> bag;
             t.encoder.CreateNewFrame(bag);
         },
         L"AbstractBitmapEncoder::CreateNewFrame failed"},
        {"CreateNewFrame()",
         [](AbstractBitmapEncoderTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, CreateNewFrame(NotNull(), IsNull())).WillOnce(Return(hr));
         },
         [](AbstractBitmapEncoderTest& t) { t.encoder.CreateNewFrame(); },
         L"AbstractBitmapEncoder::CreateNewFrame failed"},
        {"Commit",
         [](AbstractBitmapEncoderTest& t, HRESULT hr) { EXPECT_CALL(t.platform, Commit()).WillOnce(Return(hr)); },
         [](AbstractBitmapEncoderTest& t) { t.encoder.Commit(); }, L"AbstractBitmapEncoder::Commit failed"},
        {"GetContainerFormat",
         [](AbstractBitmapEncoderTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, GetContainerFormat(NotNull())).WillOnce(Return(hr));
         },
         [](AbstractBitmapEncoderTest& t) { t.encoder.GetContainerFormat(); },
         L"AbstractBitmapEncoder::GetContainerFormat failed"},
        {"GetEncoderInfo",
         [](AbstractBitmapEncoderTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, GetEncoderInfo(NotNull())).WillOnce(Return(hr));
         },
         [](AbstractBitmapEncoderTest& t) { t.encoder.GetEncoderInfo(); },
         L"AbstractBitmapEncoder::GetEncoderInfo failed"},
        {"GetMetadataQueryWriter",
         [](AbstractBitmapEncoderTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, GetMetadataQueryWriter(NotNull())).WillOnce(Return(hr));
         },
         [](AbstractBitmapEncoderTest& t) { t.encoder.GetMetadataQueryWriter(); },
         L"AbstractBitmapEncoder::GetMetadataQueryWriter failed"},
        {"SetPalette",
         [](AbstractBitmapEncoderTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, SetPalette(&t.palette)).WillOnce(Return(hr));
         },
         [](AbstractBitmapEncoderTest& t) { t.encoder.SetPalette(t.paletteHolder); },
         L"AbstractBitmapEncoder::SetPalette failed"},
        {"SetThumbnail",
         [](AbstractBitmapEncoderTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, SetThumbnail(&t.source)).WillOnce(Return(hr));
         },
         [](AbstractBitmapEncoderTest& t) { t.encoder.SetThumbnail(t.sourceHolder); },
         L"AbstractBitmapEncoder::SetThumbnail failed"},
        {"SetPreview",
         [](AbstractBitmapEncoderTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, SetPreview(&t.source)).WillOnce(Return(hr));
         },
         [](AbstractBitmapEncoderTest& t) { t.encoder.SetPreview(t.sourceHolder); },
         L"AbstractBitmapEncoder::SetPreview failed"},
    };
    Testing::ExpectEachFailure(cases, *this, *this, platform, WINCODEC_ERR_STREAMWRITE);
}

TEST_F(AbstractBitmapEncoderTest, CreateNewFrameHandsOverTheDeliveredFrameAndBagAndReleasesTheOldBag)
{
    StrictMock<MockBitmapFrameEncode> frame;
    StrictMock<MockPropertyBag> bag;
    StrictMock<MockPropertyBag> oldBag;
    Interface<IPropertyBag2> options(&oldBag);
    EXPECT_CALL(platform, CreateNewFrame(NotNull(), NotNull()))
        .WillOnce(DoAll(SetArgPointee<0>(&frame), SetArgPointee<1>(&bag), Return(S_OK)));
    {
        Interface<IWICBitmapFrameEncode> created = encoder.CreateNewFrame(options);
        EXPECT_EQ(created.get(), &frame);
        EXPECT_EQ(options.get(), &bag);
        EXPECT_EQ(frame.addRefs, 0);
        EXPECT_EQ(frame.references, 1);
        EXPECT_EQ(bag.references, 1);
        EXPECT_EQ(oldBag.references, 0);
    }
    EXPECT_EQ(frame.references, 0);
    options.release();
    EXPECT_EQ(bag.references, 0);
}

TEST_F(AbstractBitmapEncoderTest, AFailedCreateNewFrameLeavesTheCallersBagAlone)
{
    StrictMock<MockPropertyBag> oldBag;
    Interface<IPropertyBag2> options(&oldBag);
    EXPECT_CALL(platform, CreateNewFrame(NotNull(), NotNull())).WillOnce(Return(E_OUTOFMEMORY));
    EXPECT_ANY_THROW(encoder.CreateNewFrame(options));
    EXPECT_EQ(options.get(), &oldBag);
    EXPECT_EQ(oldBag.references, 1);
}

TEST_F(AbstractBitmapEncoderTest, GettersReturnWhatThePlatformDelivers)
{
    const GUID png = GUID_ContainerFormatPng;
    EXPECT_CALL(platform, GetContainerFormat(NotNull())).WillOnce(DoAll(SetArgPointee<0>(png), Return(S_OK)));
    EXPECT_EQ(encoder.GetContainerFormat(), GUID_ContainerFormatPng);

    StrictMock<MockMetadataQueryWriter> writer;
    EXPECT_CALL(platform, GetMetadataQueryWriter(NotNull())).WillOnce(DoAll(SetArgPointee<0>(&writer), Return(S_OK)));
    {
        const Interface<IWICMetadataQueryWriter> delivered = encoder.GetMetadataQueryWriter();
        EXPECT_EQ(delivered.get(), &writer);
        EXPECT_EQ(writer.addRefs, 0);
    }
    EXPECT_EQ(writer.references, 0);
}

TEST_F(AbstractBitmapEncoderTest, SetColorContextsCallsNothingAndPassedObjectsKeepTheirCounts)
{
    encoder.SetColorContexts({}); // a strict mock fails on any call
    EXPECT_CALL(platform, SetPalette(&palette)).WillOnce(Return(S_OK));
    encoder.SetPalette(paletteHolder);
    EXPECT_EQ(palette.references, 1);
}

TEST(AbstractBitmapEncoder, TheCacheOptionIsNoCacheUnlessGivenAndTravelsWithCopies)
{
    StrictMock<MockBitmapEncoder> platform;
    const Interface<IWICBitmapEncoder> holder(&platform);
    const AbstractBitmapEncoder empty;
    const AbstractBitmapEncoder shared(holder);
    const AbstractBitmapEncoder inMemory(holder, WICBitmapEncoderCacheInMemory);
    EXPECT_EQ(empty.GetCacheOption(), WICBitmapEncoderNoCache);
    EXPECT_EQ(shared.GetCacheOption(), WICBitmapEncoderNoCache);
    EXPECT_EQ(inMemory.GetCacheOption(), WICBitmapEncoderCacheInMemory);

    AbstractBitmapEncoder assigned;
    assigned = inMemory;
    const AbstractBitmapEncoder copy(inMemory);
    EXPECT_EQ(assigned.GetCacheOption(), WICBitmapEncoderCacheInMemory);
    EXPECT_EQ(copy.GetCacheOption(), WICBitmapEncoderCacheInMemory);
    EXPECT_EQ(platform.references, 5);
}

TEST(BitmapEncoder, InitializeBindsTheHeldStreamWithTheCacheOption)
{
    StrictMock<MockBitmapEncoder> platform;
    StrictMock<MockStream> stream;
    {
        const Interface<IWICStream> streamHolder(&stream);
        BitmapEncoder<IWICStream> encoder(Interface<IWICBitmapEncoder>(&platform), streamHolder,
                                          WICBitmapEncoderCacheTempFile);
        EXPECT_EQ(stream.references, 2); // the encoder's own
        EXPECT_CALL(platform, Initialize(static_cast<IStream*>(&stream), WICBitmapEncoderCacheTempFile))
            .WillOnce(Return(S_OK));
        encoder.Initialize();
    }
    EXPECT_EQ(stream.references, 0);
    EXPECT_EQ(platform.references, 0);
}

TEST(BitmapEncoder, AFailedInitializeThrowsItsTextWithTheCode)
{
    StrictMock<MockBitmapEncoder> platform;
    StrictMock<MockStream> stream;
    BitmapEncoder<IWICStream> encoder(Interface<IWICBitmapEncoder>(&platform), Interface<IWICStream>(&stream),
                                      WICBitmapEncoderNoCache);
    EXPECT_CALL(platform, Initialize(static_cast<IStream*>(&stream), WICBitmapEncoderNoCache))
        .WillOnce(Return(WINCODEC_ERR_WRONGSTATE));
    ExpectComFailure([&] { encoder.Initialize(); }, L"BitmapEncoder<TStream>::Initialize() failed",
                     WINCODEC_ERR_WRONGSTATE);
}
