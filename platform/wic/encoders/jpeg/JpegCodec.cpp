// The JPEG container, written by libjpeg-turbo: gray, YCbCr from BGR or RGB rows (four-byte rows
// are read as they are, the fourth byte ignored) and CMYK. ImageQuality 0..1 is libjpeg's quality
// 1..100, JpegYCrCbSubsampling picks the chroma sampling (4:2:0 by default), SuppressApp0 leaves
// out the JFIF marker (which carries the resolution), BitmapTransform rotates and flips the pixels
// before compression. CMYK is stored inverted, as Adobe's files (and the JPEG decoder) have it.
#include "encoders/FlipRotate.h"
#include "encoders/FormatChoice.h"
#include "encoders/SingleFrameCodec.h"
#include "libraries/JpegLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <iterator>
#include <vector>

namespace StandIn::Wic {
namespace {

// A transform is one rotation with either flip, both or neither.
constexpr unsigned transformBits =
    WICBitmapTransformRotate270 | WICBitmapTransformFlipHorizontal | WICBitmapTransformFlipVertical;

constexpr OptionDescription jpegOptions[] = {
    {L"ImageQuality", VT_R4, 0.9, 0.0, 1.0},
    {L"BitmapTransform", VT_UI1, WICBitmapTransformRotate0, 0.0, transformBits, transformBits},
    {L"JpegYCrCbSubsampling", VT_UI1, WICJpegYCrCbSubsamplingDefault, WICJpegYCrCbSubsamplingDefault,
     WICJpegYCrCbSubsampling440},
    {L"SuppressApp0", VT_BOOL, 0.0, 0.0, 1.0},
};
constexpr std::size_t qualityOption = 0;
constexpr std::size_t transformOption = 1;
constexpr std::size_t subsamplingOption = 2;
constexpr std::size_t suppressApp0Option = 3;

// Luma sampling factors (horizontal, vertical) for WICJpegYCrCbSubsamplingOption; chroma is 1 x 1.
constexpr std::array<std::array<int, 2>, 5> lumaSampling = {{{2, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}}};

constexpr UINT largestDimension = JPEG_MAX_DIMENSION;
constexpr std::size_t outputChunk = 64 * 1024;

// How rows of a stored format reach libjpeg for a frame of the given format.
struct JpegInput {
    const GUID& stored;
    const GUID& format;
    J_COLOR_SPACE space;
    int components; // bytes per pixel as libjpeg reads them
};

const JpegInput jpegInputs[] = {
    {GUID_WICPixelFormat8bppGray, GUID_WICPixelFormat8bppGray, JCS_GRAYSCALE, 1},
    {GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat24bppBGR, JCS_EXT_BGR, 3},
    {GUID_WICPixelFormat24bppRGB, GUID_WICPixelFormat24bppBGR, JCS_RGB, 3},
    // Dropping alpha keeps colour as stored, which is what libjpeg's X channel does.
    {GUID_WICPixelFormat32bppBGR, GUID_WICPixelFormat24bppBGR, JCS_EXT_BGRX, 4},
    {GUID_WICPixelFormat32bppBGRA, GUID_WICPixelFormat24bppBGR, JCS_EXT_BGRX, 4},
    {GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat24bppBGR, JCS_EXT_BGRX, 4},
    {GUID_WICPixelFormat32bppRGB, GUID_WICPixelFormat24bppBGR, JCS_EXT_RGBX, 4},
    {GUID_WICPixelFormat32bppRGBA, GUID_WICPixelFormat24bppBGR, JCS_EXT_RGBX, 4},
    {GUID_WICPixelFormat32bppPRGBA, GUID_WICPixelFormat24bppBGR, JCS_EXT_RGBX, 4},
    {GUID_WICPixelFormat32bppCMYK, GUID_WICPixelFormat32bppCMYK, JCS_CMYK, 4},
};

const WICPixelFormatGUID jpegFormats[] = {
    GUID_WICPixelFormat8bppGray,
    GUID_WICPixelFormat24bppBGR,
    GUID_WICPixelFormat32bppCMYK,
};

const JpegInput* FindInput(REFGUID stored, REFGUID format)
{
    const auto found = std::find_if(std::begin(jpegInputs), std::end(jpegInputs),
                                    [&](const JpegInput& row) { return row.stored == stored && row.format == format; });
    return found != std::end(jpegInputs) ? &*found : nullptr;
}

// libjpeg's destination over the sink.
struct JpegDestination {
    jpeg_destination_mgr base;
    ByteSink* sink;
    HRESULT failure;
    std::array<JOCTET, outputChunk> buffer;
};

void StartOutput(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<JpegDestination*>(info->dest);
    destination->base.next_output_byte = destination->buffer.data();
    destination->base.free_in_buffer = destination->buffer.size();
}

void Flush(j_compress_ptr info, std::size_t size)
{
    auto* destination = reinterpret_cast<JpegDestination*>(info->dest);
    const HRESULT hr = destination->sink->Write(destination->buffer.data(), size);
    if (FAILED(hr)) {
        destination->failure = hr;
        JumpBack(reinterpret_cast<j_common_ptr>(info));
    }
}

boolean EmptyOutput(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<JpegDestination*>(info->dest);
    Flush(info, destination->buffer.size());
    StartOutput(info);
    return TRUE;
}

void TermOutput(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<JpegDestination*>(info->dest);
    Flush(info, destination->buffer.size() - destination->base.free_in_buffer);
}

// The rows to compress: the frame's own, or a rotated, flipped or inverted copy.
struct JpegImage {
    UINT width;
    UINT height;
    std::vector<JSAMPROW> rows;
};

struct JpegSettings {
    const JpegInput* input;
    int quality;
    int subsampling;
    bool jfif;
    UINT16 dpiX;
    UINT16 dpiY;
};

int Quality(double imageQuality) { return std::clamp(static_cast<int>(std::lround(imageQuality * 100.0)), 1, 100); }

void Invert(std::vector<BYTE>& pixels)
{
    for (BYTE& value : pixels)
        value = static_cast<BYTE>(255 - value);
}

UINT16 Density(double dpi) { return static_cast<UINT16>(std::clamp(std::lround(dpi), 1L, 65535L)); }

JpegImage Rows(const BYTE* pixels, UINT stride, UINT width, UINT height)
{
    JpegImage image{width, height, {}};
    image.rows.reserve(height);
    for (UINT y = 0; y < height; ++y)
        image.rows.push_back(const_cast<JSAMPROW>(pixels + std::size_t{y} * stride));
    return image;
}

void Configure(jpeg_compress_struct& info, const JpegImage& image, const JpegSettings& settings)
{
    info.image_width = image.width;
    info.image_height = image.height;
    info.in_color_space = settings.input->space;
    info.input_components = settings.input->components;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, settings.quality, TRUE);
    if (info.jpeg_color_space == JCS_YCbCr) {
        info.comp_info[0].h_samp_factor = lumaSampling.at(static_cast<std::size_t>(settings.subsampling))[0];
        info.comp_info[0].v_samp_factor = lumaSampling.at(static_cast<std::size_t>(settings.subsampling))[1];
    }
    info.write_JFIF_header = settings.jfif && info.jpeg_color_space != JCS_CMYK ? TRUE : FALSE;
    info.density_unit = 1; // dots per inch
    info.X_density = settings.dpiX;
    info.Y_density = settings.dpiY;
}

// libjpeg reports failures by a long jump back here; nothing with a destructor lives in this frame.
HRESULT Encode(const JpegImage& image, const JpegSettings& settings, JpegDestination& destination)
{
    jpeg_compress_struct info{};
    JpegErrorExit error{};
    info.err = UseErrorExit(error);
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_compress(&info);
        return FAILED(destination.failure) ? destination.failure : WINCODEC_ERR_GENERIC_ERROR;
    }
    jpeg_create_compress(&info);
    info.dest = &destination.base;
    Configure(info, image, settings);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        jpeg_write_scanlines(&info, const_cast<JSAMPARRAY>(image.rows.data()) + info.next_scanline,
                             info.image_height - info.next_scanline);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return S_OK;
}

