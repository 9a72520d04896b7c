// The codec libraries' own decoders (and a BMP parser) over encoded bytes.
#pragma once

#include <wincodec.h>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace EncodeTesting {

// A PNG as libpng reads it: the header's fields, palette, transparency, resolution and the rows as
// stored (deinterlaced; 16-bit samples big-endian).
struct PngImage {
    UINT width = 0;
    UINT height = 0;
    int bitDepth = 0;
    int colourType = 0;
    int interlace = 0;
    bool hasResolution = false;
    UINT pixelsPerMetreX = 0;
    UINT pixelsPerMetreY = 0;
    std::vector<WICColor> palette; // with the tRNS alpha, 0xAARRGGBB
    std::vector<std::vector<BYTE>> rows;
};

std::optional<PngImage> DecodePng(std::span<const BYTE> bytes);

// A JPEG as libjpeg reads it, decoded to out (gray, BGR or raw CMYK).
struct JpegImage {
    UINT width = 0;
    UINT height = 0;
    int components = 0;
    int colourSpace = 0; // J_COLOR_SPACE of the file
    std::array<int, 4> horizontalSampling{};
    std::array<int, 4> verticalSampling{};
    bool jfif = false;
    int densityUnit = 0;
    UINT xDensity = 0;
    UINT yDensity = 0;
    std::vector<BYTE> pixels; // rows packed
};

enum class JpegOutput { Gray, Bgr, Cmyk };

std::optional<JpegImage> DecodeJpeg(std::span<const BYTE> bytes, JpegOutput output);

// A BMP's headers and rows, top row first, each row's bytes without padding.
struct BmpImage {
    UINT fileSize = 0;
    UINT pixelOffset = 0;
    UINT headerSize = 0;
    INT width = 0;
    INT height = 0;
    UINT bitCount = 0;
    UINT compression = 0;
    UINT imageSize = 0;
    INT pixelsPerMetreX = 0;
    INT pixelsPerMetreY = 0;
    UINT coloursUsed = 0;
    std::array<UINT, 4> masks{}; // red, green, blue, alpha
    UINT colourSpace = 0;
    std::vector<WICColor> palette; // 0x00RRGGBB
    std::vector<std::vector<BYTE>> rows;
};

std::optional<BmpImage> ParseBmp(std::span<const BYTE> bytes);

} // namespace EncodeTesting
