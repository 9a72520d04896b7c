// The PNG container, written by libpng: gray, RGB, RGBA and palette images of 1 to 16 bits per
// sample, Adam7 interlacing (InterlaceOption), the row filter (FilterOption) and pHYs from the
// resolution. Rows go to libpng straight from the frame; byte order, channel order and filler
// bytes are left to libpng's own transformations, and premultiplied rows are made straight one at a
// time on their way.
#include "encoders/FormatChoice.h"
#include "encoders/FramePalette.h"
#include "encoders/SingleFrameCodec.h"
#include "convert/PixelConverter.h"
#include "libraries/PngLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <iterator>
#include <vector>

namespace StandIn::Wic {
namespace {

constexpr OptionDescription pngOptions[] = {
    {L"InterlaceOption", VT_BOOL, 0.0, 0.0, 1.0},
    {L"FilterOption", VT_UI1, WICPngFilterUnspecified, WICPngFilterUnspecified, WICPngFilterAdaptive},
};
constexpr std::size_t interlaceOption = 0;
constexpr std::size_t filterOption = 1;

// The libpng filters for WICPngFilterOption; Unspecified leaves libpng's own choice.
constexpr std::array<int, 7> pngFilters = {
    -1, PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH, PNG_ALL_FILTERS,
};

// How rows of a stored format become a PNG image of the frame's format.
struct PngInput {
    const GUID& stored;
    const GUID& format;
    int colourType;
    int bitDepth;
    bool bgr;    // blue first in memory
    bool filler; // a fourth byte to drop
    bool swap;   // 16-bit samples stored little-endian
    const GUID* straight; // the straight format premultiplied rows are converted to first, or null
};

const PngInput pngInputs[] = {
    {GUID_WICPixelFormat1bppIndexed, GUID_WICPixelFormat1bppIndexed, PNG_COLOR_TYPE_PALETTE, 1, false, false, false, nullptr},
    {GUID_WICPixelFormat2bppIndexed, GUID_WICPixelFormat2bppIndexed, PNG_COLOR_TYPE_PALETTE, 2, false, false, false, nullptr},
    {GUID_WICPixelFormat4bppIndexed, GUID_WICPixelFormat4bppIndexed, PNG_COLOR_TYPE_PALETTE, 4, false, false, false, nullptr},
    {GUID_WICPixelFormat8bppIndexed, GUID_WICPixelFormat8bppIndexed, PNG_COLOR_TYPE_PALETTE, 8, false, false, false, nullptr},
    {GUID_WICPixelFormatBlackWhite, GUID_WICPixelFormatBlackWhite, PNG_COLOR_TYPE_GRAY, 1, false, false, false, nullptr},
    {GUID_WICPixelFormat2bppGray, GUID_WICPixelFormat2bppGray, PNG_COLOR_TYPE_GRAY, 2, false, false, false, nullptr},
    {GUID_WICPixelFormat4bppGray, GUID_WICPixelFormat4bppGray, PNG_COLOR_TYPE_GRAY, 4, false, false, false, nullptr},
    {GUID_WICPixelFormat8bppGray, GUID_WICPixelFormat8bppGray, PNG_COLOR_TYPE_GRAY, 8, false, false, false, nullptr},
    {GUID_WICPixelFormat16bppGray, GUID_WICPixelFormat16bppGray, PNG_COLOR_TYPE_GRAY, 16, false, false, true, nullptr},
    {GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat24bppBGR, PNG_COLOR_TYPE_RGB, 8, true, false, false, nullptr},
    {GUID_WICPixelFormat24bppRGB, GUID_WICPixelFormat24bppBGR, PNG_COLOR_TYPE_RGB, 8, false, false, false, nullptr},
    {GUID_WICPixelFormat32bppBGR, GUID_WICPixelFormat24bppBGR, PNG_COLOR_TYPE_RGB, 8, true, true, false, nullptr},
    {GUID_WICPixelFormat32bppRGB, GUID_WICPixelFormat24bppBGR, PNG_COLOR_TYPE_RGB, 8, false, true, false, nullptr},
    {GUID_WICPixelFormat32bppBGRA, GUID_WICPixelFormat32bppBGRA, PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false, false, nullptr},
    {GUID_WICPixelFormat32bppRGBA, GUID_WICPixelFormat32bppBGRA, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, false, nullptr},
    {GUID_WICPixelFormat48bppRGB, GUID_WICPixelFormat48bppRGB, PNG_COLOR_TYPE_RGB, 16, false, false, true, nullptr},
    {GUID_WICPixelFormat48bppBGR, GUID_WICPixelFormat48bppBGR, PNG_COLOR_TYPE_RGB, 16, true, false, true, nullptr},
    {GUID_WICPixelFormat64bppRGBA, GUID_WICPixelFormat64bppRGBA, PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false, true, nullptr},
    {GUID_WICPixelFormat64bppBGRA, GUID_WICPixelFormat64bppBGRA, PNG_COLOR_TYPE_RGB_ALPHA, 16, true, false, true, nullptr},
    {GUID_WICPixelFormat32bppPBGRA, GUID_WICPixelFormat32bppBGRA, PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false, false,
     &GUID_WICPixelFormat32bppBGRA},
    {GUID_WICPixelFormat32bppPRGBA, GUID_WICPixelFormat32bppBGRA, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, false,
     &GUID_WICPixelFormat32bppRGBA},
    {GUID_WICPixelFormat64bppPRGBA, GUID_WICPixelFormat64bppRGBA, PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false, true,
     &GUID_WICPixelFormat64bppRGBA},
    {GUID_WICPixelFormat64bppPBGRA, GUID_WICPixelFormat64bppBGRA, PNG_COLOR_TYPE_RGB_ALPHA, 16, true, false, true,
     &GUID_WICPixelFormat64bppBGRA},
};

const WICPixelFormatGUID pngFormats[] = {
    GUID_WICPixelFormat1bppIndexed, GUID_WICPixelFormat2bppIndexed, GUID_WICPixelFormat4bppIndexed,
    GUID_WICPixelFormat8bppIndexed, GUID_WICPixelFormatBlackWhite,  GUID_WICPixelFormat2bppGray,
    GUID_WICPixelFormat4bppGray,    GUID_WICPixelFormat8bppGray,    GUID_WICPixelFormat16bppGray,
    GUID_WICPixelFormat24bppBGR,    GUID_WICPixelFormat32bppBGRA,   GUID_WICPixelFormat48bppRGB,
    GUID_WICPixelFormat48bppBGR,    GUID_WICPixelFormat64bppRGBA,   GUID_WICPixelFormat64bppBGRA,
};

const PngInput* FindInput(REFGUID stored, REFGUID format)
{
    const auto found = std::find_if(std::begin(pngInputs), std::end(pngInputs),
                                    [&](const PngInput& row) { return row.stored == stored && row.format == format; });
    return found != std::end(pngInputs) ? &*found : nullptr;
}

// What the libpng callbacks reach: the sink and the first failure it reported.
struct PngOutput {
    ByteSink* sink;
    HRESULT failure;
};

void WriteData(png_structp png, png_bytep data, png_size_t length)
{
    auto* output = static_cast<PngOutput*>(png_get_io_ptr(png));
    const HRESULT hr = output->sink->Write(data, length);
    if (FAILED(hr)) {
        output->failure = hr;
        png_error(png, "stream write failed");
    }
}

void FlushData(png_structp) {}

// The image's chunks before the rows: palette and transparency for palette images.
struct PngPalette {
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
};

PngPalette MakePalette(const FrameImage& frame, int bitDepth)
{
    PngPalette palette;
    for (const WICColor colour : FramePalette(frame, static_cast<UINT>(bitDepth))) {
        palette.colours.push_back(png_color{static_cast<png_byte>(colour >> 16), static_cast<png_byte>(colour >> 8),
                                            static_cast<png_byte>(colour)});
        palette.alphas.push_back(static_cast<png_byte>(colour >> 24));
    }
    // tRNS lists alpha up to the last entry that is not opaque.
    while (!palette.alphas.empty() && palette.alphas.back() == 255)
        palette.alphas.pop_back();
    return palette;
}

png_uint_32 PixelsPerMetre(double dpi) { return static_cast<png_uint_32>(std::lround(std::clamp(dpi, 0.0, 1.0e6) / 0.0254)); }

struct PngSettings {
    const PngInput* input;
    bool interlace;
    int filter;
    const PngPalette* palette;
    BYTE* straightRow; // room for one converted row when the input has a straight format
};

void WriteHeader(png_structp png, png_infop info, const FrameImage& frame, const PngSettings& settings)
{
    const PngInput& input = *settings.input;
    png_set_IHDR(png, info, frame.width, frame.height, input.bitDepth, input.colourType,
                 settings.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (settings.filter >= 0)
        png_set_filter(png, PNG_FILTER_TYPE_BASE, settings.filter);
    const PngPalette& palette = *settings.palette;
    if (input.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.colours.data(), static_cast<int>(palette.colours.size()));
        if (!palette.alphas.empty())
            png_set_tRNS(png, info, palette.alphas.data(), static_cast<int>(palette.alphas.size()), nullptr);
    }
    png_set_pHYs(png, info, PixelsPerMetre(frame.dpiX), PixelsPerMetre(frame.dpiY), PNG_RESOLUTION_METER);
    png_write_info(png, info);
    if (input.bgr)
        png_set_bgr(png);
    if (input.filler)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    if (input.swap)
        png_set_swap(png);
}

// Row y as libpng takes it: the frame's own, or made straight in the settings' row.
const BYTE* ImageRow(const FrameImage& frame, const PngSettings& settings, UINT y)
{
    const BYTE* row = frame.Row(y);
    if (settings.input->straight == nullptr)
        return row;
    ConvertPixels(*FindPixelFormatDescription(frame.storedFormat), row, frame.stride, {},
                  *FindPixelFormatDescription(*settings.input->straight), settings.straightRow, 0, {}, frame.width, 1);
    return settings.straightRow;
}

void WriteImage(png_structp png, const FrameImage& frame, const PngSettings& settings)
{
    const int passes = settings.interlace ? png_set_interlace_handling(png) : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (UINT y = 0; y < frame.height; ++y)
            png_write_row(png, ImageRow(frame, settings, y));
    }
    png_write_end(png, nullptr);
}

// libpng reports failures by a long jump back here; nothing with a destructor lives in this frame.
HRESULT Encode(const FrameImage& frame, const PngSettings& settings, ByteSink& sink)
{
    PngOutput output{&sink, S_OK};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngJumpBack, PngIgnore);
    if (png == nullptr)
        return E_OUTOFMEMORY;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return E_OUTOFMEMORY;
    }
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return FAILED(output.failure) ? output.failure : WINCODEC_ERR_GENERIC_ERROR;
    }
    png_set_write_fn(png, &output, WriteData, FlushData);
    WriteHeader(png, info, frame, settings);
    WriteImage(png, frame, settings);
    png_destroy_write_struct(&png, &info);
    return S_OK;
}