class JpegCodec final : public SingleFrameCodec {
public:
    JpegCodec() noexcept : SingleFrameCodec(largestDimension, largestDimension) {}

    const GUID& ContainerFormat() const override { return GUID_ContainerFormatJpeg; }
    std::span<const OptionDescription> FrameOptions() const override { return jpegOptions; }

    WICPixelFormatGUID NearestFormat(REFWICPixelFormatGUID requested) const override
    {
        return NearestOf(requested, jpegFormats, GUID_WICPixelFormat24bppBGR);
    }

    bool ReadsStoredFormat(REFWICPixelFormatGUID stored, REFWICPixelFormatGUID format) const override
    {
        return FindInput(stored, format) != nullptr;
    }

private:
    HRESULT WriteFrame(const FrameImage& frame, const OptionValues& values, ByteSink& sink) const override
    {
        const JpegInput* input = FindInput(frame.storedFormat, frame.format);
        const auto transform = static_cast<UINT>(values.at(transformOption));
        const bool copied = transform != WICBitmapTransformRotate0 || input->space == JCS_CMYK;
        TransformedPixels transformed;
        if (copied) {
            transformed = FlipRotate(frame.pixels, frame.stride, frame.width, frame.height,
                                     static_cast<UINT>(input->components), transform);
            if (input->space == JCS_CMYK)
                Invert(transformed.pixels);
        }
        const JpegImage image = copied ? Rows(transformed.pixels.data(), transformed.stride, transformed.width, transformed.height)
                                       : Rows(frame.pixels.data(), frame.stride, frame.width, frame.height);
        const JpegSettings settings{input,
                                    Quality(values.at(qualityOption)),
                                    static_cast<int>(values.at(subsamplingOption)),
                                    values.at(suppressApp0Option) == 0.0,
                                    Density(frame.dpiX),
                                    Density(frame.dpiY)};
        auto destination = std::make_unique<JpegDestination>();
        destination->base.init_destination = StartOutput;
        destination->base.empty_output_buffer = EmptyOutput;
        destination->base.term_destination = TermOutput;
        destination->sink = &sink;
        destination->failure = S_OK;
        return Encode(image, settings, *destination);
    }
};

} // namespace

std::unique_ptr<ContainerCodec> MakeJpegCodec()
{
    return std::make_unique<JpegCodec>();
}

} // namespace StandIn::Wic
