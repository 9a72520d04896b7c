// libpng reports errors by longjmp: every call that can fail runs in a function holding the
// setjmp and no object with a destructor, so the jump never skips one.
//
// Native formats: gray and palette images keep their bit depth (BlackWhite, 2/4/8/16bppGray,
// 1/2/4/8bppIndexed with the transparency chunk in the palette's alpha), colour is 24bppBGR or
// 48bppRGB, and anything with alpha (gray with alpha, or a transparent colour) is 32bppBGRA or
// 64bppRGBA. 16-bit samples are little-endian, as in WIC.
#include "decoders/png/PngReader.h"

#include "libraries/PngLibrary.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace StandIn::Wic {
namespace {

constexpr double metresPerInch = 0.0254;

enum Transform : unsigned {
    None = 0,
    Bgr = 1 << 0,       // red and blue swap places
    Swap16 = 1 << 1,    // 16-bit samples become little-endian
    GrayToRgb = 1 << 2, // gray spreads to three channels
    Expand = 1 << 3,    // the transparency chunk becomes an alpha channel (and gray goes to 8 bits)
};

struct Plan {
    int colorType;
    int bitDepth;
    bool transparentColor; // a tRNS chunk on a gray or colour image
    const GUID* format;
    unsigned transforms;
};

constexpr Plan plans[] = {
    {PNG_COLOR_TYPE_GRAY, 1, false, &GUID_WICPixelFormatBlackWhite, None},
    {PNG_COLOR_TYPE_GRAY, 2, false, &GUID_WICPixelFormat2bppGray, None},
    {PNG_COLOR_TYPE_GRAY, 4, false, &GUID_WICPixelFormat4bppGray, None},
    {PNG_COLOR_TYPE_GRAY, 8, false, &GUID_WICPixelFormat8bppGray, None},
    {PNG_COLOR_TYPE_GRAY, 16, false, &GUID_WICPixelFormat16bppGray, Swap16},
    {PNG_COLOR_TYPE_GRAY, 1, true, &GUID_WICPixelFormat32bppBGRA, Expand | GrayToRgb | Bgr},
    {PNG_COLOR_TYPE_GRAY, 2, true, &GUID_WICPixelFormat32bppBGRA, Expand | GrayToRgb | Bgr},
    {PNG_COLOR_TYPE_GRAY, 4, true, &GUID_WICPixelFormat32bppBGRA, Expand | GrayToRgb | Bgr},
    {PNG_COLOR_TYPE_GRAY, 8, true, &GUID_WICPixelFormat32bppBGRA, Expand | GrayToRgb | Bgr},
    {PNG_COLOR_TYPE_GRAY, 16, true, &GUID_WICPixelFormat64bppRGBA, Expand | GrayToRgb | Swap16},
    {PNG_COLOR_TYPE_PALETTE, 1, false, &GUID_WICPixelFormat1bppIndexed, None},
    {PNG_COLOR_TYPE_PALETTE, 2, false, &GUID_WICPixelFormat2bppIndexed, None},
    {PNG_COLOR_TYPE_PALETTE, 4, false, &GUID_WICPixelFormat4bppIndexed, None},
    {PNG_COLOR_TYPE_PALETTE, 8, false, &GUID_WICPixelFormat8bppIndexed, None},
    {PNG_COLOR_TYPE_RGB, 8, false, &GUID_WICPixelFormat24bppBGR, Bgr},
    {PNG_COLOR_TYPE_RGB, 16, false, &GUID_WICPixelFormat48bppRGB, Swap16},
    {PNG_COLOR_TYPE_RGB, 8, true, &GUID_WICPixelFormat32bppBGRA, Expand | Bgr},
    {PNG_COLOR_TYPE_RGB, 16, true, &GUID_WICPixelFormat64bppRGBA, Expand | Swap16},
    {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, &GUID_WICPixelFormat32bppBGRA, GrayToRgb | Bgr},
    {PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, &GUID_WICPixelFormat64bppRGBA, GrayToRgb | Swap16},
    {PNG_COLOR_TYPE_RGB_ALPHA, 8, false, &GUID_WICPixelFormat32bppBGRA, Bgr},
    {PNG_COLOR_TYPE_RGB_ALPHA, 16, false, &GUID_WICPixelFormat64bppRGBA, Swap16},
};

struct MemoryInput {
    std::span<const BYTE> bytes;
    std::size_t at = 0;
};

void ReadData(png_structp png, png_bytep out, std::size_t count)
{
    auto* input = static_cast<MemoryInput*>(png_get_io_ptr(png));
    if (count > input->bytes.size() - input->at)
        png_error(png, "truncated");
    std::memcpy(out, input->bytes.data() + input->at, count);
    input->at += count;
}

// Owns libpng's reading state.
class PngRead {
public:
    PngRead() noexcept
        : m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngJumpBack, PngIgnore)),
          m_info(m_png != nullptr ? png_create_info_struct(m_png) : nullptr)
    {
    }
    ~PngRead() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    PngRead(const PngRead&) = delete;
    PngRead& operator=(const PngRead&) = delete;

    png_structp png() const noexcept { return m_png; }
    png_infop info() const noexcept { return m_info; }