class PngCodec final : public SingleFrameCodec {
public:
    PngCodec() noexcept : SingleFrameCodec(PNG_USER_WIDTH_MAX, PNG_USER_HEIGHT_MAX) {}

    const GUID& ContainerFormat() const override { return GUID_ContainerFormatPng; }
    std::span<const OptionDescription> FrameOptions() const override { return pngOptions; }

    WICPixelFormatGUID NearestFormat(REFWICPixelFormatGUID requested) const override
    {
        return NearestOf(requested, pngFormats, GUID_WICPixelFormat32bppBGRA);
    }

    bool ReadsStoredFormat(REFWICPixelFormatGUID stored, REFWICPixelFormatGUID format) const override
    {
        return FindInput(stored, format) != nullptr;
    }

private:
    HRESULT WriteFrame(const FrameImage& frame, const OptionValues& values, ByteSink& sink) const override
    {
        const PngInput* input = FindInput(frame.storedFormat, frame.format);
        if (input->colourType == PNG_COLOR_TYPE_PALETTE && frame.palette.empty())
            return WINCODEC_ERR_PALETTEUNAVAILABLE;
        const PngPalette palette = input->colourType == PNG_COLOR_TYPE_PALETTE ? MakePalette(frame, input->bitDepth) : PngPalette{};
        std::vector<BYTE> straightRow;
        if (input->straight != nullptr)
            straightRow.resize(static_cast<std::size_t>(RowBytes(*FindPixelFormatDescription(*input->straight), frame.width)));
        const PngSettings settings{input, values.at(interlaceOption) != 0.0,
                                   pngFilters.at(static_cast<std::size_t>(values.at(filterOption))), &palette,
                                   straightRow.data()};
        return Encode(frame, settings, sink);
    }
};

} // namespace

std::unique_ptr<ContainerCodec> MakePngCodec()
{
    return std::make_unique<PngCodec>();
}

} // namespace StandIn::Wic
