#include "EncodeTest.h"

#include <standin/Diagnostics.h>

#include <gtest/gtest.h>

namespace EncodeTesting {
namespace {

struct Container {
    GUID guid;
    const char* name;
};

const Container containers[] = {
    {GUID_ContainerFormatBmp, "BMP"},  {GUID_ContainerFormatPng, "PNG"},   {GUID_ContainerFormatJpeg, "JPEG"},
    {GUID_ContainerFormatGif, "GIF"},  {GUID_ContainerFormatTiff, "TIFF"}, {GUID_ContainerFormatWmp, "JPEG XR"},
};

using LimitsTest = EncodeTest;

TEST_F(LimitsTest, AFileThatDoesNotFitTheBufferFailsAndOneThatFitsExactlyIsWhole)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(37, 23, GUID_WICPixelFormat32bppPBGRA));
    for (const Container& container : containers) {
        const Encoded roomy = Encode(bitmap.get(), {container.guid, {}});
        ASSERT_EQ(roomy.hr, S_OK) << container.name;
        ASSERT_FALSE(roomy.bytes.empty());
        EncodeRequest exact{container.guid, {}};
        exact.bufferSize = roomy.bytes.size();
        const Encoded fitting = Encode(bitmap.get(), exact);
        EXPECT_EQ(fitting.hr, S_OK) << container.name;
        EXPECT_EQ(fitting.bytes, roomy.bytes) << container.name;
        for (const std::size_t size : {roomy.bytes.size() - 1, roomy.bytes.size() / 2, std::size_t{8}}) {
            EncodeRequest tight{container.guid, {}};
            tight.bufferSize = size;
            const Encoded failed = Encode(bitmap.get(), tight);
            EXPECT_EQ(failed.hr, STG_E_MEDIUMFULL) << container.name << " in " << size << " bytes";
            EXPECT_TRUE(failed.bytes.empty());
        }
    }
}

TEST_F(LimitsTest, AFailedWriteEndsTheEncoder)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(4, 4, GUID_WICPixelFormat24bppBGR));
    std::vector<BYTE> buffer(4096);
    const Reference<IWICStream> stream = MemoryStream(buffer);
    const Reference<IWICBitmapEncoder> encoder = MakeEncoder(GUID_ContainerFormatPng, stream.get());
    Reference<IWICBitmapFrameEncode> frame;
    ASSERT_EQ(encoder->CreateNewFrame(frame.Receive(), nullptr), S_OK);
    ASSERT_EQ(frame->Initialize(nullptr), S_OK);
    ASSERT_EQ(frame->WriteSource(bitmap.get(), nullptr), S_OK);
    ASSERT_EQ(frame->Commit(), S_OK);
    StandIn::Diagnostics::FailNext("IStream::Write", STG_E_WRITEFAULT);
    EXPECT_EQ(encoder->Commit(), STG_E_WRITEFAULT);
    EXPECT_EQ(encoder->Commit(), WINCODEC_ERR_WRONGSTATE);
}

TEST_F(LimitsTest, OnePixelEncodesInEveryContainer)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(1, 1, GUID_WICPixelFormat32bppPBGRA));
    for (const Container& container : containers)
        EXPECT_EQ(Encode(bitmap.get(), {container.guid, {}}).hr, S_OK) << container.name;
}

TEST_F(LimitsTest, TheSameBitmapEncodesRepeatedlyToTheSameBytes)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Pattern(16, 16, GUID_WICPixelFormat32bppPBGRA));
    for (const Container& container : containers) {
        const Encoded first = Encode(bitmap.get(), {container.guid, {}});
        ASSERT_EQ(first.hr, S_OK) << container.name;
        for (int round = 0; round < 3; ++round)
            EXPECT_EQ(Encode(bitmap.get(), {container.guid, {}}).bytes, first.bytes) << container.name;
    }
}

} // namespace
} // namespace EncodeTesting
