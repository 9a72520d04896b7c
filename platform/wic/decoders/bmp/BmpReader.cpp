// Native formats: palette pixels stay indexed, the standard bit-field layouts keep their WIC
// format (16bppBGR555, 16bppBGR565, 16bppBGRA5551, 32bppBGR, 32bppBGRA), 24-bit pixels are
// 24bppBGR, and any other bit fields are spread to 32bppBGR or 32bppBGRA.
#include "decoders/bmp/BmpReader.h"

#include "decoders/ByteReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace StandIn::Wic {
namespace {

constexpr std::size_t fileHeaderBytes = 14;
constexpr UINT32 coreHeaderBytes = 12;
constexpr UINT32 infoHeaderBytes = 40;
constexpr UINT32 largestHeaderBytes = 124; // BITMAPV5HEADER
constexpr UINT32 maskedHeaderBytes = 52;   // holds the red, green and blue masks
constexpr UINT32 alphaHeaderBytes = 56;    // also the alpha mask
constexpr double metresPerInch = 0.0254;

enum Compression : UINT32 { RGB = 0, RLE8 = 1, RLE4 = 2, BitFields = 3, Jpeg = 4, Png = 5, AlphaBitFields = 6 };

// Red, green, blue, alpha.
using Masks = std::array<UINT32, 4>;

struct Header {
    INT64 width = 0;
    INT64 height = 0; // negative for rows stored top-down
    UINT bitCount = 0;
    UINT32 compression = RGB;
    double dpiX = 0.0;
    double dpiY = 0.0;
    Masks masks{};
    std::size_t paletteOffset = 0;
    std::size_t paletteEntryBytes = 4;
    UINT paletteCount = 0;
    std::size_t pixelOffset = 0;
};

// The bit-field layouts that are WIC formats of their own.
struct MaskedFormat {
    UINT bitCount;
    Masks masks;
    const GUID* format;
};

constexpr MaskedFormat maskedFormats[] = {
    {16, {0x7c00, 0x03e0, 0x001f, 0}, &GUID_WICPixelFormat16bppBGR555},
    {16, {0xf800, 0x07e0, 0x001f, 0}, &GUID_WICPixelFormat16bppBGR565},
    {16, {0x7c00, 0x03e0, 0x001f, 0x8000}, &GUID_WICPixelFormat16bppBGRA5551},
    {32, {0xff0000, 0xff00, 0xff, 0}, &GUID_WICPixelFormat32bppBGR},
    {32, {0xff0000, 0xff00, 0xff, 0xff000000}, &GUID_WICPixelFormat32bppBGRA},
};

// The layouts without bit fields: compression, bits per pixel, WIC format.
struct PlainFormat {
    UINT32 compression;
    UINT bitCount;
    const GUID* format;
};

constexpr PlainFormat plainFormats[] = {
    {RGB, 1, &GUID_WICPixelFormat1bppIndexed},  {RGB, 2, &GUID_WICPixelFormat2bppIndexed},
    {RGB, 4, &GUID_WICPixelFormat4bppIndexed},  {RGB, 8, &GUID_WICPixelFormat8bppIndexed},
    {RGB, 16, &GUID_WICPixelFormat16bppBGR555}, {RGB, 24, &GUID_WICPixelFormat24bppBGR},
    {RGB, 32, &GUID_WICPixelFormat32bppBGR},    {RLE8, 8, &GUID_WICPixelFormat8bppIndexed},
    {RLE4, 4, &GUID_WICPixelFormat4bppIndexed},
};

double Dpi(INT32 pixelsPerMetre) { return pixelsPerMetre * metresPerInch; }

bool Masked(UINT32 compression) { return compression == BitFields || compression == AlphaBitFields; }

HRESULT ReadMasks(const ByteReader& file, std::size_t offset, std::size_t count, Masks& masks)
{
    if (!file.Has(offset, count * 4))
        return WINCODEC_ERR_BADHEADER;
    for (std::size_t i = 0; i < count; ++i)
        masks[i] = file.U32(offset + 4 * i);
    return S_OK;
}

HRESULT ReadInfoHeader(const ByteReader& file, UINT32 size, Header& header)
{
    constexpr std::size_t at = fileHeaderBytes;
    header.width = file.I32(at + 4);
    header.height = file.I32(at + 8);
    header.bitCount = file.U16(at + 14);
    header.compression = file.U32(at + 16);
    header.dpiX = Dpi(file.I32(at + 24));
    header.dpiY = Dpi(file.I32(at + 28));
    header.paletteCount = file.U32(at + 32);
    std::size_t afterHeader = at + size;
    if (Masked(header.compression)) {
        const std::size_t count = header.compression == AlphaBitFields ? 4 : 3;
        if (size >= maskedHeaderBytes) {
            const std::size_t inHeader = size >= alphaHeaderBytes ? 4 : 3;
            if (const HRESULT hr = ReadMasks(file, at + infoHeaderBytes, inHeader, header.masks); FAILED(hr))
                return hr;
        } else {
            if (const HRESULT hr = ReadMasks(file, afterHeader, count, header.masks); FAILED(hr))
                return hr;
            afterHeader += 4 * count;
        }
    }
    header.paletteOffset = afterHeader;
    return S_OK;
}

void ReadCoreHeader(const ByteReader& file, Header& header)
{
    constexpr std::size_t at = fileHeaderBytes;
    header.width = file.U16(at + 4);
    header.height = file.U16(at + 6);
    header.bitCount = file.U16(at + 10);
    header.paletteOffset = at + coreHeaderBytes;
    header.paletteEntryBytes = 3;
}

// How many palette entries there are: the stated count (all that the pixel size allows when it is
// 0), never more than fit between the header and the pixels.
void CountPalette(Header& header)
{
    if (header.bitCount > 8) {
        header.paletteCount = 0;
        return;
    }
    const UINT full = 1u << header.bitCount;
    UINT count = header.paletteCount == 0 || header.paletteCount > full ? full : header.paletteCount;
    if (header.pixelOffset > header.paletteOffset)
        count = static_cast<UINT>(
            std::min<std::size_t>(count, (header.pixelOffset - header.paletteOffset) / header.paletteEntryBytes));
    header.paletteCount = count;
}

HRESULT ReadHeader(const ByteReader& file, Header& header)
{
    if (!file.Has(0, fileHeaderBytes + 4) || file.U8(0) != 'B' || file.U8(1) != 'M')
        return WINCODEC_ERR_BADHEADER;
    header.pixelOffset = file.U32(10);
    const UINT32 size = file.U32(fileHeaderBytes);
    if (!(size == coreHeaderBytes || (size >= infoHeaderBytes && size <= largestHeaderBytes)) ||
        !file.Has(fileHeaderBytes, size))
        return WINCODEC_ERR_BADHEADER;
    if (size == coreHeaderBytes)
        ReadCoreHeader(file, header);
    else if (const HRESULT hr = ReadInfoHeader(file, size, header); FAILED(hr))
        return hr;
    if (header.width <= 0 || header.height == 0)
        return WINCODEC_ERR_BADHEADER;
    CountPalette(header);
    return S_OK;
}

HRESULT ReadColors(const ByteReader& file, const Header& header, PaletteData& palette)
{
    if (!file.Has(header.paletteOffset, std::size_t{header.paletteCount} * header.paletteEntryBytes))
        return WINCODEC_ERR_BADHEADER;
    palette.colors.resize(header.paletteCount);
    for (UINT i = 0; i < header.paletteCount; ++i) {
        const std::size_t at = header.paletteOffset + i * header.paletteEntryBytes;
        palette.colors[i] = 0xff000000u | UINT32{file.U8(at + 2)} << 16 | UINT32{file.U8(at + 1)} << 8 | file.U8(at);
    }
    return S_OK;
}

// The WIC format of the pixels, or null when the layout is one we do not decode. Spread is set
// for bit fields that must be spread to 8 bits per channel.
const GUID* ChooseFormat(const Header& header, bool& spread)
{
    spread = false;
    if (!Masked(header.compression)) {
        const auto* plain = std::ranges::find_if(plainFormats, [&](const PlainFormat& f) {
            return f.compression == header.compression && f.bitCount == header.bitCount;
        });
        return plain != std::end(plainFormats) ? plain->format : nullptr;
    }
    if (header.bitCount != 16 && header.bitCount != 32)
        return nullptr;
    const auto* masked = std::ranges::find_if(maskedFormats, [&](const MaskedFormat& f) {
        return f.bitCount == header.bitCount && f.masks == header.masks;
    });
    if (masked != std::end(maskedFormats))
        return masked->format;
    spread = true;
    return header.masks[3] != 0 ? &GUID_WICPixelFormat32bppBGRA : &GUID_WICPixelFormat32bppBGR;
}

// One channel of a bit-field pixel, scaled to 8 bits.
BYTE Channel(UINT32 pixel, UINT32 mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const UINT32 largest = mask >> shift;
    const UINT64 value = (pixel & mask) >> shift;
    return static_cast<BYTE>((value * 255 + largest / 2) / largest);
}

void SpreadRow(const ByteReader& file, std::size_t at, const Header& header, BYTE* row)
{
    const std::size_t bytes = header.bitCount / 8;
    for (INT64 x = 0; x < header.width; ++x, at += bytes) {
        const UINT32 pixel = bytes == 2 ? file.U16(at) : file.U32(at);
        BYTE* out = row + 4 * x;
        out[0] = Channel(pixel, header.masks[2]);
        out[1] = Channel(pixel, header.masks[1]);
        out[2] = Channel(pixel, header.masks[0]);
        out[3] = header.masks[3] != 0 ? Channel(pixel, header.masks[3]) : 0xff;
    }
}

// The frame row that a stored row becomes.
UINT FrameRow(const Header& header, UINT stored, UINT height)
{
    return header.height < 0 ? stored : height - 1 - stored;
}

// Uncompressed rows: each padded to 4 bytes, the last one perhaps not.
struct StoredRows {
    UINT64 stride;
    UINT64 lastRowBytes;
};

StoredRows StoredRowsOf(const Header& header)
{
    const UINT64 rowBits = static_cast<UINT64>(header.width) * header.bitCount;
    return {(rowBits + 31) / 32 * 4, (rowBits + 7) / 8};
}

// Whether the file holds every uncompressed row, checked before anything is allocated for them.
bool HoldsRows(const ByteReader& file, const Header& header, UINT64 height)
{
    const StoredRows rows = StoredRowsOf(header);
    const std::size_t size = file.Bytes().size();
    if (header.pixelOffset > size || rows.stride == 0)
        return false;
    const UINT64 available = size - header.pixelOffset;
    return height - 1 <= available / rows.stride && rows.stride * (height - 1) + rows.lastRowBytes <= available;
}

void ReadRows(const ByteReader& file, const Header& header, bool spread, DecodedFrame& frame)
{
    const UINT height = frame.Layout().height;
    const auto [storedStride, lastRowBytes] = StoredRowsOf(header);
    for (UINT stored = 0; stored < height; ++stored) {
        const std::size_t at = header.pixelOffset + stored * storedStride;
        BYTE* row = frame.Row(FrameRow(header, stored, height));
        if (spread)
            SpreadRow(file, at, header, row);
        else
            std::memcpy(row, file.Bytes().data() + at, lastRowBytes);
    }
}

// Writes one palette index of a run-length encoded image; pixels outside the image are dropped.
class RunWriter {
public:
    RunWriter(const Header& header, DecodedFrame& frame) noexcept
        : m_header(header), m_frame(frame), m_width(frame.Layout().width), m_height(frame.Layout().height)
    {
    }

