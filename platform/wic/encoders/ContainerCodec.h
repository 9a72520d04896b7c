// What a container's writer provides to the generic encoder and frame objects.
#pragma once

#include <wincodec.h>

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace StandIn::Wic {

// One frame-encode option as the container publishes it: name, variant type, default value and,
// for numbers, the accepted range (inclusive). Enumerations are VT_UI1 with their range; one whose
// values combine flags also names the bits a value may have.
struct OptionDescription {
    const wchar_t* name;
    VARTYPE type;
    double defaultValue; // VT_BOOL: 0 or 1
    double minimum;
    double maximum;
    unsigned flagBits = 0; // 0: every value of the range
};

// The option values of one frame, in the order of the container's OptionDescription table.
using OptionValues = std::vector<double>;

// One frame's pixels, already in the format the container chose (FrameFormat), or kept in a stored
// format the container reads as that one (ReadsStoredFormat).
struct FrameImage {
    UINT width = 0;
    UINT height = 0;
    WICPixelFormatGUID format{};
    // The layout of pixels: format itself unless the codec's ReadsStoredFormat took another.
    WICPixelFormatGUID storedFormat{};
    UINT stride = 0;
    std::span<const BYTE> pixels;     // height rows, stride bytes apart
    double dpiX = 96.0;
    double dpiY = 96.0;
    std::vector<WICColor> palette;    // for indexed formats (0xAARRGGBB)

    // The bytes of one row of width pixels of bitsPerPixel, rounded up to whole bytes.
    std::size_t RowBytes(UINT bitsPerPixel) const { return (std::size_t{width} * bitsPerPixel + 7) / 8; }

    // Whether the frame has pixels and the buffer holds all its rows of bitsPerPixel pixels,
    // stride bytes apart (the last one without padding): what a writer checks before reading them.
    bool HoldsEveryRow(UINT bitsPerPixel) const
    {
        const std::size_t rowBytes = RowBytes(bitsPerPixel);
        return width != 0 && height != 0 && stride >= rowBytes &&
               pixels.size() >= std::size_t{height - 1} * stride + rowBytes;
    }

    // The first byte of row y.
    const BYTE* Row(UINT y) const { return pixels.data() + std::size_t{y} * stride; }
};

// Appends bytes to the encoder's stream; a failed write is reported by the stream's HRESULT.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual HRESULT Write(const void* data, std::size_t size) = 0;
};

// A container writer. The generic encoder collects frames and calls Write once at Commit.
class ContainerCodec {
public:
    virtual ~ContainerCodec() = default;
    virtual const GUID& ContainerFormat() const = 0;
    virtual std::span<const OptionDescription> FrameOptions() const = 0;
    // The format the container writes for a requested one (what SetPixelFormat answers).
    virtual WICPixelFormatGUID NearestFormat(REFWICPixelFormatGUID requested) const = 0;
    // The same for a frame with these option values, for containers whose options widen the choice.
    virtual WICPixelFormatGUID FrameFormat(REFWICPixelFormatGUID requested, const OptionValues& options) const
    {
        (void)options;
        return NearestFormat(requested);
    }
    // Whether Write reads a frame of `format` from pixels kept in `stored` exactly as converting
    // them would, so that the frame keeps its source's rows and spares a conversion pass.
    virtual bool ReadsStoredFormat(REFWICPixelFormatGUID stored, REFWICPixelFormatGUID format) const
    {
        return stored == format;
    }
    virtual bool SupportsMultipleFrames() const = 0;
    // Writes the whole file for the committed frames, each with its option values.
    virtual HRESULT Write(std::span<const FrameImage> frames, std::span<const OptionValues> options, ByteSink& sink) const = 0;
};

// The writers, one per container.
std::unique_ptr<ContainerCodec> MakeBmpCodec();
std::unique_ptr<ContainerCodec> MakePngCodec();
std::unique_ptr<ContainerCodec> MakeJpegCodec();
std::unique_ptr<ContainerCodec> MakeGifCodec();
std::unique_ptr<ContainerCodec> MakeTiffCodec();
std::unique_ptr<ContainerCodec> MakeWmpCodec();

} // namespace StandIn::Wic