private:
    png_structp m_png;
    png_infop m_info;
};

// The image header and the chunks before the pixels.
bool ReadInfo(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    return true;
}

bool Configure(png_structp png, png_infop info, unsigned transforms, png_size_t& rowBytes)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    if ((transforms & Expand) != 0)
        png_set_expand(png);
    if ((transforms & GrayToRgb) != 0)
        png_set_gray_to_rgb(png);
    if ((transforms & Bgr) != 0)
        png_set_bgr(png);
    if ((transforms & Swap16) != 0)
        png_set_swap(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool ReadPixels(png_structp png, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    return true;
}

const Plan* FindPlan(png_structp png, png_infop info)
{
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    const bool transparentColor =
        colorType != PNG_COLOR_TYPE_PALETTE && png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    const auto* plan = std::ranges::find_if(plans, [&](const Plan& p) {
        return p.colorType == colorType && p.bitDepth == bitDepth && p.transparentColor == transparentColor;
    });
    return plan != std::end(plans) ? plan : nullptr;
}

// The palette with the transparency chunk's alpha values.
PaletteData ReadColors(png_structp png, png_infop info)
{
    PaletteData palette;
    png_colorp colors = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colors, &count);
    png_bytep alpha = nullptr;
    int alphaCount = 0;
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0)
        png_get_tRNS(png, info, &alpha, &alphaCount, nullptr);
    for (int i = 0; i < count; ++i) {
        const UINT32 a = i < alphaCount ? alpha[i] : 0xff;
        palette.colors.push_back(PackColor(a, colors[i].red, colors[i].green, colors[i].blue));
    }
    return palette;
}

void ReadResolution(png_structp png, png_infop info, DecodedFrame& frame)
{
    png_uint_32 x = 0;
    png_uint_32 y = 0;
    int unit = PNG_RESOLUTION_UNKNOWN;
    if (png_get_pHYs(png, info, &x, &y, &unit) != 0 && unit == PNG_RESOLUTION_METER)
        frame.SetResolution(x * metresPerInch, y * metresPerInch);
}

} // namespace

HRESULT ReadPng(std::span<const BYTE> file, DecodedImage& image)
{
    if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0)
        return WINCODEC_ERR_BADHEADER;
    const PngRead read;
    if (read.png() == nullptr || read.info() == nullptr)
        return E_OUTOFMEMORY;
    MemoryInput input{file};
    png_set_read_fn(read.png(), &input, ReadData);
    if (!ReadInfo(read.png(), read.info()))
        return WINCODEC_ERR_BADHEADER;
    const Plan* plan = FindPlan(read.png(), read.info());
    if (plan == nullptr)
        return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    auto frame = std::make_shared<DecodedFrame>();
    if (const HRESULT hr = frame->Allocate(png_get_image_width(read.png(), read.info()),
                                           png_get_image_height(read.png(), read.info()), *plan->format);
        FAILED(hr))
        return hr;
    if (plan->colorType == PNG_COLOR_TYPE_PALETTE)
        frame->palette = ReadColors(read.png(), read.info());
    ReadResolution(read.png(), read.info(), *frame);
    png_size_t rowBytes = 0;
    if (!Configure(read.png(), read.info(), plan->transforms, rowBytes))
        return WINCODEC_ERR_BADHEADER;
    if (rowBytes != frame->Layout().rowBytes)
        return WINCODEC_ERR_INTERNALERROR;
    std::vector<png_bytep> rows(frame->Layout().height);
    for (UINT y = 0; y < rows.size(); ++y)
        rows[y] = frame->Row(y);
    if (!ReadPixels(read.png(), rows.data()))
        return WINCODEC_ERR_BADIMAGE;
    image.frames.push_back(std::move(frame));
    return S_OK;
}

} // namespace StandIn::Wic
