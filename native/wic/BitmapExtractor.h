// Implementation::WIC::BitmapExtractor: encodes a bitmap into a buffer of its own, in one container.
#pragma once

#include "Bitmap.h"
#include "BitmapFrameEncodeOptionData.h"
#include "ImagingFactory.h"

#include <wincodec.h>

#include <boost/core/noinit_adaptor.hpp>
#include <boost/multi_array.hpp>

#include <cstdint>
#include <memory>

namespace Implementation::WIC {

// A stack object of one encode: sizes the buffer, encodes into it, then hands out the bytes.
class BitmapExtractor {
public:
    // The bytes are overwritten by the encoder before anything reads them, so they start unset: a
    // buffer the encoder only partly fills costs no more than what it writes.
    using EncodeBuffer = boost::multi_array<unsigned char, 1, boost::noinit_adaptor<std::allocator<unsigned char>>>;

    // Room beyond twice the raw pixels for what a container writes besides them: signatures,
    // headers, palettes (a 256-entry BMP colour table is 1 KiB), quantisation and Huffman tables,
    // strip and tile indexes. Every container's fixed part fits many times over, so even a 1 x 1
    // bitmap encodes.
    static constexpr std::uint64_t ContainerHeadroom = 64 * 1024;
    // A memory stream takes a 32-bit size, so it reaches no further than this.
    static constexpr std::uint64_t MaximumBufferSize = 0xFFFFFFFF;

    // Copies all three; the buffer starts empty.
    BitmapExtractor(const BitmapFrameEncodeOptionData& frameEncodeOptions, const GUID& encoderFormat,
                    const ImagingFactory& factory);

    // Sizes the buffer, encodes into it and returns the number of encoded bytes.
    std::uint64_t PerformOperation(Bitmap& bitmap);
    // Sizes the buffer for the bitmap: the larger of EncodeBufferSize and ContainerOutputBound. A
    // buffer that cannot be allocated throws std::runtime_error "BitmapExtractor::AllocateBufferSpace
    // - cannot allocate the encode buffer".
    void AllocateBufferSpace(Bitmap& bitmap);
    // Encodes into the buffer, which never grows: data that does not fit fails with the text of the
    // encoder or frame call that was writing. Returns the stream position after the commit.
    std::uint64_t EncodeAndExtract(Bitmap& bitmap);
    // Copies the first output_buffer.size() encoded bytes (no more than the buffer holds).
    void Copy(boost::multi_array_ref<unsigned char, 1>& output_buffer) const;

    // Twice the raw pixel bytes plus ContainerHeadroom, computed without wrapping and capped at
    // MaximumBufferSize.
    static std::uint64_t EncodeBufferSize(UINT width, UINT height, UINT bytesPerPixel) noexcept;
    // The most the container writes for a bitmap of this size and bits per pixel, whatever its
    // pixels and frame options, capped at MaximumBufferSize; 0 for a container without a bound.
    static std::uint64_t ContainerOutputBound(const GUID& container, UINT width, UINT height,
                                              UINT bitsPerPixel) noexcept;

private:
    BitmapFrameEncodeOptionData m_frameEncodeOptions;
    GUID m_encoderFormat;
    ImagingFactory m_factory;
    EncodeBuffer m_encodeBuffer;
};

} // namespace Implementation::WIC
