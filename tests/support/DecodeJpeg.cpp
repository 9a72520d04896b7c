// libjpeg only here (see Decoders.h): its headers define names that the platform headers also define.
#include "Decoders.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <utility>

#include <jpeglib.h>

namespace Testing::Decoders {

namespace {

struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1); }

void SilenceMessages(j_common_ptr) {}

// libjpeg's colour space of each output, in JpegOutput's order.
constexpr J_COLOR_SPACE OutputSpaces[] = {JCS_EXT_RGBA, JCS_GRAYSCALE, JCS_EXT_BGR, JCS_CMYK};

void ReadHeader(const jpeg_decompress_struct& info, JpegSamples& file)
{
    file.components = info.num_components;
    file.colourSpace = info.jpeg_color_space;
    for (int index = 0; index < std::min(info.num_components, 4); ++index) {
        file.horizontalSampling[static_cast<std::size_t>(index)] = info.comp_info[index].h_samp_factor;
        file.verticalSampling[static_cast<std::size_t>(index)] = info.comp_info[index].v_samp_factor;
    }
    file.jfif = info.saw_JFIF_marker != 0;
    file.densityUnit = info.density_unit;
    file.xDensity = info.X_density;
    file.yDensity = info.Y_density;
}

// libjpeg reports errors by longjmp, so everything with a destructor lives in the caller.
bool ReadInto(jpeg_decompress_struct& info, ErrorJump& error, Bytes bytes, JpegOutput output, JpegSamples& file)
{
    if (setjmp(error.jump))
        return false;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    ReadHeader(info, file);
    info.out_color_space = OutputSpaces[static_cast<std::size_t>(output)];
    jpeg_start_decompress(&info);
    file.width = info.output_width;
    file.height = info.output_height;
    file.channels = info.output_components;
    const std::size_t rowBytes = std::size_t{file.width} * static_cast<std::size_t>(file.channels);
    file.samples.resize(rowBytes * file.height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = file.samples.data() + rowBytes * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

std::optional<JpegSamples> DecodeJpegSamples(Bytes bytes, JpegOutput output)
{
    jpeg_decompress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpOut;
    error.manager.output_message = SilenceMessages;
    jpeg_create_decompress(&info);
    JpegSamples file;
    const bool read = ReadInto(info, error, bytes, output, file);
    jpeg_destroy_decompress(&info);
    if (!read)
        return std::nullopt;
    return file;
}

std::optional<JpegFile> DecodeJpeg(Bytes bytes)
{
    std::optional<JpegSamples> decoded = DecodeJpegSamples(bytes, JpegOutput::Rgba);
    if (!decoded)
        return std::nullopt;
    return JpegFile{{decoded->width, decoded->height, std::move(decoded->samples)}, decoded->components,
                    decoded->colourSpace};
}

} // namespace Testing::Decoders
