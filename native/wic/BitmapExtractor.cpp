#include "BitmapExtractor.h"

#include "BitmapEncoder.h"
#include "BitmapFrameEncode.h"
#include "BitmapFrameEncodeOptionsFactory.h"
#include "PixelFormatInfo.h"
#include "Stream.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <stdexcept>

namespace Implementation::WIC {

namespace {

// The most one container writes for a bitmap. A written pixel has at most
// min(widestBits, max(widening x the source's bits, fewestBits)) bits; the image is padded to whole
// blocks of blockSide pixels a side, each row to rowAlignment bytes, and a row carries rowOverhead
// bytes more; compression makes that at most growthNumerator / growthDenominator times larger; and
// headerBytes covers what the file holds besides its rows. Every option value of the container is
// covered, so the options need not be read.
struct ContainerBound {
    const GUID& container;
    std::uint64_t widening;
    std::uint64_t fewestBits;
    std::uint64_t widestBits;
    std::uint64_t blockSide;
    std::uint64_t rowAlignment;
    std::uint64_t rowOverhead;
    std::uint64_t growthNumerator;
    std::uint64_t growthDenominator;
    std::uint64_t headerBytes;
};

constexpr std::uint64_t KiB = 1024;

const ContainerBound ContainerBounds[] = {
    // BMP: uncompressed rows padded to four bytes; nothing widens more than 8bppAlpha to 32bppBGR.
    {GUID_ContainerFormatBmp, 4, 0, 32, 1, 4, 0, 1, 1, 2 * KiB},
    // PNG: up to 64 bits a pixel (8bppAlpha widens four times, to 32bppBGRA), a filter byte a row
    // and, interlaced, fewer than four bytes a row in all; deflate's stored blocks and the IDAT
    // chunks add well under one per cent.
    {GUID_ContainerFormatPng, 4, 0, 64, 1, 1, 4, 101, 100, 4 * KiB},
    // JPEG: gray, BGR (24 bits, for every indexed source too) or CMYK, in blocks of up to 16 x 16;
    // libjpeg-turbo bounds its output at two bytes a sample.
    {GUID_ContainerFormatJpeg, 1, 24, 32, 16, 1, 0, 2, 1, 4 * KiB},
    // GIF: one byte a pixel to LZW, each of whose codes stands for one pixel or more; a code reaches
    // 12 bits only after some 1,800 narrower ones since the last clear, so a pixel averages under
    // 11.3 bits, and with a length byte every 255 that stays under 1.5 bytes.
    {GUID_ContainerFormatGif, 1, 8, 8, 1, 1, 0, 3, 2, 4 * KiB},
    // TIFF: 32bppRGBE widens three times, to three floats, and formats of a byte or less at most to
    // 32bppBGRA; LZW as GIF's, deflate and PackBits grow less, and CCITT's codes take at most seven
    // bits a pixel of a bilevel row, far under the 32 counted for it; each row may be a strip of its
    // own, with an offset, a count and LZW's clear and end codes or CCITT's end of line.
    {GUID_ContainerFormatTiff, 3, 32, 128, 1, 1, 16, 3, 2, 8 * KiB},
    // JPEG XR: 16 x 16 macroblocks; indexed and other formats jxrlib lacks become 32bppBGRA, the rest
    // at most double; jxrlib publishes no bound, so twice the padded pixels, the margin that every
    // container has always had.
    {GUID_ContainerFormatWmp, 2, 32, 144, 16, 1, 0, 2, 1, 16 * KiB},
};

// Products and sums that stop at the largest buffer rather than wrap.
std::uint64_t Capped(std::uint64_t value)
{
    return std::min(value, BitmapExtractor::MaximumBufferSize);
}

std::uint64_t CappedProduct(std::uint64_t a, std::uint64_t b)
{
    return a != 0 && b > BitmapExtractor::MaximumBufferSize / a ? BitmapExtractor::MaximumBufferSize : Capped(a * b);
}

std::uint64_t PaddedTo(std::uint64_t value, std::uint64_t multiple)
{
    return (value + multiple - 1) / multiple * multiple;
}

std::uint64_t OutputBound(const ContainerBound& bound, UINT width, UINT height, UINT bitsPerPixel)
{
    const std::uint64_t writtenBits =
        std::min(bound.widestBits, std::max(bound.widening * bitsPerPixel, bound.fewestBits));
    const std::uint64_t columns = PaddedTo(width, bound.blockSide);
    const std::uint64_t rows = PaddedTo(height, bound.blockSide);
    const std::uint64_t rowBytes = PaddedTo((columns * writtenBits + 7) / 8, bound.rowAlignment) + bound.rowOverhead;
    const std::uint64_t uncompressed = CappedProduct(rowBytes, rows);
    const std::uint64_t compressed =
        (uncompressed * bound.growthNumerator + bound.growthDenominator - 1) / bound.growthDenominator;
    return Capped(compressed + bound.headerBytes);
}

} // namespace

BitmapExtractor::BitmapExtractor(const BitmapFrameEncodeOptionData& frameEncodeOptions, const GUID& encoderFormat,
                                 const ImagingFactory& factory)
    : m_frameEncodeOptions(frameEncodeOptions), m_encoderFormat(encoderFormat), m_factory(factory)
{
}

std::uint64_t BitmapExtractor::PerformOperation(Bitmap& bitmap)
{
    AllocateBufferSpace(bitmap);
    return EncodeAndExtract(bitmap);
}

std::uint64_t BitmapExtractor::EncodeBufferSize(UINT width, UINT height, UINT bytesPerPixel) noexcept
{
    const std::uint64_t pixels = std::uint64_t{width} * height;
    // The most pixels whose doubled bytes and the headroom still fit; more would only be capped.
    const std::uint64_t largestPixelCount =
        (MaximumBufferSize - ContainerHeadroom) / 2 / std::max<std::uint64_t>(bytesPerPixel, 1);
    if (pixels > largestPixelCount)
        return MaximumBufferSize;
    return pixels * bytesPerPixel * 2 + ContainerHeadroom;
}

std::uint64_t BitmapExtractor::ContainerOutputBound(const GUID& container, UINT width, UINT height,
                                                    UINT bitsPerPixel) noexcept
{
    const auto found = std::find_if(std::begin(ContainerBounds), std::end(ContainerBounds),
                                    [&](const ContainerBound& row) { return row.container == container; });
    return found != std::end(ContainerBounds) ? OutputBound(*found, width, height, bitsPerPixel) : 0;
}

// Twice the raw pixels is kept as the least, which every container's small files have relied on.
void BitmapExtractor::AllocateBufferSpace(Bitmap& bitmap)
{
    const boost::tuple<UINT, UINT> size = bitmap.GetSize();
    const PixelFormatInfo formatInfo(m_factory.CreateTypedComponentInfo<IWICPixelFormatInfo>(bitmap.GetPixelFormat()));
    const std::uint64_t bytes =
        std::max(EncodeBufferSize(size.get<0>(), size.get<1>(), formatInfo.GetPixelStride()),
                 ContainerOutputBound(m_encoderFormat, size.get<0>(), size.get<1>(), formatInfo.GetBitsPerPixel()));
    try {
        m_encodeBuffer.resize(boost::extents[bytes]);
    } catch (const std::bad_alloc&) {
        throw std::runtime_error("BitmapExtractor::AllocateBufferSpace - cannot allocate the encode buffer");
    }
}

std::uint64_t BitmapExtractor::EncodeAndExtract(Bitmap& bitmap)
{
    const GUID pixelFormat = bitmap.GetPixelFormat();
    const boost::tuple<UINT, UINT> size = bitmap.GetSize();

    // Declared in the reverse of the order they are let go when this returns or throws.
    Stream stream(m_factory.CreateStream());
    stream.InitializeFromMemory(static_cast<const boost::multi_array_ref<unsigned char, 1>&>(m_encodeBuffer));

    BitmapEncoder<IWICStream> encoder(m_factory.CreateEncoder(m_encoderFormat), stream.GetInterface(),
                                      WICBitmapEncoderNoCache);
    encoder.Initialize();

    COM::Interface<IPropertyBag2> bag;
    const COM::Interface<IWICBitmapFrameEncode> frameInterface = encoder.CreateNewFrame(bag);
    BitmapFrameEncode frame(frameInterface);

    const boost::shared_ptr<IBitmapFrameEncodeOptions> options =
        BitmapFrameEncodeOptionsFactory::CreateInstance(bag, m_frameEncodeOptions);
    options->SetOptions(m_frameEncodeOptions);

    frame.Initialize(*options);
    frame.SetSize(size);
    frame.SetPixelFormat(pixelFormat);
    frame.WriteSource(COM::Interface<IWICBitmapSource>(bitmap.GetInterface()));
    frame.Commit();
    encoder.Commit();
    return stream.GetCurrentPosition();
}

void BitmapExtractor::Copy(boost::multi_array_ref<unsigned char, 1>& output_buffer) const
{
    const std::size_t count = std::min(output_buffer.num_elements(), m_encodeBuffer.num_elements());
    std::copy_n(m_encodeBuffer.data(), count, output_buffer.data());
}

} // namespace Implementation::WIC
