// What every decoder does, whatever its container: creation, initialisation, frames, the codes
// of what is not decoded, and the bitmap-source rules of its frames.
#include "DecodeTest.h"
#include "LibraryWriters.h"

#include <standin/Diagnostics.h>

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace DecodeTesting;

namespace {

// Adds a small PNG with known pixels, and a decoder that has been created but not given a stream,
// so that tests can look at creation and initialisation separately.
class Decoder : public DecodeTest {
protected:
    // A 5 x 3 8-bit gray PNG.
    static std::vector<BYTE> SmallPng()
    {
        // Each value is 5 * y + x + 1, so no two pixels are equal and a wrong row or column shows
        // in the bytes. Column 2 of row 1, for example, holds 8.
        return WritePng({.width = 5, .height = 3, .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 8,
                         .rows = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}}});
    }

    // Asks for the decoder by container GUID, so no stream is involved and the caller decides when
    // to call Initialize.
    Reference<IWICBitmapDecoder> Uninitialised(REFGUID container)
    {
        Reference<IWICBitmapDecoder> decoder;
        // An ASSERT cannot be used in a function that returns a value, so a failed creation is
        // only recorded here and the reference is returned regardless.
        EXPECT_EQ(Factory()->CreateDecoder(container, nullptr, decoder.Receive()), S_OK);
        return decoder;
    }
};

} // namespace

TEST_F(Decoder, EachContainerHasADecoderThatNamesIt)
{
    for (const GUID* container : {&GUID_ContainerFormatBmp, &GUID_ContainerFormatPng, &GUID_ContainerFormatJpeg,
                                  &GUID_ContainerFormatGif, &GUID_ContainerFormatTiff, &GUID_ContainerFormatWmp}) {
        const Reference<IWICBitmapDecoder> decoder = Uninitialised(*container);
        ASSERT_TRUE(decoder);
        // Cleared for each container, so the answer for one cannot pass for the next.
        GUID format{};
        EXPECT_EQ(decoder->GetContainerFormat(&format), S_OK);
        EXPECT_EQ(format, *container);
    }
    IWICBitmapDecoder* none = nullptr;
    // ICO is not in the list above: asking for it must report a missing component and give no
    // decoder.
    EXPECT_EQ(Factory()->CreateDecoder(GUID_ContainerFormatIco, nullptr, &none), WINCODEC_ERR_COMPONENTNOTFOUND);
    EXPECT_EQ(none, nullptr);
}

TEST_F(Decoder, QueryCapabilityRecognisesItsOwnContainerAndLeavesTheStreamWhereItWas)
{
    std::vector<BYTE> png = SmallPng();
    const Reference<IWICStream> stream = MemoryStream(png);
    // 99 is neither of the answers expected below, so the call has to write its result.
    DWORD capability = 99;
    EXPECT_EQ(Uninitialised(GUID_ContainerFormatPng)->QueryCapability(stream.get(), &capability), S_OK);
    EXPECT_EQ(capability, DWORD{WICBitmapDecoderCapabilityCanDecodeAllImages});
    // A foreign container is an answer, not an error: the GIF decoder returns S_OK with no
    // capabilities. Both queries share one stream, so the second also depends on the first having
    // put the position back.
    EXPECT_EQ(Uninitialised(GUID_ContainerFormatGif)->QueryCapability(stream.get(), &capability), S_OK);
    EXPECT_EQ(capability, 0u);
    EXPECT_EQ(Position(stream.get()), 0u);
}

TEST_F(Decoder, ADecoderServesNothingBeforeInitializeAndIsInitialisedOnce)
{
    const Reference<IWICBitmapDecoder> decoder = Uninitialised(GUID_ContainerFormatPng);
    UINT count = 7;
    EXPECT_EQ(decoder->GetFrameCount(&count), WINCODEC_ERR_NOTINITIALIZED);
    IWICBitmapFrameDecode* frame = nullptr;
    EXPECT_EQ(decoder->GetFrame(0, &frame), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(frame, nullptr);

    std::vector<BYTE> png = SmallPng();
    const Reference<IWICStream> stream = MemoryStream(png);
    // The refused null stream must not use up the single initialisation, because the next line
    // initialises the same decoder.
    EXPECT_EQ(decoder->Initialize(nullptr, WICDecodeMetadataCacheOnLoad), E_INVALIDARG);
    EXPECT_EQ(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnLoad), S_OK);
    EXPECT_EQ(decoder->GetFrameCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    // Even the same stream is refused a second time, and QueryCapability is refused as well once
    // the decoder has been initialised.
    EXPECT_EQ(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnLoad), WINCODEC_ERR_WRONGSTATE);
    DWORD capability = 0;
    EXPECT_EQ(decoder->QueryCapability(stream.get(), &capability), WINCODEC_ERR_WRONGSTATE);
}

