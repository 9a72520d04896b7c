// Native formats, by photometric interpretation, samples and bits: gray and palette images keep
// their depth (MinIsWhite is turned to MinIsBlack), 8-bit colour becomes 24bppBGR, 32bppBGRA or
// 32bppPBGRA, 16-bit and floating-point colour keep their samples (48bppRGB, 64bppRGBA,
// 64bppPRGBA, 96bppRGBFloat, 128bppRGBAFloat, 128bppPRGBAFloat), and CMYK stays CMYK. Anything
// else libtiff can render (YCbCr, planar storage, odd depths, several extra samples) is read
// through its RGBA interface as 32bppBGR, or 32bppPBGRA when there is alpha, which that interface
// premultiplies.
#include "decoders/tiff/TiffReader.h"

#include "libraries/TiffMemoryFile.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace StandIn::Wic {
namespace {

constexpr double centimetresPerInch = 2.54;

enum class Alpha { None, Associated, Unassociated };

// Byte fixes after reading: MinIsWhite values inverted, 8-bit red and blue swapped.
enum class Fix { None, Invert, SwapRedBlue };

struct Plan {
    UINT16 photometric;
    UINT16 samples;
    UINT16 bits;
    UINT16 sampleFormat;
    Alpha alpha;
    const GUID* format;
    Fix fix;
};

constexpr UINT16 Uint = SAMPLEFORMAT_UINT;
constexpr UINT16 Float = SAMPLEFORMAT_IEEEFP;

constexpr Plan plans[] = {
    {PHOTOMETRIC_MINISBLACK, 1, 1, Uint, Alpha::None, &GUID_WICPixelFormatBlackWhite, Fix::None},
    {PHOTOMETRIC_MINISBLACK, 1, 2, Uint, Alpha::None, &GUID_WICPixelFormat2bppGray, Fix::None},
    {PHOTOMETRIC_MINISBLACK, 1, 4, Uint, Alpha::None, &GUID_WICPixelFormat4bppGray, Fix::None},
    {PHOTOMETRIC_MINISBLACK, 1, 8, Uint, Alpha::None, &GUID_WICPixelFormat8bppGray, Fix::None},
    {PHOTOMETRIC_MINISBLACK, 1, 16, Uint, Alpha::None, &GUID_WICPixelFormat16bppGray, Fix::None},
    {PHOTOMETRIC_MINISBLACK, 1, 32, Float, Alpha::None, &GUID_WICPixelFormat32bppGrayFloat, Fix::None},
    {PHOTOMETRIC_MINISWHITE, 1, 1, Uint, Alpha::None, &GUID_WICPixelFormatBlackWhite, Fix::Invert},
    {PHOTOMETRIC_MINISWHITE, 1, 2, Uint, Alpha::None, &GUID_WICPixelFormat2bppGray, Fix::Invert},
    {PHOTOMETRIC_MINISWHITE, 1, 4, Uint, Alpha::None, &GUID_WICPixelFormat4bppGray, Fix::Invert},
    {PHOTOMETRIC_MINISWHITE, 1, 8, Uint, Alpha::None, &GUID_WICPixelFormat8bppGray, Fix::Invert},
    {PHOTOMETRIC_MINISWHITE, 1, 16, Uint, Alpha::None, &GUID_WICPixelFormat16bppGray, Fix::Invert},
    {PHOTOMETRIC_PALETTE, 1, 1, Uint, Alpha::None, &GUID_WICPixelFormat1bppIndexed, Fix::None},
    {PHOTOMETRIC_PALETTE, 1, 2, Uint, Alpha::None, &GUID_WICPixelFormat2bppIndexed, Fix::None},
    {PHOTOMETRIC_PALETTE, 1, 4, Uint, Alpha::None, &GUID_WICPixelFormat4bppIndexed, Fix::None},
    {PHOTOMETRIC_PALETTE, 1, 8, Uint, Alpha::None, &GUID_WICPixelFormat8bppIndexed, Fix::None},
    {PHOTOMETRIC_RGB, 3, 8, Uint, Alpha::None, &GUID_WICPixelFormat24bppBGR, Fix::SwapRedBlue},
    {PHOTOMETRIC_RGB, 4, 8, Uint, Alpha::Unassociated, &GUID_WICPixelFormat32bppBGRA, Fix::SwapRedBlue},
    {PHOTOMETRIC_RGB, 4, 8, Uint, Alpha::Associated, &GUID_WICPixelFormat32bppPBGRA, Fix::SwapRedBlue},
    {PHOTOMETRIC_RGB, 3, 16, Uint, Alpha::None, &GUID_WICPixelFormat48bppRGB, Fix::None},
    {PHOTOMETRIC_RGB, 4, 16, Uint, Alpha::Unassociated, &GUID_WICPixelFormat64bppRGBA, Fix::None},
    {PHOTOMETRIC_RGB, 4, 16, Uint, Alpha::Associated, &GUID_WICPixelFormat64bppPRGBA, Fix::None},
    {PHOTOMETRIC_RGB, 3, 32, Float, Alpha::None, &GUID_WICPixelFormat96bppRGBFloat, Fix::None},
    {PHOTOMETRIC_RGB, 4, 32, Float, Alpha::Unassociated, &GUID_WICPixelFormat128bppRGBAFloat, Fix::None},
    {PHOTOMETRIC_RGB, 4, 32, Float, Alpha::Associated, &GUID_WICPixelFormat128bppPRGBAFloat, Fix::None},
    {PHOTOMETRIC_SEPARATED, 4, 8, Uint, Alpha::None, &GUID_WICPixelFormat32bppCMYK, Fix::None},
    {PHOTOMETRIC_SEPARATED, 4, 16, Uint, Alpha::None, &GUID_WICPixelFormat64bppCMYK, Fix::None},
    {PHOTOMETRIC_SEPARATED, 5, 8, Uint, Alpha::Unassociated, &GUID_WICPixelFormat40bppCMYKAlpha, Fix::None},
    {PHOTOMETRIC_SEPARATED, 5, 16, Uint, Alpha::Unassociated, &GUID_WICPixelFormat80bppCMYKAlpha, Fix::None},
};

// The colour samples of each photometric interpretation, before any extra samples.
struct ColourSamples {
    UINT16 photometric;
    UINT16 samples;
};

constexpr ColourSamples colourSamples[] = {
    {PHOTOMETRIC_MINISWHITE, 1}, {PHOTOMETRIC_MINISBLACK, 1}, {PHOTOMETRIC_PALETTE, 1},
    {PHOTOMETRIC_RGB, 3},        {PHOTOMETRIC_SEPARATED, 4},
};

// The tags that choose how a directory is read.
struct Description {
    UINT32 width = 0;
    UINT32 height = 0;
    UINT16 bits = 1;
    UINT16 samples = 1;
    UINT16 sampleFormat = SAMPLEFORMAT_UINT;
    UINT16 planar = PLANARCONFIG_CONTIG;
    UINT16 photometric = 0;
    UINT16 inkSet = INKSET_CMYK;
    Alpha alpha = Alpha::None;
    bool extraSamples = false; // samples beyond the colour ones
};

HRESULT Describe(TIFF* tiff, Description& d)
{
    if (TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &d.width) != 1 || TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &d.height) != 1 ||
        TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &d.photometric) != 1)
        return WINCODEC_ERR_BADHEADER;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &d.bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &d.samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &d.sampleFormat);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &d.planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_INKSET, &d.inkSet);
    const auto* colour = std::ranges::find_if(colourSamples, [&](const ColourSamples& c) { return c.photometric == d.photometric; });
    const UINT16 colourCount = colour != std::end(colourSamples) ? colour->samples : d.samples;
    d.extraSamples = d.samples > colourCount;
    UINT16 extraCount = 0;
    const UINT16* extra = nullptr;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
    if (d.samples == colourCount + 1)
        d.alpha = extraCount == 1 && extra[0] == EXTRASAMPLE_ASSOCALPHA ? Alpha::Associated : Alpha::Unassociated;
    return S_OK;
}

