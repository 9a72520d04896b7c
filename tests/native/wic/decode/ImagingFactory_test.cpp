// The imaging factory's decoding-side operations, against a mocked platform factory.
#include "DecodeMocks.h"

#include "native/wic/ImagingFactory.h"

#include "support/ComApartment.h"
#include "support/FailureCase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Implementation::COM::Interface;
using Implementation::WIC::ImagingFactory;
using testing::_;
using testing::DoAll;
using testing::IsNull;
using testing::NotNull;
using testing::Pointee;
using testing::Return;
using testing::SetArgPointee;
using testing::StrictMock;

namespace {

constexpr GUID vendor{0x12345678, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};
constexpr GUID metadataFormat{0x87654321, 0x4321, 0x8765, {8, 7, 6, 5, 4, 3, 2, 1}};

// A factory made by the stand-in whose platform factory is then replaced by a mock.
class MockedDecodingFactory : public Testing::ComTest {
public: // the case tables reach the doubles
    StrictMock<Testing::MockImagingFactory> platform;
    ImagingFactory factory;

    void SetUp() override { factory.SetInterface(&platform); }
    void TearDown() override
    {
        factory.GetInterface().release();
        EXPECT_EQ(platform.references, 1) << "the wrapper gave back its reference";
    }
};

using FailureCase = Testing::FailureCase<MockedDecodingFactory>;

} // namespace

TEST_F(MockedDecodingFactory, EachOperationPassesItsArgumentsAndThrowsItsTextWithTheCode)
{
    const FailureCase cases[] = {
        {"CreateBitmap from a source",
         [](MockedDecodingFactory& t, HRESULT hr) {
             EXPECT_CALL(t.platform, CreateBitmapFromSource(NotNull(), WICBitmapCacheOnDemand, NotNull())).WillOnce(Return(hr));
         },
         [](MockedDecodingFactory& t) {
             Testing::MockBitmapSource source;
             t.factory.CreateBitmap(Interface<IWICBitmapSource>(&source), WICBitmapCacheOnDemand);
         },
         L"ImagingFactory::CreateBitmap failed"},
        {"CreateDecoder without a vendor",
         [](MockedDecodingFactory& t, HRESULT hr) {
             EXPECT_CALL(t.platform, CreateDecoder(GUID_ContainerFormatTiff, IsNull(), NotNull())).WillOnce(Return(hr));
         },
         [](MockedDecodingFactory& t) { t.factory.CreateDecoder(GUID_ContainerFormatTiff); }, L"ImagingFactory::CreateDecoder failed"},
        {"CreateDecoder with a vendor",
         [](MockedDecodingFactory& t, HRESULT hr) {
             EXPECT_CALL(t.platform, CreateDecoder(GUID_ContainerFormatTiff, Pointee(vendor), NotNull())).WillOnce(Return(hr));
         },
         [](MockedDecodingFactory& t) { t.factory.CreateDecoder(GUID_ContainerFormatTiff, vendor); },
         L"ImagingFactory::CreateDecoder failed"},
        {"CreateEncoder with a vendor",
         [](MockedDecodingFactory& t, HRESULT hr) {
             EXPECT_CALL(t.platform, CreateEncoder(GUID_ContainerFormatGif, Pointee(vendor), NotNull())).WillOnce(Return(hr));
         },
         [](MockedDecodingFactory& t) { t.factory.CreateEncoder(GUID_ContainerFormatGif, vendor); },
         L"ImagingFactory::CreateEncoder failed"},
        {"CreateFastMetadataEncoder from a decoder",
         [](MockedDecodingFactory& t, HRESULT hr) {
             EXPECT_CALL(t.platform, CreateFastMetadataEncoderFromDecoder(NotNull(), NotNull())).WillOnce(Return(hr));
         },
         [](MockedDecodingFactory& t) {
             Testing::MockBitmapDecoder decoder;
             Interface<IWICBitmapDecoder> holder(&decoder);
             t.factory.CreateFastMetadataEncoder(holder);
         },
         L"ImagingFactory::CreateFastMetadataEncoder failed"},
        {"CreateFastMetadataEncoder from a frame",
         [](MockedDecodingFactory& t, HRESULT hr) {
             EXPECT_CALL(t.platform, CreateFastMetadataEncoderFromFrameDecode(NotNull(), NotNull())).WillOnce(Return(hr));
         },
         [](MockedDecodingFactory& t) {
             Testing::MockBitmapFrameDecode frame;
             Interface<IWICBitmapFrameDecode> holder(&frame);
             t.factory.CreateFastMetadataEncoder(holder);
         },
         L"ImagingFactory::CreateFastMetadataEncoder failed"},
        {"CreatePalette",
         [](MockedDecodingFactory& t, HRESULT hr) { EXPECT_CALL(t.platform, CreatePalette(NotNull())).WillOnce(Return(hr)); },
         [](MockedDecodingFactory& t) { t.factory.CreatePalette(); }, L"ImagingFactory::CreatePalette failed"},
        {"CreateColorContext",
         [](MockedDecodingFactory& t, HRESULT hr) { EXPECT_CALL(t.platform, CreateColorContext(NotNull())).WillOnce(Return(hr)); },
         [](MockedDecodingFactory& t) { t.factory.CreateColorContext(); }, L"ImagingFactory::CreateColorContext failed"},
        {"CreateFormatConverter",
         [](MockedDecodingFactory& t, HRESULT hr) { EXPECT_CALL(t.platform, CreateFormatConverter(NotNull())).WillOnce(Return(hr)); },
         [](MockedDecodingFactory& t) { t.factory.CreateFormatConverter(); }, L"ImagingFactory::CreateFormatConverter failed"},
        {"CreateQueryWriter without a vendor",
         [](MockedDecodingFactory& t, HRESULT hr) {
             EXPECT_CALL(t.platform, CreateQueryWriter(metadataFormat, IsNull(), NotNull())).WillOnce(Return(hr));
         },
         [](MockedDecodingFactory& t) { t.factory.CreateQueryWriter(metadataFormat); }, L"ImagingFactory::CreateQueryWriter failed"},
        {"CreateQueryWriter with a vendor",
         [](MockedDecodingFactory& t, HRESULT hr) {
             EXPECT_CALL(t.platform, CreateQueryWriter(metadataFormat, Pointee(vendor), NotNull())).WillOnce(Return(hr));
         },
         [](MockedDecodingFactory& t) { t.factory.CreateQueryWriter(metadataFormat, vendor); },
         L"ImagingFactory::CreateQueryWriter failed"},
        {"CreateQueryWriter from a reader",
         [](MockedDecodingFactory& t, HRESULT hr) {
             EXPECT_CALL(t.platform, CreateQueryWriterFromReader(NotNull(), IsNull(), NotNull())).WillOnce(Return(hr));
         },
         [](MockedDecodingFactory& t) {
             Testing::MockMetadataQueryWriter reader;
             Interface<IWICMetadataQueryReader> holder(&reader);
             t.factory.CreateQueryWriter(holder);
         },
         L"ImagingFactory::CreateQueryWriter failed"},
        {"CreateQueryWriter from a reader with a vendor",
         [](MockedDecodingFactory& t, HRESULT hr) {
             EXPECT_CALL(t.platform, CreateQueryWriterFromReader(NotNull(), Pointee(vendor), NotNull())).WillOnce(Return(hr));
         },
         [](MockedDecodingFactory& t) {
             Testing::MockMetadataQueryWriter reader;
             Interface<IWICMetadataQueryReader> holder(&reader);
             t.factory.CreateQueryWriter(holder, vendor);
         },
         L"ImagingFactory::CreateQueryWriter failed"},
    };
    Testing::ExpectEachFailure(cases, *this, *this, platform, E_NOTIMPL);
}