TEST_F(Decoder, TheFactoryRecognisesTheContainerFromTheStreamsPosition)
{
    // Four bytes that begin no known container push the PNG to offset 4.
    std::vector<BYTE> bytes{'j', 'u', 'n', 'k'};
    const std::vector<BYTE> png = SmallPng();
    bytes.insert(bytes.end(), png.begin(), png.end());
    const Reference<IWICStream> stream = MemoryStream(bytes);
    // From position 0 the factory sees the junk first, so nothing is recognised and no decoder
    // comes back.
    EXPECT_FALSE(DecodeStream(stream.get(), WINCODEC_ERR_COMPONENTNOTFOUND));
    LARGE_INTEGER skip{};
    // The seek is absolute, so it does not matter where the failed attempt left the stream.
    skip.QuadPart = 4;
    ASSERT_EQ(stream->Seek(skip, STREAM_SEEK_SET, nullptr), S_OK);
    const Reference<IWICBitmapDecoder> decoder = DecodeStream(stream.get());
    ASSERT_TRUE(decoder);
    GUID container{};
    EXPECT_EQ(decoder->GetContainerFormat(&container), S_OK);
    EXPECT_EQ(container, GUID_ContainerFormatPng);
    // Equal pixels show that the decoder treats offset 4 as the start of the file when it reads
    // the image, and not just when it recognises the container.
    EXPECT_EQ(ReadPixels(Frame(decoder.get()).get()).bytes, DecodePixels(png).bytes);
}

TEST_F(Decoder, WhatIsNotDecodedAnswersWithTheDocumentedCodes)
{
    const Reference<IWICBitmapDecoder> decoder = Decode(SmallPng());
    ASSERT_TRUE(decoder);
    const Reference<IWICBitmapFrameDecode> frame = Frame(decoder.get());
    // The out pointers start from Unset, and are set to it again before being reused. A pointer
    // already nulled by an earlier call would make the next null check pass by itself.
    IWICMetadataQueryReader* reader = Unset<IWICMetadataQueryReader>();
    IWICBitmapSource* source = Unset<IWICBitmapSource>();
    IWICBitmapDecoderInfo* info = Unset<IWICBitmapDecoderInfo>();
    IWICBitmapFrameDecode* missing = Unset<IWICBitmapFrameDecode>();

    // The file has one frame, so index 1 is the first that does not exist.
    EXPECT_EQ(decoder->GetFrame(1, &missing), WINCODEC_ERR_FRAMEMISSING);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(decoder->GetMetadataQueryReader(&reader), WINCODEC_ERR_UNSUPPORTEDOPERATION);
    EXPECT_EQ(reader, nullptr);
    EXPECT_EQ(decoder->GetPreview(&source), WINCODEC_ERR_UNSUPPORTEDOPERATION);
    EXPECT_EQ(source, nullptr);
    source = Unset<IWICBitmapSource>();
    EXPECT_EQ(decoder->GetThumbnail(&source), WINCODEC_ERR_CODECNOTHUMBNAIL);
    EXPECT_EQ(source, nullptr);
    EXPECT_EQ(decoder->GetDecoderInfo(&info), E_NOTIMPL);
    EXPECT_EQ(info, nullptr);
    reader = Unset<IWICMetadataQueryReader>();
    EXPECT_EQ(frame->GetMetadataQueryReader(&reader), WINCODEC_ERR_UNSUPPORTEDOPERATION);
    EXPECT_EQ(reader, nullptr);
    source = Unset<IWICBitmapSource>();
    EXPECT_EQ(frame->GetThumbnail(&source), WINCODEC_ERR_CODECNOTHUMBNAIL);
    EXPECT_EQ(source, nullptr);

    // Having no colour contexts is a success with a count of zero; starting at 5 shows that the
    // count is written.
    UINT actual = 5;
    EXPECT_EQ(decoder->GetColorContexts(0, nullptr, &actual), S_OK);
    EXPECT_EQ(actual, 0u);
    actual = 5;
    EXPECT_EQ(frame->GetColorContexts(0, nullptr, &actual), S_OK);
    EXPECT_EQ(actual, 0u);
    // The frame is 8-bit gray, so it has no palette to copy even though the destination palette is
    // valid.
    const Reference<IWICPalette> palette = MakePalette({0});
    EXPECT_EQ(frame->CopyPalette(palette.get()), WINCODEC_ERR_PALETTEUNAVAILABLE);
}

