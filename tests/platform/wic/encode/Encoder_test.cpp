/*
 * Drives the bitmap encoders through the WIC interfaces and checks the HRESULT of each step in the
 * life of an encoder and its frames. The working order is: initialise the encoder, create a frame,
 * initialise it, set size and format, write the lines, commit the frame, commit the encoder. Calls
 * out of that order must fail with a specific code, and several tests then carry on with the same
 * object to show that the failure changed nothing. The fixture owns one memory stream per test,
 * while loops that create frames make a new stream for each pass.
 */
#include "EncodeTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace EncodeTesting {
namespace {

// One row of the container table; multipleFrames decides whether a second CreateNewFrame must
// succeed or be refused. The GUID is held by reference, so a row has to name a constant that
// outlives the table.
struct Container {
    const GUID& guid;
    const char* name;
    bool multipleFrames;
};

const Container containers[] = {
    {GUID_ContainerFormatBmp, "BMP", false},  {GUID_ContainerFormatPng, "PNG", false},
    {GUID_ContainerFormatJpeg, "JPEG", false}, {GUID_ContainerFormatGif, "GIF", true},
    {GUID_ContainerFormatTiff, "TIFF", true},  {GUID_ContainerFormatWmp, "JPEG XR", false},
};

// Gives each test its own 64 KiB memory stream and a shortcut to a frame that is ready for lines.
// The stream is made after the base fixture is set up and released before it is torn down, so it
// lives strictly inside the base fixture's lifetime.
class EncoderTest : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        m_stream = MemoryStream(m_buffer);
    }

    void TearDown() override
    {
        // Assigning an empty reference drops the fixture's hold on the stream here; left to the
        // destructor, the release would come after the base TearDown.
        m_stream = Reference<IWICStream>();
        EncodeTest::TearDown();
    }

    // The pointer is borrowed: the fixture keeps the reference, and TearDown gives it up.
    IWICStream* Stream() const { return m_stream.get(); }

    // A frame of an initialised BMP encoder, initialised itself, sized 4 x 2 and 24bppBGR.
    struct Ready {
        // Members are destroyed in reverse order, so the frame is released before the encoder that
        // made it.
        Reference<IWICBitmapEncoder> encoder;
        Reference<IWICBitmapFrameEncode> frame;
    };

    // Runs the set-up calls in the order the encoder demands and stops just short of WritePixels,
    // so a test can start with either settings or lines. The checks are EXPECT because the fatal
    // ASSERT macros only work in functions returning void.
    Ready ReadyFrame(REFGUID container = GUID_ContainerFormatBmp)
    {
        Ready ready{MakeEncoder(container, Stream()), {}};
        EXPECT_EQ(ready.encoder->CreateNewFrame(ready.frame.Receive(), nullptr), S_OK);
        EXPECT_EQ(ready.frame->Initialize(nullptr), S_OK);
        EXPECT_EQ(ready.frame->SetSize(4, 2), S_OK);
        GUID format = GUID_WICPixelFormat24bppBGR;
        EXPECT_EQ(ready.frame->SetPixelFormat(&format), S_OK);
        return ready;
    }

private:
    // The parentheses matter: they ask for 65536 zeroed bytes, where braces would mean a list
    // holding one element.
    std::vector<BYTE> m_buffer = std::vector<BYTE>(1 << 16);
    Reference<IWICStream> m_stream;
};

// Initialize is not called here, so GetContainerFormat has to answer on a newly created encoder,
// and a null out pointer is refused in that state as well.
TEST_F(EncoderTest, EveryServedContainerAnswersItsFormat)
{
    for (const Container& container : containers) {
        Reference<IWICBitmapEncoder> encoder;
        ASSERT_EQ(Factory()->CreateEncoder(container.guid, nullptr, encoder.Receive()), S_OK) << container.name;
        GUID format{};
        EXPECT_EQ(encoder->GetContainerFormat(&format), S_OK);
        EXPECT_EQ(format, container.guid) << container.name;
        EXPECT_EQ(encoder->GetContainerFormat(nullptr), E_INVALIDARG);
    }
}

