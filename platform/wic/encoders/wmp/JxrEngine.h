// The JPEG XR encoder over jxrlib. jxrlib's own headers declare Windows-like names (GUID, BOOL,
// min, max, ...) that clash with the platform headers, so they stay inside JxrEngine.cpp and this
// header speaks plain C++ only.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace StandIn::Wic {

// The encoder settings, as the frame options give them.
struct JxrSettings {
    bool lossless = false;
    float imageQuality = 0.9f;     // 1 is lossless; used unless useCodecOptions
    bool useCodecOptions = false;  // take quality, overlap and subsampling as given
    std::uint8_t quality = 1;      // quantisation step, 1 to 255
    std::uint8_t overlap = 1;      // 0 none, 1 one level, 2 two levels
    std::uint8_t subsampling = 3;  // 0 luminance only, 1 4:2:0, 2 4:2:2, 3 4:4:4
    std::uint16_t horizontalTileSlices = 0;
    std::uint16_t verticalTileSlices = 0;
    bool frequencyOrder = true;
    std::uint8_t alphaQuality = 1; // quantisation step of the alpha plane
};

struct JxrImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::array<std::uint8_t, 16> format{}; // the bytes of the pixel-format GUID
    std::uint32_t stride = 0;
    std::span<const std::uint8_t> pixels;   // every row, stride bytes apart (the codec checks)
    float dpiX = 96.0f;
    float dpiY = 96.0f;
};

enum class JxrStatus { Ok, UnsupportedFormat, InvalidArgument, OutOfMemory, Failed };

class JxrEngine {
public:
    explicit JxrEngine(const JxrSettings& settings) : m_settings(settings) {}

    // The whole JPEG XR file of one image, in place of what encoded held.
    JxrStatus Encode(const JxrImage& image, std::vector<std::uint8_t>& encoded) const;

private:
    JxrSettings m_settings;
};

} // namespace StandIn::Wic