TEST_F(Decoder, CopyPixelsChecksTheRectangleTheStrideAndTheBuffer)
{
    const Reference<IWICBitmapDecoder> decoder = Decode(SmallPng());
    ASSERT_TRUE(decoder);
    const Reference<IWICBitmapFrameDecode> frame = Frame(decoder.get());
    // Rows of 3 pixels at a stride of 7: the last row needs only its 3 bytes.
    const WICRect inside{2, 1, 3, 2};
    // The buffer is one full stride plus the last row's 3 bytes, 10 in all. The 0xee filling shows
    // whether the 4 padding bytes between the rows are left alone.
    std::vector<BYTE> exact(7 + 3, 0xee);
    EXPECT_EQ(frame->CopyPixels(&inside, 7, static_cast<UINT>(exact.size()), exact.data()), S_OK);
    // The rectangle starts at column 2 of row 1, so it takes 8, 9, 10 from that row and 13, 14, 15
    // from the next.
    EXPECT_EQ(exact, (std::vector<BYTE>{8, 9, 10, 0xee, 0xee, 0xee, 0xee, 13, 14, 15}));

    struct Case {
        const char* name;
        WICRect rect;
        UINT stride;
        UINT size;
    };
    // Each case breaks one rule and keeps the others. The first ends at column 3 + 3 = 6 of 5; the
    // last needs 5 + 5 + 5 = 15 bytes and offers 14.
    const Case refused[] = {
        {"reaching past the right edge", {3, 0, 3, 1}, 8, 8},
        {"starting above the frame", {0, -1, 1, 1}, 8, 8},
        {"empty", {0, 0, 0, 1}, 8, 8},
        {"stride under a row", {0, 0, 5, 1}, 4, 8},
        {"buffer under the rows", {0, 0, 5, 3}, 5, 14},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        std::vector<BYTE> buffer(c.size);
        EXPECT_EQ(frame->CopyPixels(&c.rect, c.stride, c.size, buffer.data()), E_INVALIDARG);
    }
    // A null rectangle means the whole frame, and 64 bytes at a stride of 8 are ample for it, so
    // only the null buffer can be the reason for the refusal.
    EXPECT_EQ(frame->CopyPixels(nullptr, 8, 64, nullptr), E_INVALIDARG);
}

TEST_F(Decoder, FramesOutliveTheirDecoderAndCopyIntoBitmaps)
{
    const std::vector<BYTE> gif = WriteGif(
        {.width = 3, .height = 1, .globalColours = {0x102030, 0x405060}, .images = {{.width = 3, .height = 1, .rows = {{1, 0, 1}}}}});
    // Declared outside the block so that the decoder's reference is released at its end while the
    // frame is still held; everything below must work from the frame alone.
    Reference<IWICBitmapFrameDecode> frame;
    {
        const Reference<IWICBitmapDecoder> decoder = Decode(gif);
        ASSERT_TRUE(decoder);
        frame = Frame(decoder.get());
    }
    Reference<IWICBitmap> bitmap;
    ASSERT_EQ(Factory()->CreateBitmapFromSource(frame.get(), WICBitmapCacheOnLoad, bitmap.Receive()), S_OK);
    EXPECT_EQ(ReadPixels(bitmap.get()).bytes, ReadPixels(frame.get()).bytes);
    // The colours were written without alpha and come back opaque, and the bitmap takes over the
    // frame's palette along with its pixels.
    EXPECT_EQ(PaletteOf(bitmap.get()), (std::vector<WICColor>{0xff102030, 0xff405060}));
    Reference<IWICBitmap> part;
    // Two pixels from column 1 of the row 1, 0, 1 are 0, 1.
    ASSERT_EQ(Factory()->CreateBitmapFromSourceRect(frame.get(), 1, 0, 2, 1, part.Receive()), S_OK);
    EXPECT_EQ(Row(ReadPixels(part.get()), 0), (std::vector<BYTE>{0, 1}));
}

TEST_F(Decoder, AFileIsReadThroughAStreamOverIt)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "nimbrel-decode-test.png";
    {
        const std::vector<BYTE> png = SmallPng();
        // Binary mode keeps the line-ending bytes inside a PNG from being translated. The block
        // closes the stream, so the whole file is on disk before it is opened for decoding.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    const std::wstring name = path.wstring();
    Reference<IWICBitmapDecoder> decoder;
    EXPECT_EQ(Factory()->CreateDecoderFromFilename(name.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                   decoder.Receive()),
              S_OK);
    // Removed before the ASSERT, which would leave the test early and skip the removal. The pixels
    // are then read after the name is gone.
    std::filesystem::remove(path);
    ASSERT_TRUE(decoder);
    EXPECT_EQ(ReadPixels(Frame(decoder.get()).get()).bytes, DecodePixels(SmallPng()).bytes);
    // The same name now has to fail, and the reference that held the first decoder must end up
    // empty.
    EXPECT_EQ(Factory()->CreateDecoderFromFilename(name.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                   decoder.Receive()),
              STG_E_FILENOTFOUND);
    EXPECT_FALSE(decoder);
}

TEST_F(Decoder, AnInjectedFaultReachesTheCaller)
{
    StandIn::Diagnostics::FailNext("IWICBitmapDecoder::Initialize", E_ABORT);
    Decode(SmallPng(), E_ABORT);
    // Set before the decoder exists: the fault is tied to the method's name, so the Decode that
    // follows must still succeed and the fault waits for CopyPixels.
    StandIn::Diagnostics::FailNext("IWICBitmapFrameDecode::CopyPixels", E_ABORT);
    const Reference<IWICBitmapDecoder> decoder = Decode(SmallPng());
    ASSERT_TRUE(decoder);
    std::vector<BYTE> buffer(64);
    // The arguments are valid for a 5 x 3 gray frame, which needs 8 + 8 + 5 = 21 bytes, so E_ABORT
    // can come only from the injected fault.
    EXPECT_EQ(Frame(decoder.get())->CopyPixels(nullptr, 8, 64, buffer.data()), E_ABORT);
}
