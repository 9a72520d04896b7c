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

// Every colour type as 8-bit RGBA.
void AskForRgba(png_structp png, png_infop info)
{
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if ((png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// libpng reports errors by longjmp, so everything with a destructor lives in the caller.
bool ReadInto(png_structp png, png_infop info, PngFile& file, std::vector<png_bytep>& rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    file.bitDepth = png_get_bit_depth(png, info);
    file.colourType = png_get_color_type(png, info);
    file.interlaceMethod = png_get_interlace_type(png, info);
    AskForRgba(png, info);
    file.image.width = png_get_image_width(png, info);
    file.image.height = png_get_image_height(png, info);
    file.image.rgba.resize(std::size_t{file.image.width} * file.image.height * 4);
    for (std::uint32_t y = 0; y < file.image.height; ++y)
        rows.push_back(file.image.rgba.data() + std::size_t{y} * file.image.width * 4);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

} // namespace

std::optional<PngFile> DecodePng(Bytes bytes)
{
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    Reader reader{bytes};
    png_set_read_fn(png, &reader, ReadFromMemory);
    PngFile file;
    std::vector<png_bytep> rows;
    const bool read = ReadInto(png, info, file, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read)
        return std::nullopt;
    return file;
}

} // namespace Testing::Decoders
