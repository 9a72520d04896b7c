// The BMP container, written directly: bottom-up rows padded to four bytes after a
// BITMAPINFOHEADER (with colour masks for 565) or, for 32bppBGRA when EnableV5Header32bppBGRA is
// set, a BITMAPV5HEADER whose masks include alpha. Gray is stored exactly and compactly as
// palettized rows (BlackWhite 1-bit, 4bppGray 4-bit, 8bppGray 8-bit) with the gray ramp as the
// colour table: gray levels and palette indices have the same bits, so rows go out as they are.
#include "encoders/ContainerCodec.h"
#include "encoders/FormatChoice.h"
#include "encoders/FramePalette.h"
#include "formats/PixelFormatTable.h"
#include "palettes/PredefinedPalettes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace StandIn::Wic {
namespace {

constexpr OptionDescription bmpOptions[] = {
    {L"EnableV5Header32bppBGRA", VT_BOOL, 0.0, 0.0, 1.0},
};
constexpr std::size_t enableV5Header = 0;

constexpr DWORD biRgb = 0;
constexpr DWORD biBitfields = 3;
constexpr DWORD fileHeaderSize = 14;
constexpr DWORD infoHeaderSize = 40;
constexpr DWORD v5HeaderSize = 124;
constexpr DWORD lcsSrgb = 0x73524742; // 'sRGB'
constexpr DWORD lcsGmImages = 4;

// Where a layout's colour table comes from.
enum class ColourTable {
    None,     // rows of colour, no table
    Frame,    // the frame's own palette
    GrayRamp, // the predefined gray palette of the layout's paletteType
};

// How each writable format is stored: bits per pixel, compression, for bit fields the red, green,
// blue and alpha masks, and the colour table.
struct BmpLayout {
    const GUID& format;
    WORD bitCount;
    DWORD compression;
    std::array<DWORD, 4> masks;
    bool v5;
    ColourTable table;
    WICBitmapPaletteType paletteType; // for GrayRamp
};

constexpr std::array<DWORD, 4> noMasks{};

const BmpLayout bmpLayouts[] = {
    {GUID_WICPixelFormat1bppIndexed, 1, biRgb, noMasks, false, ColourTable::Frame, WICBitmapPaletteTypeCustom},
    {GUID_WICPixelFormat4bppIndexed, 4, biRgb, noMasks, false, ColourTable::Frame, WICBitmapPaletteTypeCustom},
    {GUID_WICPixelFormat8bppIndexed, 8, biRgb, noMasks, false, ColourTable::Frame, WICBitmapPaletteTypeCustom},
    {GUID_WICPixelFormatBlackWhite, 1, biRgb, noMasks, false, ColourTable::GrayRamp, WICBitmapPaletteTypeFixedBW},
    {GUID_WICPixelFormat4bppGray, 4, biRgb, noMasks, false, ColourTable::GrayRamp, WICBitmapPaletteTypeFixedGray16},
    {GUID_WICPixelFormat8bppGray, 8, biRgb, noMasks, false, ColourTable::GrayRamp, WICBitmapPaletteTypeFixedGray256},
    {GUID_WICPixelFormat16bppBGR555, 16, biRgb, noMasks, false, ColourTable::None, WICBitmapPaletteTypeCustom},
    {GUID_WICPixelFormat16bppBGR565, 16, biBitfields, {0xF800, 0x07E0, 0x001F, 0}, false, ColourTable::None,
     WICBitmapPaletteTypeCustom},
    {GUID_WICPixelFormat24bppBGR, 24, biRgb, noMasks, false, ColourTable::None, WICBitmapPaletteTypeCustom},
    {GUID_WICPixelFormat32bppBGR, 32, biRgb, noMasks, false, ColourTable::None, WICBitmapPaletteTypeCustom},
    {GUID_WICPixelFormat32bppBGRA, 32, biBitfields, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, true,
     ColourTable::None, WICBitmapPaletteTypeCustom},
};

const WICPixelFormatGUID classicFormats[] = {
    GUID_WICPixelFormat1bppIndexed, GUID_WICPixelFormat4bppIndexed, GUID_WICPixelFormat8bppIndexed,
    GUID_WICPixelFormatBlackWhite,  GUID_WICPixelFormat4bppGray,    GUID_WICPixelFormat8bppGray,
    GUID_WICPixelFormat16bppBGR555, GUID_WICPixelFormat16bppBGR565, GUID_WICPixelFormat24bppBGR,
    GUID_WICPixelFormat32bppBGR,
};

const WICPixelFormatGUID v5Formats[] = {
    GUID_WICPixelFormat1bppIndexed, GUID_WICPixelFormat4bppIndexed, GUID_WICPixelFormat8bppIndexed,
    GUID_WICPixelFormatBlackWhite,  GUID_WICPixelFormat4bppGray,    GUID_WICPixelFormat8bppGray,
    GUID_WICPixelFormat16bppBGR555, GUID_WICPixelFormat16bppBGR565, GUID_WICPixelFormat24bppBGR,
    GUID_WICPixelFormat32bppBGR,    GUID_WICPixelFormat32bppBGRA,
};

// 32bppBGR rows are written from four-byte sources as they are, with the unused byte cleared.
const WICPixelFormatGUID fourByteBgr[] = {GUID_WICPixelFormat32bppBGRA, GUID_WICPixelFormat32bppPBGRA};

constexpr std::size_t rowsPerWrite = 64;

const BmpLayout* FindLayout(REFGUID format)
{
    const auto found = std::find_if(std::begin(bmpLayouts), std::end(bmpLayouts),
                                    [&](const BmpLayout& row) { return row.format == format; });
    return found != std::end(bmpLayouts) ? &*found : nullptr;
}

std::vector<WICColor> ColourTableOf(const FrameImage& frame, const BmpLayout& layout)
{
    if (layout.table == ColourTable::Frame)
        return FramePalette(frame, layout.bitCount);
    if (layout.table == ColourTable::GrayRamp)
        return PredefinedColors(layout.paletteType).value();
    return {};
}

// Little-endian header fields.
class HeaderBytes {
public:
    void U16(UINT value) { Append(value, 2); }
    void U32(UINT64 value) { Append(value, 4); }
    void Zeros(std::size_t count) { m_bytes.insert(m_bytes.end(), count, BYTE{0}); }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    void Append(UINT64 value, int bytes)
    {
        for (int index = 0; index < bytes; ++index)
            m_bytes.push_back(static_cast<BYTE>(value >> (8 * index)));
    }

