// libjpeg reports errors through error_exit, which must not return: it longjmps back into the one
// function that holds the setjmp, whose locals have no destructors.
//
// Native formats: gray images are 8bppGray, colour (YCbCr or RGB) 24bppBGR, CMYK and YCCK
// 32bppCMYK. Adobe's files store CMYK inverted; those are turned back.
#include "decoders/jpeg/JpegReader.h"

#include "libraries/JpegLibrary.h"

#include <algorithm>
#include <csetjmp>

namespace StandIn::Wic {
namespace {

constexpr double centimetresPerInch = 2.54;

struct Plan {
    J_COLOR_SPACE stored;
    J_COLOR_SPACE output;
    const GUID* format;
};

constexpr Plan plans[] = {
    {JCS_GRAYSCALE, JCS_GRAYSCALE, &GUID_WICPixelFormat8bppGray},
    {JCS_YCbCr, JCS_EXT_BGR, &GUID_WICPixelFormat24bppBGR},
    {JCS_RGB, JCS_EXT_BGR, &GUID_WICPixelFormat24bppBGR},
    {JCS_CMYK, JCS_CMYK, &GUID_WICPixelFormat32bppCMYK},
    {JCS_YCCK, JCS_CMYK, &GUID_WICPixelFormat32bppCMYK},
};

const Plan* FindPlan(J_COLOR_SPACE stored)
{
    const auto* plan = std::ranges::find_if(plans, [&](const Plan& p) { return p.stored == stored; });
    return plan != std::end(plans) ? plan : nullptr;
}

void ReadResolution(const jpeg_decompress_struct& info, DecodedFrame& frame)
{
    if (info.density_unit == 1)
        frame.SetResolution(info.X_density, info.Y_density);
    else if (info.density_unit == 2)
        frame.SetResolution(info.X_density * centimetresPerInch, info.Y_density * centimetresPerInch);
}

// Every libjpeg call. Stage tells how far it got, for the failure code.
enum class Stage { Header, Pixels, Done };

Stage Decode(std::span<const BYTE> file, jpeg_decompress_struct& info, JpegErrorExit& error,
             const std::shared_ptr<DecodedFrame>& frame, HRESULT& allocated, bool& inverted)
{
    volatile Stage stage = Stage::Header;
    info.err = UseErrorExit(error);
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return stage;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    const Plan* plan = FindPlan(info.jpeg_color_space);
    allocated = plan == nullptr ? WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT
                                : frame->Allocate(info.image_width, info.image_height, *plan->format);
    if (FAILED(allocated)) {
        jpeg_destroy_decompress(&info);
        return Stage::Done;
    }
    info.out_color_space = plan->output;
    ReadResolution(info, *frame);
    inverted = plan->output == JCS_CMYK && info.saw_Adobe_marker;
    stage = Stage::Pixels;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = frame->Row(info.output_scanline);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Stage::Done;
}

} // namespace

HRESULT ReadJpeg(std::span<const BYTE> file, DecodedImage& image)
{
    auto frame = std::make_shared<DecodedFrame>();
    jpeg_decompress_struct info{};
    JpegErrorExit error{};
    HRESULT allocated = S_OK;
    bool inverted = false;
    switch (Decode(file, info, error, frame, allocated, inverted)) {
    case Stage::Header:
        return WINCODEC_ERR_BADHEADER;
    case Stage::Pixels:
        return WINCODEC_ERR_BADIMAGE;
    case Stage::Done:
        break;
    }
    if (FAILED(allocated))
        return allocated;
    if (inverted)
        frame->Invert();
    image.frames.push_back(std::move(frame));
    return S_OK;
}

} // namespace StandIn::Wic
