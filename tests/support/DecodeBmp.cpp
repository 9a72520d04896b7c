// A BMP parser: the file and information headers, colour table, bit fields and rows.
#include "Decoders.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace Testing::Decoders {

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t AlphaInfoHeaderSize = InfoHeaderSize + 16; // the masks inside, alpha included
constexpr std::size_t V4HeaderSize = 108;
constexpr std::uint32_t BitFields = 3;
constexpr std::size_t MaskBytes = 12; // red, green and blue after a 40-byte header
constexpr std::uint32_t BitCounts[] = {1, 2, 4, 8, 16, 24, 32};

std::uint32_t U32(Bytes bytes, std::size_t at)
{
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
           std::uint32_t{bytes[at + 3]} << 24;
}

std::uint16_t U16(Bytes bytes, std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8); }

std::int32_t I32(Bytes bytes, std::size_t at) { return static_cast<std::int32_t>(U32(bytes, at)); }

// One channel of a bit-field pixel, scaled to 8 bits; an empty mask reads as `absent`.
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask, std::uint8_t absent)
{
    if (mask == 0)
        return absent;
    const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    const std::uint32_t largest = mask >> std::countr_zero(mask);
    return static_cast<std::uint8_t>((value * 255 + largest / 2) / largest);
}

// The default masks of uncompressed 16- and 32-bit rows: 5-5-5 and 8-8-8 without alpha; other rows
// have none.
std::array<std::uint32_t, 4> DefaultMasks(std::uint32_t bitCount)
{
    if (bitCount == 16)
        return {0x7C00, 0x03E0, 0x001F, 0};
    if (bitCount == 32)
        return {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
    return {};
}

void ReadInfoHeader(Bytes bytes, BmpFile& file)
{
    file.fileSize = U32(bytes, 2);
    file.pixelOffset = U32(bytes, 10);
    file.headerSize = U32(bytes, FileHeaderSize);
    file.width = I32(bytes, FileHeaderSize + 4);
    file.height = I32(bytes, FileHeaderSize + 8);
    file.bitCount = U16(bytes, FileHeaderSize + 14);
    file.compression = U32(bytes, FileHeaderSize + 16);
    file.imageSize = U32(bytes, FileHeaderSize + 20);
    file.pixelsPerMetreX = I32(bytes, FileHeaderSize + 24);
    file.pixelsPerMetreY = I32(bytes, FileHeaderSize + 28);
    file.coloursUsed = U32(bytes, FileHeaderSize + 32);
}

// The masks the pixels are read with, and a V4 or V5 header's colour space; answers where the
// colour table starts.
std::size_t ReadMasks(Bytes bytes, BmpFile& file)
{
    if (file.headerSize >= V4HeaderSize)
        file.colourSpace = U32(bytes, FileHeaderSize + 56);
    std::size_t tableAt = FileHeaderSize + file.headerSize;
    file.masks = DefaultMasks(file.bitCount);
    if (file.compression == BitFields) {
        // Masks inside a larger header, else right after the 40-byte one.
        const std::size_t masksAt = file.headerSize > InfoHeaderSize ? FileHeaderSize + InfoHeaderSize : tableAt;
        const std::size_t maskCount = file.headerSize >= AlphaInfoHeaderSize ? 4 : 3;
        for (std::size_t i = 0; i < maskCount; ++i)
            file.masks[i] = U32(bytes, masksAt + i * 4);
        if (file.headerSize == InfoHeaderSize)
            tableAt += MaskBytes;
    } else if (file.headerSize >= AlphaInfoHeaderSize) {
        file.masks[3] = U32(bytes, FileHeaderSize + InfoHeaderSize + 12);
    }
    return tableAt;
}

// A full table for indexed rows unless the header counts fewer entries; any counted entries else.
bool ReadColourTable(Bytes bytes, std::size_t tableAt, BmpFile& file)
{
    const std::uint32_t entries =
        file.coloursUsed != 0 ? file.coloursUsed : (file.bitCount <= 8 ? 1u << file.bitCount : 0u);
    if (tableAt + std::size_t{entries} * 4 > bytes.size())
        return false;
    for (std::uint32_t i = 0; i < entries; ++i)
        file.palette.push_back(U32(bytes, tableAt + std::size_t{i} * 4) & 0x00FFFFFF);
    return true;
}

std::array<std::uint8_t, 4> Opaque(std::uint32_t colour)
{
    return {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
            static_cast<std::uint8_t>(colour), 0xFF};
}

std::array<std::uint8_t, 4> Pixel(Bytes row, std::size_t x, const BmpFile& file)
{
    if (file.bitCount <= 8) {
        const std::size_t bit = x * file.bitCount;
        const std::size_t shift = 8 - file.bitCount - bit % 8;
        const std::size_t index = (row[bit / 8] >> shift) & ((1u << file.bitCount) - 1);
        return index < file.palette.size() ? Opaque(file.palette[index]) : std::array<std::uint8_t, 4>{};
    }
    if (file.bitCount == 24)
        return {row[x * 3 + 2], row[x * 3 + 1], row[x * 3], 0xFF};
    const std::uint32_t value = file.bitCount == 16 ? U16(row, x * 2) : U32(row, x * 4);
    return {Channel(value, file.masks[0], 0), Channel(value, file.masks[1], 0), Channel(value, file.masks[2], 0),
            Channel(value, file.masks[3], 0xFF)};
}

std::uint32_t RowCount(const BmpFile& file)
{
    return static_cast<std::uint32_t>(file.height > 0 ? std::int64_t{file.height} : -std::int64_t{file.height});
}

std::size_t Stride(const BmpFile& file) { return (static_cast<std::size_t>(file.width) * file.bitCount + 31) / 32 * 4; }

bool RowsFit(Bytes bytes, const BmpFile& file)
{
    return file.pixelOffset + Stride(file) * RowCount(file) <= bytes.size();
}

void ReadRows(Bytes bytes, BmpFile& file)
{
    const bool bottomUp = file.height > 0;
    const std::uint32_t height = RowCount(file);
    const std::size_t rowBytes = (static_cast<std::size_t>(file.width) * file.bitCount + 7) / 8;
    file.image.width = static_cast<std::uint32_t>(file.width);
    file.image.height = height;
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint32_t stored = bottomUp ? height - 1 - y : y;
        const Bytes row = bytes.subspan(file.pixelOffset + stored * Stride(file), rowBytes);
        file.rows.emplace_back(row.begin(), row.end());
        for (std::size_t x = 0; x < file.image.width; ++x) {
            const auto pixel = Pixel(row, x, file);
            file.image.rgba.insert(file.image.rgba.end(), pixel.begin(), pixel.end());
        }
    }
}

// Whether the header's own fields describe rows this parser reads.
bool Readable(Bytes bytes, const BmpFile& file)
{
    const std::size_t masks = file.compression == BitFields && file.headerSize == InfoHeaderSize ? MaskBytes : 0;
    return file.fileSize == bytes.size() && file.width >= 0 &&
           std::find(std::begin(BitCounts), std::end(BitCounts), file.bitCount) != std::end(BitCounts) &&
           FileHeaderSize + file.headerSize + masks <= bytes.size();
}

} // namespace

std::optional<BmpFile> DecodeBmp(Bytes bytes)
{
    if (bytes.size() < FileHeaderSize + InfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    BmpFile file;
    ReadInfoHeader(bytes, file);
    if (!Readable(bytes, file) || !ReadColourTable(bytes, ReadMasks(bytes, file), file) || !RowsFit(bytes, file))
        return std::nullopt;
    ReadRows(bytes, file);
    return file;
}

} // namespace Testing::Decoders
