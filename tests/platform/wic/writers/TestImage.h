// Frames built by hand for the container writers: a deterministic pattern in a chosen format.
#pragma once

#include <wic/encoders/ContainerCodec.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace StandIn::Wic::Testing {

struct TestImage {
    WICPixelFormatGUID format{};
    UINT bitsPerPixel = 0;
    UINT width = 0;
    UINT height = 0;
    UINT stride = 0;
    std::vector<BYTE> pixels;
    std::vector<WICColor> palette;
    double dpiX = 96.0;
    double dpiY = 96.0;

    // Every byte of every row holds a value that depends on its position; stride is WIC's
    // (row bytes rounded up to 4) and the padding is filled too, so a writer that reads past a
    // row's end is caught.
    static TestImage Pattern(REFWICPixelFormatGUID format, UINT bitsPerPixel, UINT width, UINT height);

    std::size_t RowBytes() const { return (static_cast<std::size_t>(width) * bitsPerPixel + 7) / 8; }
    const BYTE* Row(UINT y) const { return pixels.data() + static_cast<std::size_t>(y) * stride; }
    BYTE* Row(UINT y) { return pixels.data() + static_cast<std::size_t>(y) * stride; }
    FrameImage Frame() const;
};

// The option values of a codec's frame with every option at its default.
OptionValues DefaultOptions(const ContainerCodec& codec);
// The default option values with the named options changed.
OptionValues OptionsWith(const ContainerCodec& codec,
                         std::initializer_list<std::pair<std::wstring_view, double>> changes);

} // namespace StandIn::Wic::Testing
