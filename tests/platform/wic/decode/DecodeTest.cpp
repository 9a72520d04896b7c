#include "DecodeTest.h"

#include <wic/formats/PixelFormatTable.h>

#include <objbase.h>
#include <oleauto.h>

namespace DecodeTesting {
namespace {

const StandIn::Wic::PixelFormatDescription& Describe(REFWICPixelFormatGUID format)
{
    const StandIn::Wic::PixelFormatDescription* description = StandIn::Wic::FindPixelFormatDescription(format);
    EXPECT_NE(description, nullptr);
    return *description;
}

} // namespace

UINT RowBytes(REFWICPixelFormatGUID format, UINT width)
{
    return static_cast<UINT>(StandIn::Wic::RowBytes(Describe(format), width));
}

UINT DefaultStride(REFWICPixelFormatGUID format, UINT width)
{
    return static_cast<UINT>(StandIn::Wic::DefaultStride(Describe(format), width));
}

Pixels Pattern(UINT width, UINT height, REFWICPixelFormatGUID format)
{
    const UINT stride = DefaultStride(format, width);
    const UINT rowBytes = RowBytes(format, width);
    Pixels pixels{width, height, format, stride, std::vector<BYTE>(std::size_t{stride} * height)};
    // The bits past the last pixel of a row stay clear: containers do not keep them.
    const UINT usedBits = (width * Describe(format).bitsPerPixel) % 8;
    const BYTE lastByteMask = usedBits == 0 ? 0xff : static_cast<BYTE>(0xff << (8 - usedBits));
    for (UINT y = 0; y < height; ++y) {
        for (UINT i = 0; i < rowBytes; ++i)
            pixels.bytes[std::size_t{y} * stride + i] = static_cast<BYTE>(i * 37 + y * 101 + (i * y) % 7 + 3);
        pixels.bytes[std::size_t{y} * stride + rowBytes - 1] &= lastByteMask;
    }
    return pixels;
}

Pixels ReadPixels(IWICBitmapSource* source)
{
    Pixels pixels;
    EXPECT_EQ(source->GetSize(&pixels.width, &pixels.height), S_OK);
    EXPECT_EQ(source->GetPixelFormat(&pixels.format), S_OK);
    if (pixels.width == 0 || StandIn::Wic::FindPixelFormatDescription(pixels.format) == nullptr)
        return {};
    pixels.stride = DefaultStride(pixels.format, pixels.width);
    pixels.bytes.assign(std::size_t{pixels.stride} * pixels.height, 0);
    EXPECT_EQ(source->CopyPixels(nullptr, pixels.stride, static_cast<UINT>(pixels.bytes.size()), pixels.bytes.data()), S_OK);
    return pixels;
}

std::vector<BYTE> Row(const Pixels& pixels, UINT y)
{
    const auto begin = pixels.bytes.begin() + static_cast<std::ptrdiff_t>(std::size_t{y} * pixels.stride);
    return {begin, begin + RowBytes(pixels.format, pixels.width)};
}

ULONGLONG Position(IStream* stream)
{
    LARGE_INTEGER none{};
    ULARGE_INTEGER position{};
    EXPECT_EQ(stream->Seek(none, STREAM_SEEK_CUR, &position), S_OK);
    return position.QuadPart;
}

void DecodeTest::SetUp()
{
    ASSERT_EQ(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                               reinterpret_cast<void**>(m_factory.Receive())),
              S_OK);
}

void DecodeTest::TearDown() { m_factory = Reference<IWICImagingFactory>(); }

Reference<IWICStream> DecodeTest::MemoryStream(std::vector<BYTE>& bytes)
{
    const Reference<IWICStream> stream = Create(&IWICImagingFactory::CreateStream);
    EXPECT_EQ(stream->InitializeFromMemory(bytes.data(), static_cast<DWORD>(bytes.size())), S_OK);
    return stream;
}

Reference<IWICBitmapDecoder> DecodeTest::DecodeStream(IStream* stream, HRESULT expected)
{
    Reference<IWICBitmapDecoder> decoder;
    EXPECT_EQ(Factory()->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, decoder.Receive()),
              expected);
    return decoder;
}

Reference<IWICBitmapDecoder> DecodeTest::Decode(std::vector<BYTE> bytes, HRESULT expected)
{
    const Reference<IWICStream> stream = MemoryStream(bytes);
    return DecodeStream(stream.get(), expected);
}

Reference<IWICBitmapFrameDecode> DecodeTest::Frame(IWICBitmapDecoder* decoder, UINT index)
{
    Reference<IWICBitmapFrameDecode> frame;
    EXPECT_EQ(decoder->GetFrame(index, frame.Receive()), S_OK);
    return frame;
}