    void Put(BYTE index)
    {
        if (m_x < m_width && m_y < m_height) {
            BYTE* row = m_frame.Row(FrameRow(m_header, m_y, m_height));
            if (m_header.bitCount == 8) {
                row[m_x] = index;
            } else {
                const unsigned shift = m_x % 2 == 0 ? 4 : 0;
                row[m_x / 2] = static_cast<BYTE>(row[m_x / 2] | (index & 0x0f) << shift);
            }
        }
        ++m_x;
    }

    void EndLine()
    {
        m_x = 0;
        ++m_y;
    }

    void Move(UINT dx, UINT dy)
    {
        m_x += dx;
        m_y += dy;
    }

private:
    const Header& m_header;
    DecodedFrame& m_frame;
    UINT m_width;
    UINT m_height;
    UINT m_x = 0;
    UINT m_y = 0;
};

// Pixel i of a run: 8-bit runs repeat one index, 4-bit runs alternate the byte's two nibbles.
BYTE RunPixel(BYTE packed, UINT i, UINT bitCount)
{
    if (bitCount == 8)
        return packed;
    return static_cast<BYTE>(i % 2 == 0 ? packed >> 4 : packed & 0x0f);
}

// Run-length encoded rows: pairs of (count, index), escapes for line end, image end, moves and
// literal runs padded to 16 bits.
HRESULT ReadRuns(const ByteReader& file, const Header& header, DecodedFrame& frame)
{
    RunWriter writer(header, frame);
    const UINT bitCount = header.bitCount;
    std::size_t at = header.pixelOffset;
    while (file.Has(at, 2)) {
        const BYTE count = file.U8(at);
        const BYTE value = file.U8(at + 1);
        at += 2;
        if (count != 0) {
            for (UINT i = 0; i < count; ++i)
                writer.Put(RunPixel(value, i, bitCount));
            continue;
        }
        switch (value) {
        case 0:
            writer.EndLine();
            break;
        case 1:
            return S_OK;
        case 2:
            if (!file.Has(at, 2))
                return WINCODEC_ERR_BADIMAGE;
            writer.Move(file.U8(at), file.U8(at + 1));
            at += 2;
            break;
        default: {
            const std::size_t bytes = bitCount == 8 ? value : (value + 1u) / 2;
            if (!file.Has(at, bytes))
                return WINCODEC_ERR_BADIMAGE;
            for (UINT i = 0; i < value; ++i)
                writer.Put(RunPixel(file.U8(at + (bitCount == 8 ? i : i / 2)), i, bitCount));
            at += (bytes + 1) / 2 * 2;
            break;
        }
        }
    }
    return WINCODEC_ERR_BADIMAGE;
}

} // namespace

