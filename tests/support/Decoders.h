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

// libpng, with the header's own fields.
struct PngFile {
    RgbaImage image;
    int bitDepth = 0;
    int colourType = 0;      // PNG_COLOR_TYPE_*
    int interlaceMethod = 0; // 0 none, 1 Adam7
};
std::optional<PngFile> DecodePng(Bytes bytes);

// libjpeg.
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

// The BMP headers read directly.
struct BmpFile {
    RgbaImage image;
    std::uint32_t fileSize = 0;
    std::uint32_t headerSize = 0; // 40, 108 or 124
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t alphaMask = 0;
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

} // namespace Testing::Decoders