const Plan* FindPlan(const Description& d)
{
    if (d.planar != PLANARCONFIG_CONTIG || (d.photometric == PHOTOMETRIC_SEPARATED && d.inkSet != INKSET_CMYK))
        return nullptr;
    const auto* plan = std::ranges::find_if(plans, [&](const Plan& p) {
        return p.photometric == d.photometric && p.samples == d.samples && p.bits == d.bits &&
               p.sampleFormat == d.sampleFormat && p.alpha == d.alpha;
    });
    return plan != std::end(plans) ? plan : nullptr;
}

void ReadResolution(TIFF* tiff, DecodedFrame& frame)
{
    float x = 0.0f;
    float y = 0.0f;
    UINT16 unit = RESUNIT_INCH;
    if (TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &x) != 1 || TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &y) != 1)
        return;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    if (unit == RESUNIT_INCH)
        frame.SetResolution(x, y);
    else if (unit == RESUNIT_CENTIMETER)
        frame.SetResolution(x * centimetresPerInch, y * centimetresPerInch);
}

// The colour map, whose 16-bit values some writers fill with 8-bit ones.
HRESULT ReadColors(TIFF* tiff, UINT16 bits, PaletteData& palette)
{
    UINT16* red = nullptr;
    UINT16* green = nullptr;
    UINT16* blue = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue) != 1)
        return WINCODEC_ERR_BADHEADER;
    const std::size_t count = std::size_t{1} << bits;
    const bool eightBit = std::all_of(red, red + count, [](UINT16 v) { return v < 256; }) &&
                          std::all_of(green, green + count, [](UINT16 v) { return v < 256; }) &&
                          std::all_of(blue, blue + count, [](UINT16 v) { return v < 256; });
    const unsigned shift = eightBit ? 0 : 8;
    for (std::size_t i = 0; i < count; ++i)
        palette.colors.push_back(PackColor(0xff, red[i] >> shift, green[i] >> shift, blue[i] >> shift));
    return S_OK;
}