    std::vector<BYTE> m_bytes;
};

LONG PixelsPerMetre(double dpi) { return static_cast<LONG>(std::lround(std::clamp(dpi, 0.0, 1.0e6) / 0.0254)); }

// The sizes of the file's parts.
struct BmpSizes {
    DWORD header;
    DWORD paletteEntries;
    UINT64 row;
    UINT64 image;
    UINT64 file;
};

BmpSizes Measure(const FrameImage& frame, const BmpLayout& layout, std::size_t paletteEntries)
{
    BmpSizes sizes{};
    sizes.header = fileHeaderSize + (layout.v5 ? v5HeaderSize : infoHeaderSize) +
                   (layout.compression == biBitfields && !layout.v5 ? 12 : 0);
    sizes.paletteEntries = static_cast<DWORD>(paletteEntries);
    sizes.row = (UINT64{frame.width} * layout.bitCount + 31) / 32 * 4;
    sizes.image = sizes.row * frame.height;
    sizes.file = sizes.header + UINT64{sizes.paletteEntries} * 4 + sizes.image;
    return sizes;
}

std::vector<BYTE> Headers(const FrameImage& frame, const BmpLayout& layout, const BmpSizes& sizes,
                          const std::vector<WICColor>& palette)
{
    HeaderBytes bytes;
    const DWORD pixelOffset = sizes.header + sizes.paletteEntries * 4;
    bytes.U16('B' | 'M' << 8);
    bytes.U32(sizes.file);
    bytes.U32(0);
    bytes.U32(pixelOffset);
    bytes.U32(layout.v5 ? v5HeaderSize : infoHeaderSize);
    bytes.U32(frame.width);
    bytes.U32(frame.height); // positive: bottom-up rows
    bytes.U16(1);
    bytes.U16(layout.bitCount);
    bytes.U32(layout.compression);
    bytes.U32(sizes.image);
    bytes.U32(static_cast<DWORD>(PixelsPerMetre(frame.dpiX)));
    bytes.U32(static_cast<DWORD>(PixelsPerMetre(frame.dpiY)));
    bytes.U32(sizes.paletteEntries);
    bytes.U32(0);
    if (layout.v5) {
        for (const DWORD mask : layout.masks)
            bytes.U32(mask);
        bytes.U32(lcsSrgb);
        bytes.Zeros(36 + 12); // endpoints and gamma, unused with sRGB
        bytes.U32(lcsGmImages);
        bytes.Zeros(12); // no profile; reserved
    } else if (layout.compression == biBitfields) {
        for (std::size_t index = 0; index < 3; ++index)
            bytes.U32(layout.masks[index]);
    }
    for (const WICColor colour : palette)
        bytes.U32(colour & 0x00FFFFFFu); // blue, green, red, reserved
    return bytes.Bytes();
}

// One file row from a frame row: its bytes, the unused byte of four-byte sources cleared, zero padding.
void FillRow(const FrameImage& frame, const BmpLayout& layout, UINT y, BYTE* target, std::size_t rowSize)
{
    const BYTE* source = frame.pixels.data() + std::size_t{y} * frame.stride;
    const std::size_t used = (std::size_t{frame.width} * layout.bitCount + 7) / 8;
    std::memcpy(target, source, used);
    std::memset(target + used, 0, rowSize - used);
    if (frame.storedFormat != frame.format && layout.bitCount == 32) {
        for (UINT x = 0; x < frame.width; ++x)
            target[std::size_t{x} * 4 + 3] = 0;
    }
}

HRESULT WriteRows(const FrameImage& frame, const BmpLayout& layout, const BmpSizes& sizes, ByteSink& sink)
{
    const auto rowSize = static_cast<std::size_t>(sizes.row);
    std::vector<BYTE> chunk(rowSize * std::min<std::size_t>(rowsPerWrite, frame.height));
    UINT remaining = frame.height;
    while (remaining != 0) {
        const UINT rows = std::min<UINT>(remaining, static_cast<UINT>(rowsPerWrite));
        for (UINT index = 0; index < rows; ++index)
            FillRow(frame, layout, remaining - 1 - index, chunk.data() + index * rowSize, rowSize);
        if (const HRESULT hr = sink.Write(chunk.data(), rows * rowSize); FAILED(hr))
            return hr;
        remaining -= rows;
    }
    return S_OK;
}

class BmpCodec final : public ContainerCodec {
public:
    const GUID& ContainerFormat() const override { return GUID_ContainerFormatBmp; }
    std::span<const OptionDescription> FrameOptions() const override { return bmpOptions; }

