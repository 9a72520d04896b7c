// The decoding wrappers over the stand-in itself: the platform's real answers reach the caller as
// the wrappers' texts with the platform's codes.
#include "native/wic/AbstractBitmapDecoder.h"
#include "native/wic/BitmapClipper.h"
#include "native/wic/ImagingFactory.h"

#include "support/ComApartment.h"
#include "support/ComFailure.h"

#include <gtest/gtest.h>

#include <vector>

using Implementation::COM::Interface;
using Implementation::WIC::AbstractBitmapDecoder;
using Implementation::WIC::BitmapClipper;
using Implementation::WIC::BitmapFrameDecode;
using Implementation::WIC::ImagingFactory;
using Testing::ExpectComFailure;

namespace {

class StandInDecoding : public Testing::ComTest {
protected:
    ImagingFactory factory;

    // A 4 x 2 bitmap of 8bppGray pixels 0..7, encoded as PNG by the stand-in and decoded again.
    AbstractBitmapDecoder DecodedPng()
    {
        std::vector<BYTE> pixels{0, 1, 2, 3, 4, 5, 6, 7};
        const Interface<IWICBitmap> bitmap =
            factory.CreateBitmap({4, 2, GUID_WICPixelFormat8bppGray, 4, static_cast<UINT>(pixels.size()), pixels.data()});
        std::vector<BYTE> file(4096);
        const Interface<IWICStream> stream = factory.CreateStream();
        Interface<IWICStream> writing = stream;
        EXPECT_EQ(writing->InitializeFromMemory(file.data(), static_cast<DWORD>(file.size())), S_OK);
        Interface<IWICBitmapEncoder> encoder = factory.CreateEncoder(GUID_ContainerFormatPng);
        EXPECT_EQ(encoder->Initialize(writing.get(), WICBitmapEncoderNoCache), S_OK);
        IWICBitmapFrameEncode* frame = nullptr;
        EXPECT_EQ(encoder->CreateNewFrame(&frame, nullptr), S_OK);
        Interface<IWICBitmapFrameEncode> frameHolder(frame);
        EXPECT_EQ(frameHolder->Initialize(nullptr), S_OK);
        EXPECT_EQ(frameHolder->SetSize(4, 2), S_OK);
        WICPixelFormatGUID format = GUID_WICPixelFormat8bppGray;
        EXPECT_EQ(frameHolder->SetPixelFormat(&format), S_OK);
        EXPECT_EQ(frameHolder->WriteSource(Interface<IWICBitmapSource>(bitmap).get(), nullptr), S_OK);
        EXPECT_EQ(frameHolder->Commit(), S_OK);
        EXPECT_EQ(encoder->Commit(), S_OK);

        const Interface<IWICBitmapDecoder> decoder = factory.CreateDecoder(GUID_ContainerFormatPng);
        Interface<IWICStream> reading = factory.CreateStream();
        EXPECT_EQ(reading->InitializeFromMemory(file.data(), static_cast<DWORD>(file.size())), S_OK);
        Interface<IWICBitmapDecoder> initialising = decoder;
        EXPECT_EQ(initialising->Initialize(reading.get(), WICDecodeMetadataCacheOnLoad), S_OK);
        return AbstractBitmapDecoder(decoder, WICDecodeMetadataCacheOnLoad);
    }
};

} // namespace

TEST_F(StandInDecoding, AClipperOverADecodedFrameYieldsTheRegion)
{
    const AbstractBitmapDecoder decoder = DecodedPng();
    EXPECT_EQ(decoder.GetContainerFormat(), GUID_ContainerFormatPng);
    ASSERT_EQ(decoder.GetFrameCount(), 1u);
    const BitmapFrameDecode frame = decoder.GetFrame(0);
    const Interface<IWICBitmapSource> source = frame.GetInterface();

    Interface<IWICBitmapClipper> platformClipper;
    IWICBitmapClipper* created = nullptr;
    ASSERT_EQ(factory.GetInterface()->CreateBitmapClipper(&created), S_OK);
    platformClipper = Interface<IWICBitmapClipper>(created);
    BitmapClipper clipper(platformClipper, source, WICRect{1, 0, 2, 2});
    clipper.Initialize();

    std::vector<BYTE> pixels(4);
    Interface<IWICBitmapClipper> reading = clipper.GetInterface();
    ASSERT_EQ(reading->CopyPixels(nullptr, 2, 4, pixels.data()), S_OK);
    EXPECT_EQ(pixels, (std::vector<BYTE>{1, 2, 5, 6}));
}

TEST_F(StandInDecoding, ThePlatformsRefusalsArriveWithTheWrappersTexts)
{
    const AbstractBitmapDecoder decoder = DecodedPng();
    ExpectComFailure([&] { decoder.GetFrame(1); }, L"AbstractBitmapDecoder::GetFrame failed", WINCODEC_ERR_FRAMEMISSING);
    ExpectComFailure([&] { decoder.GetMetadataQueryReader(); }, L"AbstractBitmapDecoder::GetMetadataQueryReader failed",
                     WINCODEC_ERR_UNSUPPORTEDOPERATION);
    ExpectComFailure([&] { decoder.GetThumbnail(); }, L"AbstractBitmapDecoder::GetThumbnail failed",
                     WINCODEC_ERR_CODECNOTHUMBNAIL);
    Interface<IWICPalette> palette = factory.CreatePalette();
    ExpectComFailure([&] { decoder.CopyPalette(palette); }, L"AbstractBitmapDecoder::CopyPalette failed",
                     WINCODEC_ERR_PALETTEUNAVAILABLE);
    const BitmapFrameDecode frame = decoder.GetFrame(0);
    ExpectComFailure([&] { frame.GetThumbnail(); }, L"BitmapFrameDecode::GetThumbnail failed", WINCODEC_ERR_CODECNOTHUMBNAIL);

    IWICBitmapClipper* created = nullptr;
    ASSERT_EQ(factory.GetInterface()->CreateBitmapClipper(&created), S_OK);
    BitmapClipper outside(Interface<IWICBitmapClipper>(created), frame.GetInterface(), WICRect{3, 0, 2, 1});
    ExpectComFailure([&] { outside.Initialize(); }, L"BitmapClipper::Initialize failed", E_INVALIDARG);

    ExpectComFailure([&] { factory.CreateDecoder(GUID_ContainerFormatIco); }, L"ImagingFactory::CreateDecoder failed",
                     WINCODEC_ERR_COMPONENTNOTFOUND);
}