HRESULT ReadStrips(TIFF* tiff, DecodedFrame& frame)
{
    if (TIFFScanlineSize64(tiff) != frame.Layout().rowBytes)
        return WINCODEC_ERR_BADHEADER;
    for (UINT y = 0; y < frame.Layout().height; ++y)
        if (TIFFReadScanline(tiff, frame.Row(y), y, 0) < 0)
            return WINCODEC_ERR_BADIMAGE;
    return S_OK;
}

// Tiles are whole multiples of 16 pixels wide, so every tile starts on a byte.
HRESULT ReadTiles(TIFF* tiff, DecodedFrame& frame)
{
    UINT32 tileWidth = 0;
    UINT32 tileHeight = 0;
    if (TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth) != 1 || TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight) != 1 ||
        tileWidth == 0 || tileHeight == 0 || tileWidth % 16 != 0)
        return WINCODEC_ERR_BADHEADER;
    const UINT64 tileRowBytes = TIFFTileRowSize64(tiff);
    std::vector<BYTE> tile(TIFFTileSize64(tiff));
    if (tileRowBytes == 0 || tile.size() < tileRowBytes * tileHeight)
        return WINCODEC_ERR_BADHEADER;
    const BitmapLayout& layout = frame.Layout();
    for (UINT32 top = 0; top < layout.height; top += tileHeight) {
        for (UINT32 left = 0; left < layout.width; left += tileWidth) {
            if (TIFFReadTile(tiff, tile.data(), left, top, 0, 0) < 0)
                return WINCODEC_ERR_BADIMAGE;
            const UINT64 offset = UINT64{left} * layout.format->bitsPerPixel / 8;
            const UINT64 bytes = std::min<UINT64>(tileRowBytes, layout.rowBytes - offset);
            for (UINT32 r = 0; r < tileHeight && top + r < layout.height; ++r)
                std::memcpy(frame.Row(top + r) + offset, tile.data() + r * tileRowBytes, bytes);
        }
    }
    return S_OK;
}