HRESULT ReadBmp(std::span<const BYTE> bytes, DecodedImage& image)
{
    const ByteReader file(bytes);
    Header header;
    if (const HRESULT hr = ReadHeader(file, header); FAILED(hr))
        return hr;
    if (header.compression == Jpeg || header.compression == Png)
        return WINCODEC_ERR_UNKNOWNIMAGEFORMAT;
    bool spread = false;
    const GUID* format = ChooseFormat(header, spread);
    if (format == nullptr)
        return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    const INT64 height = header.height < 0 ? -header.height : header.height;
    if (height > std::numeric_limits<INT32>::max())
        return WINCODEC_ERR_BADHEADER;
    const bool runs = header.compression == RLE8 || header.compression == RLE4;
    if (!runs && !HoldsRows(file, header, static_cast<UINT64>(height)))
        return WINCODEC_ERR_BADIMAGE;
    auto frame = std::make_shared<DecodedFrame>();
    if (const HRESULT hr = frame->Allocate(static_cast<UINT>(header.width), static_cast<UINT>(height), *format); FAILED(hr))
        return hr;
    frame->SetResolution(header.dpiX, header.dpiY);
    if (header.paletteCount != 0) {
        PaletteData palette;
        if (const HRESULT hr = ReadColors(file, header, palette); FAILED(hr))
            return hr;
        frame->palette = std::move(palette);
    }
    if (runs) {
        if (const HRESULT hr = ReadRuns(file, header, *frame); FAILED(hr))
            return hr;
    } else {
        ReadRows(file, header, spread, *frame);
    }
    image.frames.push_back(std::move(frame));
    return S_OK;
}

} // namespace StandIn::Wic
