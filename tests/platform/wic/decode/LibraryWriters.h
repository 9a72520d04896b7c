// Small files written by the codec libraries themselves, for the decoders to read.
#pragma once

#include <wincodec.h>

#include <optional>
#include <vector>

namespace DecodeTesting {

// Rows as the container stores them (16-bit PNG samples big-endian).
using StoredRows = std::vector<std::vector<BYTE>>;

struct PngFile {
    UINT width = 0;
    UINT height = 0;
    int colourType = 0; // PNG_COLOR_TYPE_*
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<WICColor> palette{};        // PLTE (0x00RRGGBB), with the alpha values of tRNS below
    std::vector<BYTE> paletteAlpha{};       // tRNS of a palette image
    std::optional<UINT> transparentGray{};  // tRNS of a gray image
    UINT pixelsPerMetre = 0;              // pHYs in metres when not 0
    StoredRows rows{};
};

std::vector<BYTE> WritePng(const PngFile& file);

enum class JpegColours { Gray, Rgb, AdobeCmyk };

struct JpegFile {
    UINT width = 0;
    UINT height = 0;
    JpegColours colours = JpegColours::Rgb;
    int densityUnit = 0; // 0 none, 1 dots per inch, 2 dots per centimetre
    UINT density = 0;
    StoredRows rows{}; // gray, RGB or CMYK samples
};

std::vector<BYTE> WriteJpeg(const JpegFile& file);

struct GifImage {
    UINT left = 0;
    UINT top = 0;
    UINT width = 0;
    UINT height = 0;
    bool interlaced = false;
    std::vector<WICColor> localColours{}; // none: the global table
    int transparentIndex = -1;          // a graphic control extension when not -1
    StoredRows rows{};                    // palette indices
};

struct GifFile {
    UINT width = 0;
    UINT height = 0;
    std::vector<WICColor> globalColours{};
    std::vector<GifImage> images{};
};

std::vector<BYTE> WriteGif(const GifFile& file);

struct TiffDirectory {
    UINT width = 0;
    UINT height = 0;
    UINT16 photometric = 0;
    UINT16 samples = 1;
    UINT16 bits = 8;
    UINT16 sampleFormat = 1;         // SAMPLEFORMAT_UINT
    std::vector<UINT16> extraSamples{}; // EXTRASAMPLE_* of each sample beyond the colour ones
    UINT16 compression = 1;          // COMPRESSION_NONE
    bool separatePlanes = false;     // rows then hold one plane each, planes one after another
    UINT tileSize = 0;               // square tiles of this size when not 0
    std::vector<UINT16> colourMap{};   // red, then green, then blue entries
    float resolution = 0.0f;         // dots per centimetre when not 0
    StoredRows rows{};
};

std::vector<BYTE> WriteTiff(const std::vector<TiffDirectory>& directories);

} // namespace DecodeTesting
