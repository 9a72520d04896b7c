#include "Decoders.h"

#include <cstdio>

#include <png.h>
#define XMD_H
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace EncodeTesting {
namespace {

struct PngInput {
    std::span<const BYTE> bytes;
    std::size_t offset;
};

void ReadPngData(png_structp png, png_bytep data, png_size_t length)
{
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (length > input->bytes.size() - input->offset)
        png_error(png, "read past the end");
    std::memcpy(data, input->bytes.data() + input->offset, length);
    input->offset += length;
}

void QuietPng(png_structp, png_const_charp) {}

void ReadPngHeader(png_structp png, png_infop info, PngImage& image)
{
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    png_get_IHDR(png, info, &width, &height, &image.bitDepth, &image.colourType, &image.interlace, nullptr, nullptr);
    image.width = width;
    image.height = height;
    png_uint_32 x = 0;
    png_uint_32 y = 0;
    int unit = 0;
    image.hasResolution = png_get_pHYs(png, info, &x, &y, &unit) != 0 && unit == PNG_RESOLUTION_METER;
    image.pixelsPerMetreX = x;
    image.pixelsPerMetreY = y;
    png_colorp colours = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &colours, &count) != 0) {
        png_bytep alphas = nullptr;
        int alphaCount = 0;
        png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
        for (int index = 0; index < count; ++index) {
            const WICColor alpha = index < alphaCount ? alphas[index] : 255;
            image.palette.push_back(alpha << 24 | WICColor{colours[index].red} << 16 | WICColor{colours[index].green} << 8 |
                                    colours[index].blue);
        }
    }
}

// Reads into image; false when libpng failed (it jumps back here).
bool ReadPng(png_structp png, png_infop info, PngImage& image, std::vector<png_bytep>& rows)
{
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    ReadPngHeader(png, info, image);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    image.rows.assign(image.height, std::vector<BYTE>(png_get_rowbytes(png, info)));
    rows.clear();
    for (auto& row : image.rows)
        rows.push_back(row.data());
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void FailJpeg(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

void QuietJpeg(j_common_ptr) {}

constexpr J_COLOR_SPACE outputSpaces[] = {JCS_GRAYSCALE, JCS_EXT_BGR, JCS_CMYK};

bool ReadJpeg(jpeg_decompress_struct& info, JpegError& error, std::span<const BYTE> bytes, JpegOutput output,
              JpegImage& image)
{
    if (setjmp(error.jump) != 0)
        return false;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    image.width = info.image_width;
    image.height = info.image_height;
    image.components = info.num_components;
    image.colourSpace = info.jpeg_color_space;
    for (int index = 0; index < std::min(info.num_components, 4); ++index) {
        image.horizontalSampling[static_cast<std::size_t>(index)] = info.comp_info[index].h_samp_factor;
        image.verticalSampling[static_cast<std::size_t>(index)] = info.comp_info[index].v_samp_factor;
    }
    image.jfif = info.saw_JFIF_marker != 0;
    image.densityUnit = info.density_unit;
    image.xDensity = info.X_density;
    image.yDensity = info.Y_density;
    info.out_color_space = outputSpaces[static_cast<int>(output)];
    jpeg_start_decompress(&info);
    const std::size_t rowBytes = std::size_t{info.output_width} * static_cast<std::size_t>(info.output_components);
    image.pixels.resize(rowBytes * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.pixels.data() + rowBytes * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

UINT Read16(std::span<const BYTE> bytes, std::size_t at) { return bytes[at] | UINT{bytes[at + 1]} << 8; }

UINT Read32(std::span<const BYTE> bytes, std::size_t at) { return Read16(bytes, at) | Read16(bytes, at + 2) << 16; }

} // namespace

std::optional<PngImage> DecodePng(std::span<const BYTE> bytes)
{
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, QuietPng);
    png_infop info = png_create_info_struct(png);
    PngInput input{bytes, 0};
    png_set_read_fn(png, &input, ReadPngData);
    PngImage image;
    std::vector<png_bytep> rows;
    const bool read = ReadPng(png, info, image, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return read ? std::optional<PngImage>(std::move(image)) : std::nullopt;
}

std::optional<JpegImage> DecodeJpeg(std::span<const BYTE> bytes, JpegOutput output)
{
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = FailJpeg;
    error.base.output_message = QuietJpeg;
    jpeg_create_decompress(&info);
    JpegImage image;
    const bool read = ReadJpeg(info, error, bytes, output, image);
    jpeg_destroy_decompress(&info);
    return read ? std::optional<JpegImage>(std::move(image)) : std::nullopt;
}

std::optional<BmpImage> ParseBmp(std::span<const BYTE> bytes)
{
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    BmpImage image;
    image.fileSize = Read32(bytes, 2);
    image.pixelOffset = Read32(bytes, 10);
    image.headerSize = Read32(bytes, 14);
    image.width = static_cast<INT>(Read32(bytes, 18));
    image.height = static_cast<INT>(Read32(bytes, 22));
    image.bitCount = Read16(bytes, 28);
    image.compression = Read32(bytes, 30);
    image.imageSize = Read32(bytes, 34);
    image.pixelsPerMetreX = static_cast<INT>(Read32(bytes, 38));
    image.pixelsPerMetreY = static_cast<INT>(Read32(bytes, 42));
    image.coloursUsed = Read32(bytes, 46);
    std::size_t after = 14 + image.headerSize;
    if (image.headerSize >= 108) {
        for (std::size_t index = 0; index < 4; ++index)
            image.masks[index] = Read32(bytes, 54 + 4 * index);
        image.colourSpace = Read32(bytes, 70);
    } else if (image.compression == 3) {
        for (std::size_t index = 0; index < 3; ++index)
            image.masks[index] = Read32(bytes, after + 4 * index);
        after += 12;
    }
    for (UINT index = 0; index < image.coloursUsed; ++index)
        image.palette.push_back(Read32(bytes, after + 4 * index) & 0x00FFFFFFu);
    const std::size_t rowBytes = (std::size_t(image.width) * image.bitCount + 7) / 8;
    const std::size_t stride = (std::size_t(image.width) * image.bitCount + 31) / 32 * 4;
    if (image.fileSize != bytes.size() || image.pixelOffset + stride * std::size_t(image.height) > bytes.size())
        return std::nullopt;
    for (INT row = image.height - 1; row >= 0; --row) {
        const BYTE* start = bytes.data() + image.pixelOffset + stride * std::size_t(row);
        image.rows.emplace_back(start, start + rowBytes);
    }
    return image;
}

} // namespace EncodeTesting
