// The codec libraries' own decoders (and a BMP parser) over encoded bytes, for tests that check what
// an encoder wrote. Plain C++ only: the codec headers stay inside their own source files, away from
// the platform headers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Testing::Decoders {

using Bytes = std::span<const std::uint8_t>;

// Pixels as 8-bit red, green, blue, alpha, rows packed top to bottom. Gray comes as r = g = b and
// formats without alpha as alpha 255.
struct RgbaImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;

    std::array<std::uint8_t, 4> At(std::uint32_t x, std::uint32_t y) const
    {
        const std::uint8_t* pixel = rgba.data() + (std::size_t{y} * width + x) * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

// libpng without transforms: the header's fields, colour table, resolution and the rows as stored
// (deinterlaced; 16-bit samples big-endian, sub-byte samples packed).
struct PngSamples {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;      // PNG_COLOR_TYPE_*
    int interlaceMethod = 0; // 0 none, 1 Adam7
    bool hasResolution = false; // a pHYs chunk in pixels per metre
    std::uint32_t pixelsPerMetreX = 0;
    std::uint32_t pixelsPerMetreY = 0;
    std::vector<std::uint32_t> palette; // 0xAARRGGBB, alpha from tRNS
    std::vector<std::vector<std::uint8_t>> rows;
};
std::optional<PngSamples> DecodePngSamples(Bytes bytes);

// libpng, as RGBA, with the header's own fields.
struct PngFile {
    RgbaImage image;
    int bitDepth = 0;
    int colourType = 0;      // PNG_COLOR_TYPE_*
    int interlaceMethod = 0; // 0 none, 1 Adam7
};
std::optional<PngFile> DecodePng(Bytes bytes);

// The colour space libjpeg decodes into.
enum class JpegOutput { Rgba, Gray, Bgr, Cmyk };

// libjpeg in the chosen output, with the frame's fields and the JFIF marker's.
struct JpegSamples {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int channels = 0; // bytes a pixel of the output
    std::vector<std::uint8_t> samples; // rows packed
    int components = 0;
    int colourSpace = 0; // J_COLOR_SPACE of the file
    std::array<int, 4> horizontalSampling{};
    std::array<int, 4> verticalSampling{};
    bool jfif = false;
    int densityUnit = 0; // 0 none, 1 dots per inch, 2 per centimetre
    std::uint32_t xDensity = 0;
    std::uint32_t yDensity = 0;
};
std::optional<JpegSamples> DecodeJpegSamples(Bytes bytes, JpegOutput output);

// libjpeg, as RGBA.
struct JpegFile {
    RgbaImage image;
    int components = 0;
    int colourSpace = 0; // J_COLOR_SPACE of the file
};
std::optional<JpegFile> DecodeJpeg(Bytes bytes);

// giflib, the first image over the logical screen's size.
struct GifFile {
    RgbaImage image;
    int colourCount = 0; // entries of the colour table the image uses
    int transparentIndex = -1;
};
std::optional<GifFile> DecodeGif(Bytes bytes);

// giflib, every image as stored: its place on the logical screen, the colour table it uses
// (0xFFRRGGBB), its colour indices (rows top to bottom) and its transparent index.
struct GifFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> colours;
    std::vector<std::uint8_t> indices;
    std::optional<int> transparentIndex;

    std::uint8_t IndexAt(int x, int y) const { return indices[static_cast<std::size_t>(y) * width + x]; }
};
struct GifSamples {
    int screenWidth = 0;
    int screenHeight = 0;
    bool loopsForever = false; // a NETSCAPE2.0 extension with a loop count of 0
    std::vector<GifFrame> frames;
};
std::optional<GifSamples> DecodeGifSamples(Bytes bytes);

// libtiff, the first directory.
struct TiffFile {
    RgbaImage image;
    int compression = 0; // COMPRESSION_*
    int predictor = 1;
    int bitsPerSample = 0;
    int samplesPerPixel = 0;
    int photometric = 0;
};
std::optional<TiffFile> DecodeTiff(Bytes bytes);

// libtiff without conversion: every directory's fields, its colour map (0xFFRRGGBB from the high
// bytes of the 16-bit entries), its first strip as stored and its rows as stored (samples packed).
struct TiffDirectorySamples {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int samplesPerPixel = 0;
    int bitsPerSample = 0;
    int photometric = 0;
    int sampleFormat = 0;
    int extraSample = 0; // the kind of the one extra sample, 0 for none
    int compression = 0;
    int predictor = 1;
    int resolutionUnit = 0;
    float xResolution = 0;
    float yResolution = 0;
    std::vector<std::uint32_t> colourMap;
    std::vector<std::uint8_t> firstStrip;
    std::vector<std::vector<std::uint8_t>> rows;
};
std::optional<std::vector<TiffDirectorySamples>> DecodeTiffSamples(Bytes bytes);

// The BMP headers read directly, the colour table and rows as stored, and the pixels as RGBA;
// nullopt unless the bytes are one whole file (the size field gives their count).
struct BmpFile {
    RgbaImage image;
    std::uint32_t fileSize = 0;
    std::uint32_t pixelOffset = 0;
    std::uint32_t headerSize = 0; // 40, 56, 108 or 124
    std::int32_t width = 0;
    std::int32_t height = 0; // negative for rows stored top down
    std::uint32_t bitCount = 0;
    std::uint32_t compression = 0; // BI_*
    std::uint32_t imageSize = 0;
    std::int32_t pixelsPerMetreX = 0;
    std::int32_t pixelsPerMetreY = 0;
    std::uint32_t coloursUsed = 0;
    std::array<std::uint32_t, 4> masks{}; // red, green, blue, alpha of 16- and 32-bit rows, as read
    std::uint32_t colourSpace = 0; // V4 and V5 headers
    std::vector<std::uint32_t> palette; // 0x00RRGGBB
    std::vector<std::vector<std::uint8_t>> rows; // top row first, without the padding
};
std::optional<BmpFile> DecodeBmp(Bytes bytes);

// jxrlib, the pixels exactly as the file stores them, in any format jxrlib reads (alpha included).
struct JxrPixels {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::array<std::uint8_t, 16> format{}; // the pixel-format GUID's bytes
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t stride = 0; // row bytes, without padding
    std::vector<std::uint8_t> pixels;
    float dpiX = 0;
    float dpiY = 0;

    const std::uint8_t* Row(std::uint32_t y) const { return pixels.data() + std::size_t{y} * stride; }
};
std::optional<JxrPixels> DecodeJxrPixels(Bytes bytes);

// jxrlib, as RGBA, for files of the 8-bit gray, RGB and RGBA formats.
struct JxrFile {
    RgbaImage image;
    std::array<std::uint8_t, 16> format{}; // the pixel-format GUID's bytes
};
std::optional<JxrFile> DecodeJxr(Bytes bytes);

// Where a TIFF or JPEG XR file ends by its own structure: past the last of its directories, their
// values stored apart and the data their offset tags point at (strips, tiles, the image and alpha
// planes); nullopt when the structure cannot be read within the bytes.
std::optional<std::size_t> TiffFileEnd(Bytes bytes);
std::optional<std::size_t> JxrFileEnd(Bytes bytes);

} // namespace Testing::Decoders
