// libpng only here (see Decoders.h).
#include "Decoders.h"

#include <png.h>

#include <cstring>

namespace Testing::Decoders {

namespace {

struct Reader {
    Bytes bytes;
    std::size_t position = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count)
{
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (reader->bytes.size() - reader->position < count)
        png_error(png, "read past the end");
    std::memcpy(out, reader->bytes.data() + reader->position, count);
    reader->position += count;
}

void Quiet(png_structp, png_const_charp) {}

// What libpng is asked to make of the samples before they reach the rows.
using Transform = void (*)(png_structp png, png_infop info);

void KeepAsStored(png_structp, png_infop) {}

// Every colour type as 8-bit RGBA.
void AskForRgba(png_structp png, png_infop info)
{
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if ((png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
}

// The file's own fields, read before any transform changes what libpng reports.
void ReadHeader(png_structp png, png_infop info, PngSamples& file)
{
    file.width = png_get_image_width(png, info);
    file.height = png_get_image_height(png, info);
    file.bitDepth = png_get_bit_depth(png, info);
    file.colourType = png_get_color_type(png, info);
    file.interlaceMethod = png_get_interlace_type(png, info);
    png_uint_32 x = 0;
    png_uint_32 y = 0;
    int unit = 0;
    file.hasResolution = png_get_pHYs(png, info, &x, &y, &unit) != 0 && unit == PNG_RESOLUTION_METER;
    file.pixelsPerMetreX = x;
    file.pixelsPerMetreY = y;
    png_colorp colours = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &colours, &count) == 0)
        return;
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    for (int index = 0; index < count; ++index) {
        const std::uint32_t alpha = index < alphaCount ? alphas[index] : 0xFF;
        file.palette.push_back(alpha << 24 | std::uint32_t{colours[index].red} << 16 |
                               std::uint32_t{colours[index].green} << 8 | colours[index].blue);
    }
}

// libpng reports errors by longjmp, so everything with a destructor lives in the caller.
bool ReadInto(png_structp png, png_infop info, Transform transform, PngSamples& file, std::vector<png_bytep>& rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    ReadHeader(png, info, file);
    transform(png, info);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    file.rows.assign(file.height, std::vector<std::uint8_t>(png_get_rowbytes(png, info)));
    for (auto& row : file.rows)
        rows.push_back(row.data());
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

std::optional<PngSamples> Decode(Bytes bytes, Transform transform)
{
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Quiet);
    png_infop info = png_create_info_struct(png);
    Reader reader{bytes};
    png_set_read_fn(png, &reader, ReadFromMemory);
    PngSamples file;
    std::vector<png_bytep> rows;
    const bool read = ReadInto(png, info, transform, file, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read)
        return std::nullopt;
    return file;
}

} // namespace

std::optional<PngSamples> DecodePngSamples(Bytes bytes) { return Decode(bytes, KeepAsStored); }

std::optional<PngFile> DecodePng(Bytes bytes)
{
    const std::optional<PngSamples> decoded = Decode(bytes, AskForRgba);
    if (!decoded)
        return std::nullopt;
    PngFile file{{decoded->width, decoded->height, {}}, decoded->bitDepth, decoded->colourType, decoded->interlaceMethod};
    for (const auto& row : decoded->rows)
        file.image.rgba.insert(file.image.rgba.end(), row.begin(), row.end());
    return file;
}

} // namespace Testing::Decoders