TEST_F(MockedDecodingFactory, CreatedObjectsAreAdoptedWithoutAnAddedReference)
{
    Testing::MockBitmapDecoder decoder;
    Testing::MockFormatConverter converter;
    Testing::MockColorContext context;
    Testing::MockBitmap bitmap;
    Testing::MockBitmapSource source;
    EXPECT_CALL(platform, CreateDecoder(GUID_ContainerFormatPng, IsNull(), _))
        .WillOnce(DoAll(SetArgPointee<2>(&decoder), Return(S_OK)));
    EXPECT_CALL(platform, CreateFormatConverter(_)).WillOnce(DoAll(SetArgPointee<0>(&converter), Return(S_OK)));
    EXPECT_CALL(platform, CreateColorContext(_)).WillOnce(DoAll(SetArgPointee<0>(&context), Return(S_OK)));
    EXPECT_CALL(platform, CreateBitmapFromSource(&source, WICBitmapCacheOnLoad, _))
        .WillOnce(DoAll(SetArgPointee<2>(&bitmap), Return(S_OK)));
    {
        const Interface<IWICBitmapSource> sourceHolder(&source);
        const Interface<IWICBitmapDecoder> createdDecoder = factory.CreateDecoder(GUID_ContainerFormatPng);
        const Interface<IWICFormatConverter> createdConverter = factory.CreateFormatConverter();
        const Interface<IWICColorContext> createdContext = factory.CreateColorContext();
        const Interface<IWICBitmap> createdBitmap = factory.CreateBitmap(sourceHolder, WICBitmapCacheOnLoad);
        EXPECT_EQ(createdDecoder.get(), &decoder);
        EXPECT_EQ(createdConverter.get(), &converter);
        EXPECT_EQ(createdContext.get(), &context);
        EXPECT_EQ(createdBitmap.get(), &bitmap);
        EXPECT_EQ(decoder.references + converter.references + context.references + bitmap.references, 4);
        EXPECT_EQ(source.references, 1) << "the call adds no reference to the source";
    }
    EXPECT_EQ(decoder.references + converter.references + context.references + bitmap.references + source.references, 0);
}
