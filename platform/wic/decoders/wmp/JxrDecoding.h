// JPEG XR decoding by jxrlib, behind plain types: jxrlib's headers define Windows-like names of
// their own, so they stay inside JxrDecoding.cpp and never meet the platform headers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace StandIn::Wic::Jxr {

// A pixel-format GUID in its four published parts.
struct FormatParts {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};
};

// The first frame of a file, in the pixel format the file stores.
struct Picture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    FormatParts format;
    float dpiX = 0.0f;
    float dpiY = 0.0f;
    std::size_t stride = 0;            // bytes from one row to the next
    std::vector<std::uint8_t> pixels;  // at least height rows
};

enum class Result { Decoded, BadHeader, BadImage, OutOfMemory };

Result Decode(std::span<const std::uint8_t> file, Picture& picture);

} // namespace StandIn::Wic::Jxr