void SwapRedBlue(DecodedFrame& frame)
{
    const BitmapLayout& layout = frame.Layout();
    const UINT pixelBytes = layout.format->bitsPerPixel / 8;
    for (UINT y = 0; y < layout.height; ++y) {
        BYTE* row = frame.Row(y);
        for (UINT x = 0; x < layout.width; ++x)
            std::swap(row[x * pixelBytes], row[x * pixelBytes + 2]);
    }
}

void ApplyFix(Fix fix, DecodedFrame& frame)
{
    if (fix == Fix::Invert)
        frame.Invert();
    else if (fix == Fix::SwapRedBlue)
        SwapRedBlue(frame);
}

HRESULT ReadNative(TIFF* tiff, const Description& d, const Plan& plan, DecodedFrame& frame)
{
    if (const HRESULT hr = frame.Allocate(d.width, d.height, *plan.format); FAILED(hr))
        return hr;
    if (d.photometric == PHOTOMETRIC_PALETTE) {
        PaletteData palette;
        if (const HRESULT hr = ReadColors(tiff, d.bits, palette); FAILED(hr))
            return hr;
        frame.palette = std::move(palette);
    }
    const HRESULT read = TIFFIsTiled(tiff) ? ReadTiles(tiff, frame) : ReadStrips(tiff, frame);
    if (FAILED(read))
        return read;
    ApplyFix(plan.fix, frame);
    return S_OK;
}

// libtiff's RGBA rendering: one 32-bit word per pixel, red in the low byte.
HRESULT ReadRendered(TIFF* tiff, const Description& d, DecodedFrame& frame)
{
    char message[1024];
    if (TIFFRGBAImageOK(tiff, message) != 1)
        return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    const GUID& format = d.extraSamples ? GUID_WICPixelFormat32bppPBGRA : GUID_WICPixelFormat32bppBGR;
    if (const HRESULT hr = frame.Allocate(d.width, d.height, format); FAILED(hr))
        return hr;
    std::vector<UINT32> raster(std::size_t{d.width} * d.height);
    if (TIFFReadRGBAImageOriented(tiff, d.width, d.height, raster.data(), ORIENTATION_TOPLEFT, 0) != 1)
        return WINCODEC_ERR_BADIMAGE;
    for (UINT y = 0; y < d.height; ++y) {
        BYTE* row = frame.Row(y);
        for (UINT x = 0; x < d.width; ++x) {
            const UINT32 pixel = raster[std::size_t{y} * d.width + x];
            row[4 * x] = static_cast<BYTE>(TIFFGetB(pixel));
            row[4 * x + 1] = static_cast<BYTE>(TIFFGetG(pixel));
            row[4 * x + 2] = static_cast<BYTE>(TIFFGetR(pixel));
            row[4 * x + 3] = static_cast<BYTE>(TIFFGetA(pixel));
        }
    }
    return S_OK;
}

HRESULT ReadDirectory(TIFF* tiff, DecodedImage& image)
{
    Description d;
    if (const HRESULT hr = Describe(tiff, d); FAILED(hr))
        return hr;
    if (d.width == 0 || d.height == 0)
        return WINCODEC_ERR_BADHEADER;
    auto frame = std::make_shared<DecodedFrame>();
    const Plan* plan = FindPlan(d);
    if (const HRESULT hr = plan != nullptr ? ReadNative(tiff, d, *plan, *frame) : ReadRendered(tiff, d, *frame); FAILED(hr))
        return hr;
    ReadResolution(tiff, *frame);
    image.frames.push_back(std::move(frame));
    return S_OK;
}

} // namespace

HRESULT ReadTiff(std::span<const BYTE> file, DecodedImage& image)
{
    const TiffMemoryFile memory(file);
    TIFF* const tiff = memory.Tiff();
    if (tiff == nullptr)
        return WINCODEC_ERR_BADHEADER;
    do {
        if (const HRESULT hr = ReadDirectory(tiff, image); FAILED(hr))
            return hr;
    } while (TIFFReadDirectory(tiff) == 1);
    return S_OK;
}

} // namespace StandIn::Wic