    WICPixelFormatGUID NearestFormat(REFWICPixelFormatGUID requested) const override
    {
        return NearestOf(requested, classicFormats, GUID_WICPixelFormat32bppBGR);
    }

    // 32bppBGRA is written only with the V5 header.
    WICPixelFormatGUID FrameFormat(REFWICPixelFormatGUID requested, const OptionValues& options) const override
    {
        if (options.at(enableV5Header) == 0.0)
            return NearestFormat(requested);
        return NearestOf(requested, v5Formats, GUID_WICPixelFormat32bppBGR);
    }

    bool ReadsStoredFormat(REFWICPixelFormatGUID stored, REFWICPixelFormatGUID format) const override
    {
        if (stored == format)
            return true;
        return format == GUID_WICPixelFormat32bppBGR &&
               std::find(std::begin(fourByteBgr), std::end(fourByteBgr), stored) != std::end(fourByteBgr);
    }

    bool SupportsMultipleFrames() const override { return false; }

    HRESULT Write(std::span<const FrameImage> frames, std::span<const OptionValues>, ByteSink& sink) const override
    {
        if (frames.size() != 1)
            return WINCODEC_ERR_FRAMEMISSING;
        const FrameImage& frame = frames.front();
        const BmpLayout* layout = FindLayout(frame.format);
        if (layout == nullptr)
            return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
        if (layout->table == ColourTable::Frame && frame.palette.empty())
            return WINCODEC_ERR_PALETTEUNAVAILABLE;
        const std::vector<WICColor> palette = ColourTableOf(frame, *layout);
        const BmpSizes sizes = Measure(frame, *layout, palette.size());
        constexpr UINT64 largestDimension = std::numeric_limits<LONG>::max();
        if (sizes.file > std::numeric_limits<DWORD>::max() || frame.width > largestDimension || frame.height > largestDimension)
            return WINCODEC_ERR_IMAGESIZEOUTOFRANGE;
        const std::vector<BYTE> headers = Headers(frame, *layout, sizes, palette);
        if (const HRESULT hr = sink.Write(headers.data(), headers.size()); FAILED(hr))
            return hr;
        return WriteRows(frame, *layout, sizes, sink);
    }
};

} // namespace

std::unique_ptr<ContainerCodec> MakeBmpCodec()
{
    return std::make_unique<BmpCodec>();
}

} // namespace StandIn::Wic
