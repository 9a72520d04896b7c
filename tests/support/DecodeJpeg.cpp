// libjpeg only here (see Decoders.h): its headers define names that the platform headers also define.
#include "Decoders.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace Testing::Decoders {

namespace {

struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1); }

void SilenceMessages(j_common_ptr) {}

// libjpeg reports errors by longjmp, so everything with a destructor lives in the caller.
bool ReadInto(jpeg_decompress_struct& info, ErrorJump& error, Bytes bytes, JpegFile& file, std::vector<JSAMPLE>& row)
{
    if (setjmp(error.jump))
        return false;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    file.components = info.num_components;
    file.colourSpace = info.jpeg_color_space;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    file.image.width = info.output_width;
    file.image.height = info.output_height;
    file.image.rgba.resize(std::size_t{file.image.width} * file.image.height * 4);
    row.resize(std::size_t{file.image.width} * 3);
    while (info.output_scanline < info.output_height) {
        const std::size_t y = info.output_scanline;
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        std::uint8_t* out = file.image.rgba.data() + y * file.image.width * 4;
        for (std::size_t x = 0; x < file.image.width; ++x) {
            out[x * 4 + 0] = row[x * 3 + 0];
            out[x * 4 + 1] = row[x * 3 + 1];
            out[x * 4 + 2] = row[x * 3 + 2];
            out[x * 4 + 3] = 0xFF;
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

std::optional<JpegFile> DecodeJpeg(Bytes bytes)
{
    jpeg_decompress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpOut;
    error.manager.output_message = SilenceMessages;
    jpeg_create_decompress(&info);
    JpegFile file;
    std::vector<JSAMPLE> row;
    const bool read = ReadInto(info, error, bytes, file, row);
    jpeg_destroy_decompress(&info);
    if (!read)
        return std::nullopt;
    return file;
}

} // namespace Testing::Decoders