TEST_F(EncoderTest, OtherContainersAreNotFound)
{
    // The last GUID is a valid one of the wrong kind, a pixel format, so the lookup must match
    // container formats and not just any GUID it knows. After a failure the out reference must
    // still be empty.
    for (const GUID& guid : {GUID_NULL, GUID_ContainerFormatIco, GUID_ContainerFormatDds, GUID_WICPixelFormat24bppBGR}) {
        Reference<IWICBitmapEncoder> encoder;
        EXPECT_EQ(Factory()->CreateEncoder(guid, nullptr, encoder.Receive()), WINCODEC_ERR_COMPONENTNOTFOUND);
        EXPECT_FALSE(encoder);
    }
}

TEST_F(EncoderTest, MethodsBeforeInitializeFailAsNotInitialized)
{
    // A null stream makes the helper hand back an encoder that has not been initialised.
    const Reference<IWICBitmapEncoder> encoder = MakeEncoder(GUID_ContainerFormatPng, nullptr);
    Reference<IWICBitmapFrameEncode> frame;
    EXPECT_EQ(encoder->CreateNewFrame(frame.Receive(), nullptr), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(encoder->Commit(), WINCODEC_ERR_NOTINITIALIZED);
    // The state is checked before support for the feature: this same call answers
    // WINCODEC_ERR_UNSUPPORTEDOPERATION once a PNG encoder is initialised.
    EXPECT_EQ(encoder->SetThumbnail(nullptr), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(encoder->Initialize(nullptr, WICBitmapEncoderNoCache), E_INVALIDARG);
    // The cache options run from 0 to 2, which makes 3 the first value out of range.
    EXPECT_EQ(encoder->Initialize(Stream(), static_cast<WICBitmapEncoderCacheOption>(3)), E_INVALIDARG);
    // Success here shows that the two refused calls left the encoder uninitialised; only a
    // successful Initialize uses up the single chance, as the next line checks.
    ASSERT_EQ(encoder->Initialize(Stream(), WICBitmapEncoderCacheInMemory), S_OK);
    EXPECT_EQ(encoder->Initialize(Stream(), WICBitmapEncoderNoCache), WINCODEC_ERR_WRONGSTATE);
}

// These calls are made on an initialised encoder, so the answer is about the feature and not the
// state. An encoder-wide palette is the one that depends on the container: PNG refuses it and GIF
// takes it.
TEST_F(EncoderTest, FeaturesTheContainersDoNotHaveAreUnsupported)
{
    const Reference<IWICBitmapEncoder> encoder = MakeEncoder(GUID_ContainerFormatPng, Stream());
    const Reference<IWICPalette> palette = MakePalette({0xFF000000u, 0xFFFFFFFFu});
    EXPECT_EQ(encoder->SetPalette(palette.get()), WINCODEC_ERR_UNSUPPORTEDOPERATION);
    EXPECT_EQ(encoder->SetColorContexts(0, nullptr), WINCODEC_ERR_UNSUPPORTEDOPERATION);
    EXPECT_EQ(encoder->SetThumbnail(nullptr), WINCODEC_ERR_UNSUPPORTEDOPERATION);
    EXPECT_EQ(encoder->SetPreview(nullptr), WINCODEC_ERR_UNSUPPORTEDOPERATION);
    Reference<IWICMetadataQueryWriter> writer;
    EXPECT_EQ(encoder->GetMetadataQueryWriter(writer.Receive()), WINCODEC_ERR_UNSUPPORTEDOPERATION);
    Reference<IWICBitmapEncoderInfo> info;
    EXPECT_EQ(encoder->GetEncoderInfo(info.Receive()), E_NOTIMPL);
    EXPECT_FALSE(info);
    const Reference<IWICBitmapEncoder> gif = MakeEncoder(GUID_ContainerFormatGif, Stream());
    EXPECT_EQ(gif->SetPalette(palette.get()), S_OK);
}

// Commit tells two situations apart: no frame at all gives WINCODEC_ERR_FRAMEMISSING, while an
// open frame gives WINCODEC_ERR_WRONGSTATE. Releasing an uncommitted frame takes the encoder from
// the second back to the first, so an abandoned frame must not count as written.
TEST_F(EncoderTest, CommitNeedsACommittedFrame)
{
    const Reference<IWICBitmapEncoder> encoder = MakeEncoder(GUID_ContainerFormatBmp, Stream());
    EXPECT_EQ(encoder->Commit(), WINCODEC_ERR_FRAMEMISSING);
    Reference<IWICBitmapFrameEncode> frame;
    ASSERT_EQ(encoder->CreateNewFrame(frame.Receive(), nullptr), S_OK);
    // A frame under way must be committed first; a second one cannot be begun meanwhile.
    EXPECT_EQ(encoder->Commit(), WINCODEC_ERR_WRONGSTATE);
    Reference<IWICBitmapFrameEncode> second;
    EXPECT_EQ(encoder->CreateNewFrame(second.Receive(), nullptr), WINCODEC_ERR_WRONGSTATE);
    // Giving the frame up leaves the encoder without frames.
    frame = Reference<IWICBitmapFrameEncode>();
    EXPECT_EQ(encoder->Commit(), WINCODEC_ERR_FRAMEMISSING);
}

// Writes one complete frame to each container and then asks for another. The refusal has to come
// from CreateNewFrame itself and must not spoil the first frame, because the encoder's Commit is
// still expected to succeed afterwards.
TEST_F(EncoderTest, SingleFrameContainersTakeOneFrame)
{
    for (const Container& container : containers) {
        std::vector<BYTE> buffer(1 << 16);
        const Reference<IWICStream> stream = MemoryStream(buffer);
        const Reference<IWICBitmapEncoder> encoder = MakeEncoder(container.guid, stream.get());
        // WriteSource is called without SetSize or SetPixelFormat, so the frame must take both
        // from the bitmap. An indexed source also makes the JPEG frame convert, since that
        // container has no indexed format.
        const Pixels pixels = Pattern(2, 2, GUID_WICPixelFormat8bppIndexed);
        const Reference<IWICBitmap> bitmap = MakeBitmap(pixels, {0xFF000000u, 0xFFFFFFFFu});
        for (int index = 0; index < 2; ++index) {
            Reference<IWICBitmapFrameEncode> frame;
            const HRESULT hr = encoder->CreateNewFrame(frame.Receive(), nullptr);
            // Index 1 is the second frame. Leaving the loop here goes on to the encoder's Commit
            // with one frame written; GIF and TIFF arrive there with two.
            if (index == 1 && !container.multipleFrames) {
                EXPECT_EQ(hr, WINCODEC_ERR_UNSUPPORTEDOPERATION) << container.name;
                break;
            }
            ASSERT_EQ(hr, S_OK) << container.name;
            ASSERT_EQ(frame->Initialize(nullptr), S_OK);
            ASSERT_EQ(frame->WriteSource(bitmap.get(), nullptr), S_OK) << container.name;
            ASSERT_EQ(frame->Commit(), S_OK) << container.name;
        }
        EXPECT_EQ(encoder->Commit(), S_OK) << container.name;
        // A successful Commit is final: neither another Commit nor a new frame is accepted, even
        // for containers that hold several frames.
        EXPECT_EQ(encoder->Commit(), WINCODEC_ERR_WRONGSTATE) << container.name;
        Reference<IWICBitmapFrameEncode> late;
        EXPECT_EQ(encoder->CreateNewFrame(late.Receive(), nullptr), WINCODEC_ERR_WRONGSTATE) << container.name;
    }
}

TEST_F(EncoderTest, FrameMethodsBeforeInitializeFailAsNotInitialized)
{
    const Reference<IWICBitmapEncoder> encoder = MakeEncoder(GUID_ContainerFormatBmp, Stream());
    Reference<IWICBitmapFrameEncode> frame;
    ASSERT_EQ(encoder->CreateNewFrame(frame.Receive(), nullptr), S_OK);
    GUID format = GUID_WICPixelFormat24bppBGR;
    // The arguments describe a valid 1 x 1 line with room to spare, so the missing Initialize is
    // the only reason left for a refusal.
    BYTE pixels[12] = {};
    EXPECT_EQ(frame->SetSize(1, 1), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(frame->SetResolution(96, 96), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(frame->SetPixelFormat(&format), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(frame->WritePixels(1, 12, 12, pixels), WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(frame->Commit(), WINCODEC_ERR_NOTINITIALIZED);
    ASSERT_EQ(frame->Initialize(nullptr), S_OK);
    EXPECT_EQ(frame->Initialize(nullptr), WINCODEC_ERR_WRONGSTATE);
}

// Follows one 4 x 2 frame through three stages: settings may change before the first line, are
// locked after it, and after Commit nothing more is accepted.
TEST_F(EncoderTest, FrameSettingsAreCheckedAndFixedOnceLinesAreWritten)
{
    const Ready ready = ReadyFrame();
    // A refused value must not disturb the 4 x 2 size set earlier; the 12-byte lines written below
    // still rely on it.
    EXPECT_EQ(ready.frame->SetSize(0, 2), E_INVALIDARG);
    EXPECT_EQ(ready.frame->SetResolution(0.0, 96.0), E_INVALIDARG);
    // NaN compares false with everything, so a plain "less than or equal to zero" test would let
    // it through.
    EXPECT_EQ(ready.frame->SetResolution(96.0, std::nan("")), E_INVALIDARG);
    EXPECT_EQ(ready.frame->SetPixelFormat(nullptr), E_INVALIDARG);
    EXPECT_EQ(ready.frame->SetColorContexts(0, nullptr), WINCODEC_ERR_UNSUPPORTEDOPERATION);
    EXPECT_EQ(ready.frame->SetThumbnail(nullptr), WINCODEC_ERR_UNSUPPORTEDOPERATION);
    BYTE line[12] = {};
    ASSERT_EQ(ready.frame->WritePixels(1, 12, 12, line), S_OK);
    GUID format = GUID_WICPixelFormat8bppGray;
    EXPECT_EQ(ready.frame->SetSize(4, 4), WINCODEC_ERR_WRONGSTATE);
    EXPECT_EQ(ready.frame->SetPixelFormat(&format), WINCODEC_ERR_WRONGSTATE);
    EXPECT_EQ(ready.frame->SetResolution(72, 72), WINCODEC_ERR_WRONGSTATE);
    // The frame still needs its second line.
    EXPECT_EQ(ready.frame->Commit(), WINCODEC_ERR_WRONGSTATE);
    // The early Commit failed without closing the frame, so the missing line can still be added.
    ASSERT_EQ(ready.frame->WritePixels(1, 12, 12, line), S_OK);
    ASSERT_EQ(ready.frame->Commit(), S_OK);
    EXPECT_EQ(ready.frame->Commit(), WINCODEC_ERR_WRONGSTATE);
    EXPECT_EQ(ready.frame->WritePixels(1, 12, 12, line), WINCODEC_ERR_WRONGSTATE);
}

// The bytes needed are (count - 1) * stride + line length, because nothing after the last line's
// pixels is read. For two lines at stride 16 that is 16 + 12 = 28, so 27 is refused and 28
// accepted.
TEST_F(EncoderTest, WritePixelsNeverReadsPastTheBuffer)
{
    const Ready ready = ReadyFrame();
    std::vector<BYTE> lines(100);
    struct Case {
        UINT count;
        UINT stride;
        UINT size;
        HRESULT hr;
    };
    // A 4-pixel 24bppBGR line is 12 bytes.
    const Case cases[] = {
        {1, 11, 12, E_INVALIDARG},                        // stride shorter than a line
        {1, 12, 11, E_INVALIDARG},                        // buffer shorter than a line
        {2, 16, 27, E_INVALIDARG},                        // the second line would be read past the end
        {3, 12, 36, WINCODEC_ERR_CODECTOOMANYSCANLINES},  // more lines than the frame has
        {2, 16, 28, S_OK},                                // the last line need not be padded
    };
    // All cases share one frame, so their order matters. The refused calls must consume no lines,
    // or the last case would not find room for its two; it has to stay last because it fills the
    // frame.
    for (const Case& c : cases)
        EXPECT_EQ(ready.frame->WritePixels(c.count, c.stride, c.size, lines.data()), c.hr) << c.count << " " << c.stride << " " << c.size;
    // The frame is already full, yet the answer is E_INVALIDARG, so the null pointer is noticed
    // before the count of remaining lines.
    EXPECT_EQ(ready.frame->WritePixels(1, 12, 12, nullptr), E_INVALIDARG);
}

TEST_F(EncoderTest, WritePixelsNeedsSizeAndFormat)
{
    const Reference<IWICBitmapEncoder> encoder = MakeEncoder(GUID_ContainerFormatBmp, Stream());
    Reference<IWICBitmapFrameEncode> frame;
    ASSERT_EQ(encoder->CreateNewFrame(frame.Receive(), nullptr), S_OK);
    ASSERT_EQ(frame->Initialize(nullptr), S_OK);
    BYTE line[4] = {};
    // Neither size nor format is set here; the second attempt has the size and still lacks the
    // format. Both are needed to work out how long a line is.
    EXPECT_EQ(frame->WritePixels(1, 4, 4, line), WINCODEC_ERR_WRONGSTATE);
    ASSERT_EQ(frame->SetSize(1, 1), S_OK);
    EXPECT_EQ(frame->WritePixels(1, 4, 4, line), WINCODEC_ERR_WRONGSTATE);
}

// One negotiation: the format a caller asks for and the one the frame must put in its place. All
// GUIDs are references to constants.
struct FormatAnswer {
    const GUID& container;
    const GUID& requested;
    const GUID& answered;
    const char* what;
};

// The frames are initialised without options, which is what the two BMP alpha rows depend on.
// Where no exact match exists, the answer leans towards losing nothing the container can hold:
// 2bpp indices widen to 4bpp in BMP, and float colour becomes 16 bits per channel in PNG.
const FormatAnswer formatAnswers[] = {
    {GUID_ContainerFormatBmp, GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat24bppBGR, "BMP keeps 24bppBGR"},
    {GUID_ContainerFormatBmp, GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat32bppBGR, "BMP drops alpha without V5"},
    {GUID_ContainerFormatBmp, GUID_WICPixelFormat32bppBGRA, GUID_WICPixelFormat32bppBGR, "BMP drops alpha without V5"},
    {GUID_ContainerFormatBmp, GUID_WICPixelFormat2bppIndexed, GUID_WICPixelFormat4bppIndexed, "BMP widens 2bpp indices"},
    {GUID_ContainerFormatBmp, GUID_WICPixelFormat16bppBGR565, GUID_WICPixelFormat16bppBGR565, "BMP keeps 565"},
    {GUID_ContainerFormatBmp, GUID_WICPixelFormatDontCare, GUID_WICPixelFormat32bppBGR, "BMP's default"},
    {GUID_ContainerFormatPng, GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat32bppBGRA, "PNG stores straight alpha"},
    {GUID_ContainerFormatPng, GUID_WICPixelFormat32bppBGR, GUID_WICPixelFormat24bppBGR, "PNG drops the filler"},
    {GUID_ContainerFormatPng, GUID_WICPixelFormat32bppRGBA, GUID_WICPixelFormat32bppBGRA, "PNG colour with alpha"},
    {GUID_ContainerFormatPng, GUID_WICPixelFormat128bppRGBAFloat, GUID_WICPixelFormat64bppRGBA, "PNG keeps precision"},
    {GUID_ContainerFormatPng, GUID_WICPixelFormat16bppBGR565, GUID_WICPixelFormat24bppBGR, "PNG widens 565"},
    {GUID_ContainerFormatPng, GUID_WICPixelFormat2bppIndexed, GUID_WICPixelFormat2bppIndexed, "PNG keeps 2bpp indices"},
    {GUID_ContainerFormatPng, GUID_WICPixelFormat16bppGray, GUID_WICPixelFormat16bppGray, "PNG keeps 16-bit gray"},
    {GUID_ContainerFormatPng, GUID_WICPixelFormat8bppAlpha, GUID_WICPixelFormat32bppBGRA, "PNG keeps alpha"},
    {GUID_ContainerFormatJpeg, GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat24bppBGR, "JPEG has no alpha"},
    {GUID_ContainerFormatJpeg, GUID_WICPixelFormat16bppGray, GUID_WICPixelFormat8bppGray, "JPEG gray is 8-bit"},
    {GUID_ContainerFormatJpeg, GUID_WICPixelFormatBlackWhite, GUID_WICPixelFormat8bppGray, "JPEG widens bilevel"},
    {GUID_ContainerFormatJpeg, GUID_WICPixelFormat8bppIndexed, GUID_WICPixelFormat24bppBGR, "JPEG expands indices"},
    {GUID_ContainerFormatJpeg, GUID_WICPixelFormat64bppCMYK, GUID_WICPixelFormat32bppCMYK, "JPEG keeps CMYK"},
};

TEST_F(EncoderTest, SetPixelFormatAnswersTheNearestFormatTheContainerWrites)
{
    for (const FormatAnswer& answer : formatAnswers) {
        // No line is written in this test, so a tiny buffer is enough.
        std::vector<BYTE> buffer(64);
        const Reference<IWICStream> stream = MemoryStream(buffer);
        const Reference<IWICBitmapEncoder> encoder = MakeEncoder(answer.container, stream.get());
        Reference<IWICBitmapFrameEncode> frame;
        ASSERT_EQ(encoder->CreateNewFrame(frame.Receive(), nullptr), S_OK);
        ASSERT_EQ(frame->Initialize(nullptr), S_OK);
        // SetPixelFormat reads the request from this variable and writes its answer back, so it
        // needs a copy of the table's constant.
        GUID format = answer.requested;
        // A substitution is still S_OK; a caller learns of it only by comparing the GUID
        // afterwards.
        EXPECT_EQ(frame->SetPixelFormat(&format), S_OK);
        EXPECT_EQ(format, answer.answered) << answer.what;
    }
}

TEST_F(EncoderTest, TheV5OptionLetsBmpKeepAlpha)
{
    const Reference<IWICBitmapEncoder> encoder = MakeEncoder(GUID_ContainerFormatBmp, Stream());
    Reference<IWICBitmapFrameEncode> frame;
    Reference<IPropertyBag2> bag;
    // The option bag comes from CreateNewFrame and is read by the frame's Initialize, so options
    // have to be written between those two calls.
    ASSERT_EQ(encoder->CreateNewFrame(frame.Receive(), bag.Receive()), S_OK);
    EncodeOption option = BoolOption(L"EnableV5Header32bppBGRA", true);
    PROPBAG2 key{};
    // The key only points at the name, so option has to stay alive until Write returns.
    key.pstrName = option.name.data();
    ASSERT_EQ(bag->Write(1, &key, &option.value), S_OK);
    ASSERT_EQ(frame->Initialize(bag.get()), S_OK);
    GUID format = GUID_WICPixelFormat32bppPBGRA;
    ASSERT_EQ(frame->SetPixelFormat(&format), S_OK);
    // Without the option the same request is answered with 32bppBGR. Premultiplied alpha is still
    // turned into straight alpha.
    EXPECT_EQ(format, GUID_WICPixelFormat32bppBGRA);
}

TEST_F(EncoderTest, AnIndexedFrameNeedsAPalette)
{
    const Reference<IWICBitmapEncoder> encoder = MakeEncoder(GUID_ContainerFormatPng, Stream());
    Reference<IWICBitmapFrameEncode> frame;
    ASSERT_EQ(encoder->CreateNewFrame(frame.Receive(), nullptr), S_OK);
    ASSERT_EQ(frame->Initialize(nullptr), S_OK);
    ASSERT_EQ(frame->SetSize(8, 1), S_OK);
    GUID format = GUID_WICPixelFormat1bppIndexed;
    ASSERT_EQ(frame->SetPixelFormat(&format), S_OK);
    // Eight pixels at 1 bit each fill one byte; the other three are stride padding.
    BYTE line[4] = {0xA5};
    ASSERT_EQ(frame->WritePixels(1, 4, 4, line), S_OK);
    // The missing palette is reported at Commit and not when lines are written. The failure leaves
    // the frame open, and unlike size and format the palette may still be set after the lines.
    EXPECT_EQ(frame->Commit(), WINCODEC_ERR_PALETTEUNAVAILABLE);
    EXPECT_EQ(frame->SetPalette(nullptr), E_INVALIDARG);
    const Reference<IWICPalette> palette = MakePalette({0xFF000000u, 0xFFFFFFFFu});
    ASSERT_EQ(frame->SetPalette(palette.get()), S_OK);
    EXPECT_EQ(frame->Commit(), S_OK);
    EXPECT_EQ(encoder->Commit(), S_OK);
}

// The cache option may change how the encoder buffers its work but not what it writes, so the
// three files must match byte for byte.
TEST_F(EncoderTest, CacheOptionsWriteTheSameBytes)
{
    const Pixels pixels = Pattern(9, 5, GUID_WICPixelFormat24bppBGR);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    std::vector<std::vector<BYTE>> outputs;
    for (const auto option : {WICBitmapEncoderCacheInMemory, WICBitmapEncoderCacheTempFile, WICBitmapEncoderNoCache}) {
        std::vector<BYTE> buffer(4096);
        const Reference<IWICStream> stream = MemoryStream(buffer);
        Reference<IWICBitmapEncoder> encoder;
        ASSERT_EQ(Factory()->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Receive()), S_OK);
        ASSERT_EQ(encoder->Initialize(stream.get(), option), S_OK);
        Reference<IWICBitmapFrameEncode> frame;
        ASSERT_EQ(encoder->CreateNewFrame(frame.Receive(), nullptr), S_OK);
        ASSERT_EQ(frame->Initialize(nullptr), S_OK);
        ASSERT_EQ(frame->WriteSource(bitmap.get(), nullptr), S_OK);
        ASSERT_EQ(frame->Commit(), S_OK);
        ASSERT_EQ(encoder->Commit(), S_OK);
        // Cuts the buffer down to what was written, so that file lengths are compared as well.
        // This has to follow the encoder's Commit, when the output is complete.
        buffer.resize(Position(stream.get()));
        outputs.push_back(buffer);
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_EQ(outputs[0], outputs[2]);
}

TEST_F(EncoderTest, TheEncoderWritesAtTheStreamsPosition)
{
    // Moves the stream to offset 2 before the encoder receives it; the final position must include
    // these two bytes.
    ASSERT_EQ(Stream()->Write("ab", 2, nullptr), S_OK);
    const Pixels pixels = Pattern(3, 3, GUID_WICPixelFormat24bppBGR);
    const Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    const Reference<IWICBitmapEncoder> encoder = MakeEncoder(GUID_ContainerFormatBmp, Stream());
    Reference<IWICBitmapFrameEncode> frame;
    ASSERT_EQ(encoder->CreateNewFrame(frame.Receive(), nullptr), S_OK);
    ASSERT_EQ(frame->Initialize(nullptr), S_OK);
    ASSERT_EQ(frame->WriteSource(bitmap.get(), nullptr), S_OK);
    ASSERT_EQ(frame->Commit(), S_OK);
    ASSERT_EQ(encoder->Commit(), S_OK);
    // 14 + 40 header bytes and three rows of 12 bytes (9 padded to 12).
    EXPECT_EQ(Position(Stream()), 2u + 54u + 36u);
}

} // namespace
} // namespace EncodeTesting
