// A BMP parser: the file and information headers, colour table, bit fields and rows.
#include "Decoders.h"

#include <bit>

namespace Testing::Decoders {

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t CoreInfoSize = 40;
constexpr std::uint32_t BitFields = 3;

std::uint32_t U32(Bytes bytes, std::size_t at)
{
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
           std::uint32_t{bytes[at + 3]} << 24;
}

std::uint16_t U16(Bytes bytes, std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8); }

// One channel of a bit-field pixel, scaled to 8 bits; an empty mask reads as `absent`.
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask, std::uint8_t absent)
{
    if (mask == 0)
        return absent;
    const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    const std::uint32_t largest = mask >> std::countr_zero(mask);
    return static_cast<std::uint8_t>((value * 255 + largest / 2) / largest);
}

struct Layout {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::array<std::uint32_t, 4> masks{}; // red, green, blue, alpha
    std::vector<std::array<std::uint8_t, 4>> palette;
};

// The default masks of uncompressed 16- and 32-bit rows: 5-5-5 and 8-8-8 without alpha.
std::array<std::uint32_t, 4> DefaultMasks(int bitCount)
{
    if (bitCount == 16)
        return {0x7C00, 0x03E0, 0x001F, 0};
    return {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
}

std::array<std::uint8_t, 4> Pixel(Bytes row, std::int32_t x, int bitCount, const Layout& layout)
{
    if (bitCount <= 8) {
        const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
        const int shift = 8 - bitCount - static_cast<int>(bit % 8);
        const std::size_t index = (row[bit / 8] >> shift) & ((1u << bitCount) - 1);
        return index < layout.palette.size() ? layout.palette[index] : std::array<std::uint8_t, 4>{};
    }
    if (bitCount == 24) {
        const std::size_t at = static_cast<std::size_t>(x) * 3;
        return {row[at + 2], row[at + 1], row[at], 0xFF};
    }
    const std::uint32_t value =
        bitCount == 16 ? U16(row, static_cast<std::size_t>(x) * 2) : U32(row, static_cast<std::size_t>(x) * 4);
    return {Channel(value, layout.masks[0], 0), Channel(value, layout.masks[1], 0), Channel(value, layout.masks[2], 0),
            Channel(value, layout.masks[3], 0xFF)};
}

} // namespace

std::optional<BmpFile> DecodeBmp(Bytes bytes)
{
    if (bytes.size() < FileHeaderSize + CoreInfoSize || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    BmpFile file;
    Layout layout;
    file.fileSize = U32(bytes, 2);
    const std::uint32_t pixelOffset = U32(bytes, 10);
    file.headerSize = U32(bytes, FileHeaderSize);
    layout.width = static_cast<std::int32_t>(U32(bytes, FileHeaderSize + 4));
    layout.height = static_cast<std::int32_t>(U32(bytes, FileHeaderSize + 8));
    file.bitCount = U16(bytes, FileHeaderSize + 14);
    file.compression = U32(bytes, FileHeaderSize + 16);
    const std::uint32_t coloursUsed = U32(bytes, FileHeaderSize + 32);

    std::size_t tableAt = FileHeaderSize + file.headerSize;
    layout.masks = DefaultMasks(file.bitCount);
    if (file.compression == BitFields) {
        // Masks inside a V4 or V5 header, else right after the 40-byte one.
        const std::size_t masksAt = file.headerSize > CoreInfoSize ? FileHeaderSize + CoreInfoSize : tableAt;
        const std::size_t maskCount = file.headerSize >= CoreInfoSize + 16 ? 4 : 3;
        for (std::size_t i = 0; i < maskCount; ++i)
            layout.masks[i] = U32(bytes, masksAt + i * 4);
        if (file.headerSize == CoreInfoSize)
            tableAt += 12;
    } else if (file.headerSize >= CoreInfoSize + 16) {
        layout.masks[3] = U32(bytes, FileHeaderSize + CoreInfoSize + 12);
    }
    file.alphaMask = layout.masks[3];
    if (file.bitCount <= 8) {
        const std::uint32_t entries = coloursUsed != 0 ? coloursUsed : 1u << file.bitCount;
        for (std::uint32_t i = 0; i < entries; ++i) {
            const std::size_t at = tableAt + std::size_t{i} * 4;
            layout.palette.push_back({bytes[at + 2], bytes[at + 1], bytes[at], 0xFF});
        }
    }

    const bool bottomUp = layout.height > 0;
    const std::uint32_t height = static_cast<std::uint32_t>(bottomUp ? layout.height : -layout.height);
    const std::size_t stride = (static_cast<std::size_t>(layout.width) * file.bitCount + 31) / 32 * 4;
    if (pixelOffset + stride * height > bytes.size())
        return std::nullopt;
    file.image.width = static_cast<std::uint32_t>(layout.width);
    file.image.height = height;
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint32_t stored = bottomUp ? height - 1 - y : y;
        const Bytes row = bytes.subspan(pixelOffset + stored * stride, stride);
        for (std::int32_t x = 0; x < layout.width; ++x) {
            const auto pixel = Pixel(row, x, file.bitCount, layout);
            file.image.rgba.insert(file.image.rgba.end(), pixel.begin(), pixel.end());
        }
    }
    return file;
}

} // namespace Testing::Decoders