Pixels DecodeTest::DecodePixels(std::vector<BYTE> bytes)
{
    const Reference<IWICBitmapDecoder> decoder = Decode(std::move(bytes));
    if (!decoder)
        return {};
    const Reference<IWICBitmapFrameDecode> frame = Frame(decoder.get());
    return frame ? ReadPixels(frame.get()) : Pixels{};
}

std::vector<WICColor> DecodeTest::DecodePalette(std::vector<BYTE> bytes)
{
    const Reference<IWICBitmapDecoder> decoder = Decode(std::move(bytes));
    if (!decoder)
        return {};
    const Reference<IWICBitmapFrameDecode> frame = Frame(decoder.get());
    return frame ? PaletteOf(frame.get()) : std::vector<WICColor>{};
}

Reference<IWICBitmap> DecodeTest::MakeBitmap(const Pixels& pixels)
{
    Reference<IWICBitmap> bitmap;
    std::vector<BYTE> copy = pixels.bytes;
    EXPECT_EQ(Factory()->CreateBitmapFromMemory(pixels.width, pixels.height, pixels.format, pixels.stride,
                                                static_cast<UINT>(copy.size()), copy.data(), bitmap.Receive()),
              S_OK);
    return bitmap;
}

Reference<IWICPalette> DecodeTest::MakePalette(std::vector<WICColor> colours)
{
    const Reference<IWICPalette> palette = Create(&IWICImagingFactory::CreatePalette);
    EXPECT_EQ(palette->InitializeCustom(colours.data(), static_cast<UINT>(colours.size())), S_OK);
    return palette;
}

std::vector<WICColor> DecodeTest::ColoursOf(IWICPalette* palette)
{
    UINT count = 0;
    EXPECT_EQ(palette->GetColorCount(&count), S_OK);
    std::vector<WICColor> colours(count);
    UINT actual = 0;
    if (count != 0) {
        EXPECT_EQ(palette->GetColors(count, colours.data(), &actual), S_OK);
    }
    colours.resize(actual);
    return colours;
}

std::vector<WICColor> DecodeTest::PaletteOf(IWICBitmapSource* source)
{
    const Reference<IWICPalette> palette = Create(&IWICImagingFactory::CreatePalette);
    if (FAILED(source->CopyPalette(palette.get())))
        return {};
    return ColoursOf(palette.get());
}

EncodeOption BoolOption(const wchar_t* name, bool value)
{
    EncodeOption option{name, {}};
    VariantInit(&option.value);
    option.value.vt = VT_BOOL;
    option.value.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return option;
}

std::vector<BYTE> DecodeTest::Encode(REFGUID container, IWICBitmapSource* source, const std::vector<EncodeOption>& options,
                                     GUID* written)
{
    std::vector<BYTE> buffer(1 << 20);
    const Reference<IWICStream> stream = MemoryStream(buffer);
    Reference<IWICBitmapEncoder> encoder;
    Reference<IWICBitmapFrameEncode> frame;
    Reference<IPropertyBag2> bag;
    UINT width = 0;
    UINT height = 0;
    GUID format{};
    EXPECT_EQ(source->GetSize(&width, &height), S_OK);
    EXPECT_EQ(source->GetPixelFormat(&format), S_OK);
    EXPECT_EQ(Factory()->CreateEncoder(container, nullptr, encoder.Receive()), S_OK);
    if (!encoder)
        return {};
    EXPECT_EQ(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache), S_OK);
    EXPECT_EQ(encoder->CreateNewFrame(frame.Receive(), bag.Receive()), S_OK);
    if (!frame)
        return {};
    for (const EncodeOption& option : options) {
        PROPBAG2 key{};
        key.vt = option.value.vt;
        key.pstrName = const_cast<LPOLESTR>(option.name);
        VARIANT value = option.value;
        EXPECT_EQ(bag->Write(1, &key, &value), S_OK);
    }
    EXPECT_EQ(frame->Initialize(bag.get()), S_OK);
    EXPECT_EQ(frame->SetSize(width, height), S_OK);
    EXPECT_EQ(frame->SetPixelFormat(&format), S_OK);
    if (written != nullptr)
        *written = format;
    EXPECT_EQ(frame->WriteSource(source, nullptr), S_OK);
    EXPECT_EQ(frame->Commit(), S_OK);
    EXPECT_EQ(encoder->Commit(), S_OK);
    buffer.resize(static_cast<std::size_t>(Position(stream.get())));
    return buffer;
}

Reference<IWICFormatConverter> DecodeTest::Convert(IWICBitmapSource* source, REFWICPixelFormatGUID format,
                                                   IWICPalette* palette, WICBitmapPaletteType paletteType)
{
    const Reference<IWICFormatConverter> converter = MakeConverter();
    EXPECT_EQ(converter->Initialize(source, format, WICBitmapDitherTypeNone, palette, 0.0, paletteType), S_OK);
    return converter;
}

} // namespace DecodeTesting
