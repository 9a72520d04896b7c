/*
 * Makes test images, decodes byte vectors and reads any bitmap source back into a plain buffer for
 * comparison. Bytes go through a memory stream to a decoder, then to a frame, and ReadPixels or
 * PaletteOf takes the result out. Row sizes and strides come from the library's own pixel format
 * table, so the buffers follow the same layout as the code under test.
 */
#include "DecodeTest.h"

#include <wic/formats/PixelFormatTable.h>

namespace DecodeTesting {
namespace {

// The format must be in the table, because the result is a reference; ReadPixels looks the format
// up itself before it gets here.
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

// Fills each row with bytes that depend on both column and row, so shifted or swapped data shows.
// Byte 2 of row 1 is 74 + 101 + 2 + 3 = 180. The width must be at least 1, as the last byte of
// each row is masked.
Pixels Pattern(UINT width, UINT height, REFWICPixelFormatGUID format)
{
    const UINT stride = DefaultStride(format, width);
    const UINT rowBytes = RowBytes(format, width);
    Pixels pixels{width, height, format, stride, std::vector<BYTE>(std::size_t{stride} * height)};
    // The bits past the last pixel of a row stay clear: containers do not keep them.
    const UINT usedBits = (width * Describe(format).bitsPerPixel) % 8;
    // Thirteen 1-bit pixels use 5 bits of the last byte, which gives the mask 0xf8. Pixels are
    // packed from the top bit down.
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
    // Zero padding matches what Pattern leaves past each row, so whole buffers can be compared and
    // not just rows.
    pixels.bytes.assign(std::size_t{pixels.stride} * pixels.height, 0);
    EXPECT_EQ(source->CopyPixels(nullptr, pixels.stride, static_cast<UINT>(pixels.bytes.size()), pixels.bytes.data()), S_OK);
    return pixels;
}

// Leaves out the stride padding: three 24-bit pixels give 9 bytes, however long the stored row is.
std::vector<BYTE> Row(const Pixels& pixels, UINT y)
{
    const auto begin = pixels.bytes.begin() + static_cast<std::ptrdiff_t>(std::size_t{y} * pixels.stride);
    return {begin, begin + RowBytes(pixels.format, pixels.width)};
}

// The result code is checked here, but the decoder is returned either way, so callers expecting a
// failure can also test that it is empty.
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
    // Decode has already recorded the failure; the empty result lets the caller's comparisons fail
    // without touching a null decoder.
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

std::vector<WICColor> DecodeTest::PaletteOf(IWICBitmapSource* source)
{
    const Reference<IWICPalette> palette = Create(&IWICImagingFactory::CreatePalette);
    // A source without a palette gives an empty list and no test failure, so the caller's
    // comparison decides.
    if (FAILED(source->CopyPalette(palette.get())))
        return {};
    return ColoursOf(palette.get());
}

Reference<IWICFormatConverter> DecodeTest::Convert(IWICBitmapSource* source, REFWICPixelFormatGUID format,
                                                   IWICPalette* palette, WICBitmapPaletteType paletteType)
{
    const Reference<IWICFormatConverter> converter = MakeConverter();
    // Dithering is off and the alpha threshold is zero, so each pixel's result depends on that
    // pixel and the palette alone.
    EXPECT_EQ(converter->Initialize(source, format, WICBitmapDitherTypeNone, palette, 0.0, paletteType), S_OK);
    return converter;
}

} // namespace DecodeTesting
