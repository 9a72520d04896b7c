// jxrlib's own decoder for the tests. Like the engine it tests, it keeps jxrlib's headers (which
// declare Windows-like names) inside JxrDecoder.cpp and speaks plain C++ here.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace StandIn::Wic::Testing {

struct JxrDecoded {
    bool valid = false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::array<std::uint8_t, 16> format{}; // the bytes of the pixel-format GUID
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t stride = 0;              // row bytes, without padding
    std::vector<std::uint8_t> pixels;
    float dpiX = 0;
    float dpiY = 0;

    const std::uint8_t* Row(std::uint32_t y) const { return pixels.data() + std::size_t{y} * stride; }
};

// Decodes the file in the format it was written in, alpha included.
JxrDecoded DecodeJxr(std::span<const std::uint8_t> bytes);

} // namespace StandIn::Wic::Testing
