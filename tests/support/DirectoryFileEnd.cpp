// The file ends of the containers built of TIFF-style directories (TIFF and JPEG XR).
#include "Decoders.h"

#include <algorithm>
#include <array>

namespace Testing::Decoders {
namespace {

// A tag that gives offsets into the file and the tag that gives the byte count at each.
struct ExtentTags {
    std::uint16_t offsets;
    std::uint16_t counts;
};

constexpr ExtentTags TiffExtents[] = {{273, 279} /* strips */, {324, 325} /* tiles */};
constexpr ExtentTags JxrExtents[] = {{0xBCC0, 0xBCC1} /* image plane */, {0xBCC2, 0xBCC3} /* alpha plane */};

// Bytes of one value of each field type, by type number (BYTE, ASCII, SHORT, LONG, RATIONAL, ...).
constexpr std::array<std::size_t, 14> TypeSizes{0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};

// More directories than any test file has: a chain that loops is not a file.
constexpr int MaxDirectories = 64;

class DirectoryReader {
public:
    DirectoryReader(Bytes bytes, bool bigEndian) : m_bytes(bytes), m_bigEndian(bigEndian) {}

    std::optional<std::uint32_t> Unsigned(std::size_t at, std::size_t size) const
    {
        if (at > m_bytes.size() || m_bytes.size() - at < size)
            return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t byte = m_bigEndian ? i : size - 1 - i;
            value = value << 8 | m_bytes[at + byte];
        }
        return value;
    }

    // The field's values as unsigned numbers (SHORT or LONG fields), wherever they are stored.
    std::optional<std::vector<std::uint32_t>> Values(std::size_t entry) const
    {
        const auto type = Unsigned(entry + 2, 2);
        const auto count = Unsigned(entry + 4, 4);
        if (!type || !count || (*type != 3 && *type != 4))
            return std::nullopt;
        const std::size_t size = *type == 3 ? 2 : 4;
        std::size_t at = entry + 8;
        if (size * *count > 4) {
            const auto offset = Unsigned(entry + 8, 4);
            if (!offset)
                return std::nullopt;
            at = *offset;
        }
        std::vector<std::uint32_t> values;
        for (std::uint32_t i = 0; i < *count; ++i) {
            const auto value = Unsigned(at + i * size, size);
            if (!value)
                return std::nullopt;
            values.push_back(*value);
        }
        return values;
    }

    // The end of the field's values when they are stored apart from the entry, else 0.
    std::optional<std::size_t> ValuesEnd(std::size_t entry) const
    {
        const auto type = Unsigned(entry + 2, 2);
        const auto count = Unsigned(entry + 4, 4);
        const auto offset = Unsigned(entry + 8, 4);
        if (!type || !count || !offset || *type >= TypeSizes.size())
            return std::nullopt;
        const std::size_t size = TypeSizes[*type] * *count;
        return size > 4 ? *offset + size : 0;
    }

private:
    Bytes m_bytes;
    bool m_bigEndian;
};

// The end of the data one pair of extent tags describes in the directory at ifd.
std::optional<std::size_t> ExtentEnd(const DirectoryReader& reader, std::size_t ifd, std::uint32_t entries,
                                     const ExtentTags& tags)
{
    std::optional<std::vector<std::uint32_t>> offsets = std::vector<std::uint32_t>{};
    std::optional<std::vector<std::uint32_t>> counts = std::vector<std::uint32_t>{};
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t entry = ifd + 2 + 12 * std::size_t{i};
        const auto tag = reader.Unsigned(entry, 2);
        if (tag == tags.offsets)
            offsets = reader.Values(entry);
        else if (tag == tags.counts)
            counts = reader.Values(entry);
    }
    if (!offsets || !counts || offsets->size() != counts->size())
        return std::nullopt;
    std::size_t end = 0;
    for (std::size_t i = 0; i < offsets->size(); ++i)
        end = std::max(end, std::size_t{(*offsets)[i]} + (*counts)[i]);
    return end;
}

std::optional<std::size_t> FileEnd(Bytes bytes, bool bigEndian, std::span<const ExtentTags> extents)
{
    const DirectoryReader reader(bytes, bigEndian);
    std::size_t end = 8; // the header
    std::optional<std::uint32_t> ifd = reader.Unsigned(4, 4);
    for (int directory = 0; ifd && *ifd != 0; ++directory) {
        const auto entries = reader.Unsigned(*ifd, 2);
        if (!entries || directory == MaxDirectories)
            return std::nullopt;
        const std::size_t next = *ifd + 2 + 12 * std::size_t{*entries};
        end = std::max(end, next + 4);
        for (std::uint32_t i = 0; i < *entries; ++i) {
            const auto valuesEnd = reader.ValuesEnd(*ifd + 2 + 12 * std::size_t{i});
            if (!valuesEnd)
                return std::nullopt;
            end = std::max(end, *valuesEnd);
        }
        for (const ExtentTags& tags : extents) {
            const auto extentEnd = ExtentEnd(reader, *ifd, *entries, tags);
            if (!extentEnd)
                return std::nullopt;
            end = std::max(end, *extentEnd);
        }
        ifd = reader.Unsigned(next, 4);
    }
    if (!ifd)
        return std::nullopt;
    return end;
}

bool StartsWith(Bytes bytes, std::initializer_list<std::uint8_t> magic)
{
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

} // namespace

std::optional<std::size_t> TiffFileEnd(Bytes bytes)
{
    if (StartsWith(bytes, {'I', 'I', 42, 0}))
        return FileEnd(bytes, false, TiffExtents);
    if (StartsWith(bytes, {'M', 'M', 0, 42}))
        return FileEnd(bytes, true, TiffExtents);
    return std::nullopt;
}

std::optional<std::size_t> JxrFileEnd(Bytes bytes)
{
    if (!StartsWith(bytes, {'I', 'I', 0xBC}))
        return std::nullopt;
    return FileEnd(bytes, false, JxrExtents);
}

} // namespace Testing::Decoders
